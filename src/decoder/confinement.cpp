#include "decoder/confinement.h"

#include "decoder/wire/outcome.h"

#include <algorithm>
#include <csignal>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace vantrell::decoder {

namespace {

constexpr rlim_t Gigabyte = 1 << 30;

#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
constexpr rlim_t MostMemory = RLIM_INFINITY; // the sanitizer reserves terabytes
#else
constexpr rlim_t MostMemory = 2 * Gigabyte;
#endif

void Lower(int resource, rlim_t most)
{
    rlimit limit{};
    getrlimit(resource, &limit);
    limit.rlim_cur = limit.rlim_max = std::min(limit.rlim_cur, most);
    setrlimit(resource, &limit);
}

} // namespace

void Confine()
{
    DieWithParent();
    Lower(RLIMIT_DATA, MostMemory);
    Lower(RLIMIT_FSIZE, Gigabyte);
    Lower(RLIMIT_CORE, 0);
    // The parent keeps the deadline. This holds when the parent is itself held up.
    Lower(RLIMIT_CPU, 2 * wire::Deadline.count());
}

void DieWithParent()
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

void ReserveStandardOutput(QFile &answer)
{
    const int reserved = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    answer.open(reserved, QIODevice::WriteOnly | QIODevice::Unbuffered);
    dup2(STDERR_FILENO, STDOUT_FILENO);
}

} // namespace vantrell::decoder
