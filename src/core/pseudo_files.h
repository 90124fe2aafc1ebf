#pragma once

#include <QString>

#include <optional>

// The kinds without a media file carry their parameter in a pseudo file name, such as "5.wai".

namespace vantrell {

/// The File of a deleted number.
inline constexpr QLatin1StringView DeletedFile("Nofile.del");

/// Whether a File is too short to have an ending, and so stands for no file at all.
bool IsTooShort(const QString &file);

/// The name without its last four characters.
QString ParameterOf(const QString &file);

/// What a number links on disk: its File, or for a database the file or folder that it names.
/// Nothing for the kinds that link no file.
std::optional<QString> LinkedPathOf(const QString &file);

/// Whether what the number links is there, and how it is spelled on disk.
std::optional<QString> FindLinkedPath(const QString &file);

/// The File of the same number once what it links is at another path.
QString Relinked(const QString &file, const QString &path);

/// Which colours take part in a shaded background.
struct FadeFlags
{
    bool Red = false;
    bool Green = false;
    bool Blue = false;

    bool Any() const { return Red || Green || Blue; }
    bool operator==(const FadeFlags &) const = default;
};

/// The flags of a Back Color name such as "-101.cor"; none are set for a plain colour.
FadeFlags FadeFlagsOf(const QString &file);
QString FadeFileOf(FadeFlags flags);

/// The five fields of a Question number's QuestionText.
struct QuestionRecord
{
    QString Ask;
    QString Answer;
    QString Hint;
    QString IfTrue;
    QString IfFalse; ///< everything after the fourth separator

    static QuestionRecord FromText(const QString &text);
    QString ToText() const;
};

} // namespace vantrell
