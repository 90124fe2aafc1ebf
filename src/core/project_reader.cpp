#include "core/number_text.h"
#include "core/project_fields.h"
#include "core/pseudo_files.h"
#include "platform/desktop/files.h"

namespace vantrell {

namespace {

class FieldReader : public FieldWalker
{
public:
    FieldReader(QStringView text, std::function<void(double)> progress)
        : m_rest(text), m_length(text.size()), m_progress(std::move(progress))
    {}

    QStringView NextField()
    {
        const qsizetype end = m_rest.indexOf(FieldEnd);
        if (end < 0)
            throw Failure("The file ends too early.");
        if (end > LongestField)
            Fail("has a field that is too long");
        const QStringView field = m_rest.first(end);
        m_rest = m_rest.mid(end + 1 + CrLf.size());
        return field;
    }

    void BeginNumber(int number) override { m_number = number; }
    void Text(QString &value) override { value = NextField().toString(); }
    void Integer(int &value) override { value = Fitting(NumericValue(NextField())); }
    void Real(double &value) override { value = NumericValue(NextField()); }

    void File(QString &value) override
    {
        if (m_progress)
            m_progress(1 - double(m_rest.size()) / double(m_length));
        Text(value);
        if (IsTooShort(value))
            Fail("has no file name");
    }

    void StrictInteger(int &value) override
    {
        value = Fitting(Required(StrictNumericValue(NextField()), "lacks a number"));
    }

    void Count(int &value, int highest) override
    {
        Integer(value);
        if (value < 0 || value > highest)
            Fail(QString("has a page or count outside 0..%1").arg(highest));
    }

    void Flag(bool &value) override
    {
        value = Required(TruthValue(NextField()), "lacks a True or False");
    }

private:
    int Fitting(double value) const { return Required(ToInt16(value), "has a value out of range"); }

    template <typename Value>
    Value Required(std::optional<Value> value, const char *problem) const
    {
        if (!value)
            Fail(problem);
        return *value;
    }

    [[noreturn]] void Fail(const QString &problem) const
    {
        const QString where = m_number == 0 ? "The header" : QString("Number %1").arg(m_number);
        throw Failure(where + ' ' + problem + '.');
    }

    QStringView m_rest;
    qsizetype m_length;
    std::function<void(double)> m_progress;
    int m_number = 0;
};

// Only a file that has lost its CRs gets them back; in any other a bare LF is a field's own.
QString ProjectTextOf(const QString &text)
{
    return text.contains('\r') ? text : WithCrLf(text);
}

} // namespace

ProjectContents ParseProject(const QByteArray &bytes, const std::function<void(double)> &progress)
{
    const DecodedText decoded = DecodeTextAndEncoding(bytes, Windows1252);
    const QString text = ProjectTextOf(decoded.Text);
    FieldReader reader(text, progress);
    const QStringView signature = reader.NextField();
    if (!signature.contains(u"Tarnwick"))
        throw NotAProject();

    ProjectContents contents;
    contents.Encoding = decoded.Encoding;
    WalkProject(reader, contents, signature.contains(u"98") ? 2 : 1);
    return contents;
}

} // namespace vantrell
