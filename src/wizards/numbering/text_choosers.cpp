#include "wizards/numbering/link_choosers.h"

#include "core/file_search.h"
#include "core/project.h"
#include "platform/desktop/files.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/paths.h"
#include "platform/pictures/picture_loader.h"
#include "player/hypertext/hypertext_layout.h"
#include "wizards/number_appender.h"
#include "wizards/number_defaults.h"
#include "wizards/numbering/pasted_content.h"
#include "wizards/numbering/preview_pane.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vantrell {

namespace {

QImage FirstPageOf(const QString &path, const Choice &choice)
{
    HypertextSheet sheet{.Size = choice.Preview.size(),
                         .PixelRatio = choice.Preview.devicePixelRatio(),
                         .Wraps = true};
    QString text = ReadTextFile(path);
    const PageHeader header = ParseHypertextHeader(text);
    // A relative name is taken from the folder of the page file, wherever the show is.
    QString named = InFolder(header.BackPicture, FolderOf(path));
    if (const QString picture = ResolveFileOrWarn(named); !picture.isEmpty())
        sheet.BackPicture = LoadPicture(picture, choice.Stop);
    return RenderHypertext(header, text, {}, sheet).Picture;
}

bool WantsToTypeText(const std::stop_token &stop)
{
    return ShowMessage("No content.\r\nWish to make it simple ?", MessageStyle::QuestionYesNo,
                       "Question ", stop)
           == QMessageBox::Yes;
}

} // namespace

std::optional<Link> ChooseText(const Choice &choice)
{
    const auto path = choice.AskFile("Txt text file|*.TXT");
    if (!path)
        return std::nullopt;
    choice.Preview.ShowText(ReadTextFile(*path));
    return Link{*path};
}

std::optional<Link> ChooseWord(const Choice &choice)
{
    const auto path = choice.AskFile("RTF word file|*.rtf");
    if (!path)
        return std::nullopt;
    choice.Preview.ShowRichText(*path);
    return Link{*path, DefaultSize};
}

std::optional<Link> ChooseHypertext(const Choice &choice)
{
    if (const auto refusal = NumberAppender(choice.OpenProject.Table()).PageRefusal(".hpt")) {
        refusal->Show();
        return std::nullopt;
    }
    const auto path = choice.AskFile("Hpt document file|*.Hpt");
    if (!path)
        return std::nullopt;
    const QImage page = FirstPageOf(*path, choice);
    if (choice.Stop.stop_requested())
        return std::nullopt;
    choice.Preview.ShowOnBoard(page);
    return Link{*path, DefaultSize};
}

std::optional<Link> ChooseClipboardText(const Choice &choice)
{
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty() && !WantsToTypeText(choice.Stop))
        return std::nullopt;
    choice.Preview.ShowTextForTyping(text);
    return Link{UnsavedText};
}

LinkChooser DatabaseChooser(DatabaseFormat format, const QString &connect)
{
    return [format, connect](const Choice &choice) -> std::optional<Link> {
        const auto path = choice.AskFile(format.Filter);
        if (!path)
            return std::nullopt;
        const Database database{format.IsFolder ? FolderOf(*path) : *path, connect};
        const QStringList tables = ListTables(database, choice.Stop);
        if (choice.Stop.stop_requested())
            return std::nullopt;
        choice.Preview.ShowTable(database, tables.value(0));
        return Link{.File = database.Name + ".dat", .DbConnect = connect, .Tables = tables};
    };
}

} // namespace vantrell
