#include "core/pseudo_files.h"

#include "core/file_kind.h"
#include "core/number_text.h"
#include "platform/desktop/paths.h"

namespace vantrell {

bool IsTooShort(const QString &file)
{
    return file.size() < 3;
}

QString ParameterOf(const QString &file)
{
    return file.size() < 4 ? QString() : file.chopped(4);
}

std::optional<QString> LinkedPathOf(const QString &file)
{
    const FileKind kind = FileKindOf(file);
    if (!LinksFile(kind))
        return std::nullopt;
    return kind == FileKind::Database ? ParameterOf(file) : file;
}

std::optional<QString> FindLinkedPath(const QString &file)
{
    const QString path = LinkedPathOf(file).value_or(QString());
    auto found = FindFile(path);
    if (!found && FileKindOf(file) == FileKind::Database)
        return FindFolder(path);
    return found;
}

QString Relinked(const QString &file, const QString &path)
{
    return FileKindOf(file) == FileKind::Database ? path + ".dat" : path;
}

FadeFlags FadeFlagsOf(const QString &file)
{
    if (NumericValue(file) >= 0)
        return {};
    const auto isSet = [&file](int position) { return file.mid(position, 1) == "1"; };
    return {isSet(1), isSet(2), isSet(3)};
}

QString FadeFileOf(FadeFlags flags)
{
    return QString("-%1%2%3.cor").arg(int(flags.Red)).arg(int(flags.Green)).arg(int(flags.Blue));
}

QuestionRecord QuestionRecord::FromText(const QString &text)
{
    const QStringList parts = text.split('|');
    return {parts.value(0), parts.value(1), parts.value(2), parts.value(3), parts.mid(4).join('|')};
}

QString QuestionRecord::ToText() const
{
    return QStringList{Ask, Answer, Hint, IfTrue, IfFalse}.join('|');
}

} // namespace vantrell
