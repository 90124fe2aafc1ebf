#include "support/child_process.h"

#include <sys/prctl.h>

#include <csignal>

namespace vantrell {

ChildProcess::ChildProcess()
{
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

ChildProcess::~ChildProcess()
{
    // Asked first, so that a server can take its socket away. QProcess kills what is left.
    terminate();
    waitForFinished(5'000);
}

std::optional<QByteArray> ChildProcess::NextLine()
{
    while (!canReadLine()) {
        if (!waitForReadyRead(60'000))
            return std::nullopt;
    }
    return readLine().trimmed();
}

} // namespace vantrell
