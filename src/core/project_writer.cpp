#include "core/number_text.h"
#include "core/project_fields.h"
#include "core/pseudo_files.h"
#include "platform/desktop/files.h"

namespace vantrell {

namespace {

class FieldWriter : public FieldWalker
{
public:
    const QString &Written() const { return m_text; }

    void Put(const QString &field)
    {
        if (field.contains(FieldEnd))
            Refuse("holds the control character 01");
        if (field.size() > LongestField)
            Refuse(QString("holds a text of more than %1 characters").arg(LongestField));
        m_text += field + FieldEnd + CrLf;
    }

    void BeginNumber(int number) override { m_number = number; }
    void Text(QString &value) override { Put(value); }
    void StrictInteger(int &value) override { Integer(value); }
    void Real(double &value) override { Put(NumberText(RoundHalfEven(value))); }
    void Flag(bool &value) override { Put(value ? "True" : "False"); }

    void File(QString &value) override
    {
        if (IsTooShort(value))
            value = DeletedFile;
        Put(value);
    }

    void Integer(int &value) override
    {
        if (!ToInt16(value))
            Refuse("holds a value out of range");
        Put(QString::number(value));
    }

    void Count(int &value, int highest) override
    {
        if (value < 0 || value > highest)
            throw Failure(QString("A page or count is outside 0..%1.").arg(highest));
        Integer(value);
    }

private:
    [[noreturn]] void Refuse(const QString &problem) const
    {
        const QString where = m_number == 0 ? "The script" : QString("Number %1").arg(m_number);
        throw Failure(where + ' ' + problem + ", which a project file cannot store.");
    }

    QString m_text;
    int m_number = 0;
};

} // namespace

QByteArray FormatProject(ProjectContents contents)
{
    FieldWriter writer;
    writer.Put("Tarnwick Vantrell 98");
    WalkProject(writer, contents, 2);
    return EncodeText(writer.Written(), contents.Encoding);
}

} // namespace vantrell
