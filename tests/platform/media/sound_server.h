#pragma once

#include "support/child_process.h"

namespace vantrell {

/// A sound server of the test's own, at the address that the tests play to, with a recorder in
/// place of its loudspeakers.
class SoundServer
{
public:
    ~SoundServer();

    /// True once the recorder is running.
    [[nodiscard]] bool Start();

    /// Waits for a sample above the level, and answers the highest since the start.
    int PeakOnceAbove(int level);

private:
    void Record();

    ChildProcess m_server;
    ChildProcess m_recorder;
    int m_peak = 0;
};

} // namespace vantrell
