#include "support/full_disk.h"

#include "platform/desktop/failure.h"

#include <csignal>

namespace vantrell {

FullDisk::FullDisk()
{
    getrlimit(RLIMIT_FSIZE, &m_before);
    const rlimit full{1'000, m_before.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
}

FullDisk::~FullDisk()
{
    setrlimit(RLIMIT_FSIZE, &m_before);
}

QString FailureWhenFull(const std::function<void()> &step)
{
    const FullDisk full;
    try {
        step();
    } catch (const Failure &failure) {
        return failure.Description();
    }
    return {};
}

} // namespace vantrell
