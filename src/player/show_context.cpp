#include "player/show_context.h"

#include "core/file_search.h"
#include "core/project.h"
#include "platform/desktop/drives.h"
#include "script/interpreter.h"

namespace vantrell {

void ShowContext::PostList(const QString &list) const
{
    if (!list.isEmpty())
        Post([this, list] { Runner.RunList(list); });
}

FileSearch ShowContext::Search() const
{
    return {OpenProject.Path(), Drives(), Window, Stop};
}

} // namespace vantrell
