#include "platform/desktop/font_search.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace vantrell {

FontSearch::FontSearch() : m_thread([] { FcInit(); }) {}

void FontSearch::ListFonts()
{
    // Qt would read the configuration itself if it came first, and do that work twice.
    m_thread = std::jthread([configuration = std::move(m_thread)]() mutable {
        configuration.join();
        QFontDatabase::families();
    });
}

} // namespace vantrell
