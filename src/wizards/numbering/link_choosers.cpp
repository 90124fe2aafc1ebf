#include "wizards/numbering/link_choosers.h"

#include "platform/desktop/file_dialogs.h"
#include "platform/desktop/paths.h"
#include "wizards/number_prompt.h"

namespace vantrell {

std::optional<QString> Choice::AskFile(const QString &filter) const
{
    auto path = AskFileToOpen(filter, Folder);
    if (!path || Stop.stop_requested())
        return std::nullopt;
    Folder = FolderOf(*path);
    return path;
}

std::optional<double> Choice::AskValue(const QString &question, const QString &proposal) const
{
    const auto answer = AskNumber(question, proposal);
    return Stop.stop_requested() ? std::nullopt : answer;
}

} // namespace vantrell
