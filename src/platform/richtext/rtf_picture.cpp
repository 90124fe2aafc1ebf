#include "platform/richtext/rtf_picture.h"

#include "platform/richtext/metafile.h"
#include "platform/richtext/rtf_length.h"
#include "platform/richtext/rtf_tokenizer.h"
#include "platform/richtext/rtf_words.h"

#include <QGuiApplication>

namespace vantrell {

namespace {

// A metafile gives its size in hundredths of a millimetre.
constexpr double TwipsPerMetafileUnit = 1440.0 / 2540;

struct PictureGroup
{
    const char *ImageFormat = nullptr;
    bool IsMetafile = false;
    int Width = 0;
    int Height = 0;
    int WantedWidth = 0;
    int WantedHeight = 0;
    int WidthPercent = 100;
    int HeightPercent = 100;
    QByteArray Data;
};

constexpr RtfWord<const char *> ImageFormats[] = {
    {"pngblip", "png"}, {"jpegblip", "jpeg"}, {"dibitmap", "dib"}};

constexpr RtfWord<int PictureGroup::*> Measures[] = {{"picw", &PictureGroup::Width},
                                                     {"pich", &PictureGroup::Height},
                                                     {"picwgoal", &PictureGroup::WantedWidth},
                                                     {"pichgoal", &PictureGroup::WantedHeight},
                                                     {"picscalex", &PictureGroup::WidthPercent},
                                                     {"picscaley", &PictureGroup::HeightPercent}};

PictureGroup ReadGroup(RtfTokenizer &tokens)
{
    PictureGroup group;
    QByteArray digits;
    const int depth = tokens.Depth();
    while (const auto token = tokens.NextWithin(depth)) {
        if (token->Word == "*")
            tokens.SkipGroup();
        else if (token->Kind == RtfToken::Type::Text)
            digits += token->Bytes;
        else if (token->Kind == RtfToken::Type::Binary)
            group.Data += token->Bytes;
        else if (token->Word == "wmetafile")
            group.IsMetafile = true;
        else if (const auto format = MeaningOf(token->Word, ImageFormats))
            group.ImageFormat = *format;
        else if (const auto measure = MeaningOf(token->Word, Measures);
                 measure && token->Number() > 0)
            group.**measure = token->Number();
    }
    group.Data += QByteArray::fromHex(digits);
    return group;
}

QSize ShownSize(const PictureGroup &group, QSizeF ownTwips)
{
    const auto length = [](int wanted, double own, int percent) {
        return std::max(LengthInPixels((wanted > 0 ? wanted : own) * percent / 100), 1);
    };
    return {length(group.WantedWidth, ownTwips.width(), group.WidthPercent),
            length(group.WantedHeight, ownTwips.height(), group.HeightPercent)};
}

QImage BlankImage()
{
    QImage image(1, 1, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

std::optional<RtfPicture> PictureOf(const QImage &image, QSize size)
{
    if (image.isNull())
        return std::nullopt;
    return RtfPicture{.Size = size, .Image = ShrunkTo(image, size)};
}

} // namespace

std::optional<RtfPicture> ReadRtfPicture(RtfTokenizer &tokens)
{
    const PictureGroup group = ReadGroup(tokens);
    if (group.ImageFormat) {
        const QImage image = QImage::fromData(group.Data, group.ImageFormat);
        return PictureOf(image, ShownSize(group, QSizeF(image.size()) * TwipsPerPixel));
    }
    if (!group.IsMetafile)
        return std::nullopt;
    const QSize size = ShownSize(group, QSizeF(group.Width, group.Height) * TwipsPerMetafileUnit);
    if (const auto bitmap = BitmapWrappedIn(group.Data))
        return PictureOf(QImage::fromData(*bitmap, "dib"), size);
    return RtfPicture{.Size = size, .Image = BlankImage(), .WmfFile = AsWmfFile(group.Data, size)};
}

QImage ShrunkTo(const QImage &image, QSize size)
{
    const QSize needed = image.size().boundedTo(size * qGuiApp->devicePixelRatio());
    return image.scaled(needed, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace vantrell
