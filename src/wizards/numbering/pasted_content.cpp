#include "wizards/numbering/pasted_content.h"

#include "platform/desktop/file_dialogs.h"
#include "platform/desktop/files.h"
#include "platform/desktop/message_box.h"

namespace vantrell {

bool IsUnsaved(const QString &link)
{
    return link == UnsavedText || link == UnsavedPicture;
}

std::optional<QString> AskFileForPasted(const QString &link)
{
    return AskFileToSave(link == UnsavedText ? "Txt document file|*.Txt" : "Bmp image file|*.Bmp",
                         link);
}

std::optional<QString> SavePasted(const QString &link, const QByteArray &bytes,
                                  const std::stop_token &stop)
{
    ShowMessage("Save the copied or change content.", MessageStyle::Information, "Information",
                stop);
    std::optional<QString> path;
    while (!path && !stop.stop_requested())
        path = AskFileForPasted(link);
    if (stop.stop_requested())
        return std::nullopt;
    WriteFile(*path, bytes);
    return path;
}

} // namespace vantrell
