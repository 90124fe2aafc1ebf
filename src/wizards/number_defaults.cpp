#include "wizards/number_defaults.h"

#include "core/number_text.h"
#include "core/pseudo_files.h"
#include "platform/desktop/failure.h"
#include "platform/desktop/twips.h"
#include "platform/pictures/picture_loader.h"

namespace vantrell {

namespace {

NumberRecord NewRecord(const QString &file, const QRect &rectangle)
{
    NumberRecord record{.File = file};
    record.SetRectangle(rectangle);
    const FileKind kind = record.Kind();
    if (kind == FileKind::Video || kind == FileKind::Music || kind == FileKind::CdPlay)
        record.Volume = DefaultVolume;
    return record;
}

QSize SizeForPicture(const QString &path, QSize canvas)
{
    QSize size = DefaultSize;
    SkipOnFailure([&] { size = StorableSize(PictureSize(path), canvas); });
    return size;
}

} // namespace

TextPageRecord DefaultTextPage()
{
    constexpr int Blue = 0xFF0000;
    return {.FontName = "Arial", .FontSize = 8, .ForeColor = Blue};
}

NumberSettings WizardDefaults(const QString &link, QPoint position)
{
    NumberSettings settings{NewRecord(link, {position, DefaultSize}), DefaultTextPage()};
    if (settings.Number.Kind() == FileKind::Question)
        settings.TextPage.QuestionText = QuestionRecord().ToText();
    return settings;
}

std::optional<NumberSettings> QuickDefaults(const QString &path, QPoint position, QSize canvas)
{
    const auto sized = [&](QSize size) { return NewRecord(path, {position, size}); };
    switch (FileKindOf(path)) {
    case FileKind::Text:
        return NumberSettings{sized({0, 0}), DefaultTextPage()};
    case FileKind::Music:
        return NumberSettings{sized({0, 0})};
    case FileKind::Image:
        return NumberSettings{sized(SizeForPicture(path, canvas))};
    case FileKind::Video:
    case FileKind::Hypertext:
    case FileKind::Word:
        return NumberSettings{sized(DefaultSize)};
    default:
        return std::nullopt;
    }
}

QSize StorableSize(QSize pixels, QSize canvas)
{
    const QSizeF twips = QSizeF(pixels) * TwipsPerPixel;
    if (ToInt16(twips.width()) && ToInt16(twips.height()))
        return twips.toSize();
    const QSizeF fitted = twips.scaled(canvas, Qt::KeepAspectRatio);
    return {ClampToInt16(fitted.width()), ClampToInt16(fitted.height())};
}

} // namespace vantrell
