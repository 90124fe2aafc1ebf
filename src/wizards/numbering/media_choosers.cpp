#include "wizards/numbering/link_choosers.h"

#include "core/number_text.h"
#include "core/project.h"
#include "platform/desktop/failure.h"
#include "platform/desktop/message_box.h"
#include "platform/pictures/picture_loader.h"
#include "wizards/number_defaults.h"
#include "wizards/numbering/pasted_content.h"
#include "wizards/numbering/preview_pane.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

namespace vantrell {

LinkChooser MovieChooser(const QString &filter)
{
    return [filter](const Choice &choice) -> std::optional<Link> {
        const auto path = choice.AskFile(filter);
        if (!path || FileKindOf(*path) != FileKind::Video)
            return std::nullopt;
        const QSize pixels = choice.Preview.PlayClip(*path);
        const QSize size =
            pixels.isEmpty() ? DefaultSize : StorableSize(pixels, choice.OpenProject.CanvasSize());
        choice.Preview.SetContentSize(size);
        return Link{*path, size};
    };
}

LinkChooser ImageChooser(const QString &filter)
{
    return [filter](const Choice &choice) -> std::optional<Link> {
        const auto path = choice.AskFile(filter);
        if (!path)
            return std::nullopt;
        const QImage picture = LoadPicture(*path, choice.Stop);
        if (choice.Stop.stop_requested())
            return std::nullopt;
        const QSize size = StorableSize(picture.size(), choice.OpenProject.CanvasSize());
        choice.Preview.ShowImage(picture, size);
        return Link{*path, size};
    };
}

std::optional<Link> ChooseClipboardPicture(const Choice &choice)
{
    const QImage picture = QGuiApplication::clipboard()->image();
    if (picture.isNull()) {
        ShowMessage("No content.", MessageStyle::Information, "Information");
        return std::nullopt;
    }
    choice.Preview.ShowOnBoard(picture);
    return Link{UnsavedPicture};
}

LinkChooser SoundChooser(const QString &filter)
{
    return [filter](const Choice &choice) -> std::optional<Link> {
        const auto path = choice.AskFile(filter);
        if (!path || !SkipOnFailure([&] { choice.Preview.PlaySound(*path); }))
            return std::nullopt;
        choice.Preview.ShowSound();
        return Link{*path};
    };
}

std::optional<Link> ChooseCdTrack(const Choice &choice)
{
    const auto track = choice.AskValue("Which number do you want to play ?", "1");
    if (!track)
        return std::nullopt;
    choice.Preview.ShowSound();
    choice.Preview.PlayTrack(ClampToInt16(*track));
    return Link{NumberText(*track) + ".cdp"};
}

} // namespace vantrell
