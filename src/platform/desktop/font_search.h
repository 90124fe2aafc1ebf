#pragma once

#include <thread>

namespace vantrell {

/// Finds the installed fonts on a thread of its own while the program starts, since that takes
/// about as long as all else that comes before the first text.
class FontSearch
{
public:
    /// Starts by reading the system's font configuration, which needs no application yet.
    FontSearch();

    /// To be called once the application exists: has Qt list the fonts as soon as the
    /// configuration has been read.
    void ListFonts();

private:
    std::jthread m_thread;
};

} // namespace vantrell
