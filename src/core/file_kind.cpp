#include "core/file_kind.h"

#include <QStringTokenizer>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace vantrell {

namespace {

using enum FileKind;

constexpr std::array Kinds = std::to_array<KindInfo>({
    {Text, "Text"_L1, PageFamily::Text, "kinds/text"_L1, "txt"_L1},
    {Video, "Video"_L1, PageFamily::Video, "kinds/video"_L1,
     "avs avi mov flc fli awa awm mmm mpg"_L1},
    {Image, "Image"_L1, PageFamily::Image, "kinds/image"_L1,
     "wmf bmp cmp cal img ica jpg jff jtf pct mac msp pcd pcx eps ras tga tif fxs wpg psd "
     "cur ico art mtx rle gif"_L1},
    {Database, "Database"_L1, PageFamily::Text, "kinds/database"_L1, "dat"_L1},
    {Music, "Music"_L1, PageFamily::None, "kinds/midi"_L1, "mid rmi"_L1},
    {Music, "Music"_L1, PageFamily::None, "kinds/wave"_L1, "wav"_L1},
    {TimeDelay, "Time Delay"_L1, PageFamily::None, "kinds/special"_L1, "wai"_L1},
    {BackColor, "Back Color"_L1, PageFamily::None, "kinds/special"_L1, "cor"_L1},
    {WaitClick, "Wait Click"_L1, PageFamily::None, "kinds/special"_L1, "cac"_L1},
    {Information, "Information"_L1, PageFamily::Text, "kinds/special"_L1, "msg"_L1},
    {Question, "Question"_L1, PageFamily::Text, "kinds/special"_L1, "qus"_L1},
    {Hypertext, "Hypertext"_L1, PageFamily::Text, "kinds/hypertext"_L1, "hpt"_L1},
    {Word, "Word"_L1, PageFamily::Text, "kinds/word"_L1, "rtf"_L1},
    {Hide, "Hide"_L1, PageFamily::None, "kinds/special"_L1, "hid"_L1},
    {Command, "Command"_L1, PageFamily::Text, "kinds/special"_L1, "mcr"_L1},
    {CdPlay, "CD Play"_L1, PageFamily::None, "kinds/cd"_L1, "cdp"_L1},
    {Unknown, "??????"_L1, PageFamily::None, "kinds/special"_L1, {}},
});

bool Selects(const KindInfo &info, const QString &extension)
{
    const auto entries = qTokenize(info.Extensions, u' ', Qt::SkipEmptyParts);
    for (const QLatin1StringView entry : entries) {
        if (entry == extension)
            return true;
    }
    return false;
}

} // namespace

QString ExtensionOf(const QString &fileName)
{
    return fileName.right(3).toLower();
}

const KindInfo &KindInfoOf(const QString &fileName)
{
    const QString extension = ExtensionOf(fileName);
    return *std::find_if(Kinds.begin(), Kinds.end() - 1,
                         [&](const KindInfo &info) { return Selects(info, extension); });
}

FileKind FileKindOf(const QString &fileName)
{
    return KindInfoOf(fileName).Kind;
}

PageFamily PageFamilyOf(const QString &fileName)
{
    return KindInfoOf(fileName).Family;
}

QStringList ExtensionsOf(FileKind kind)
{
    QStringList extensions;
    for (const KindInfo &info : Kinds) {
        if (info.Kind == kind)
            extensions += QString(info.Extensions).split(' ', Qt::SkipEmptyParts);
    }
    return extensions;
}

bool LinksFile(FileKind kind)
{
    return kind == Text || kind == Music || HasRectangle(kind);
}

bool HasRectangle(FileKind kind)
{
    return kind == Video || kind == Image || kind == Database || kind == Hypertext || kind == Word;
}

} // namespace vantrell
