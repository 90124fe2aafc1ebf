#include "player/show_context.h"

#include "core/file_search.h"
#include "core/project.h"
#include "platform/desktop/drives.h"

namespace vantrell {

FileSearch ShowContext::Search() const
{
    return {OpenProject.Path(), Drives(), Window, Stop};
}

} // namespace vantrell
