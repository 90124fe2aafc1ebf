#include "end_to_end/monkey/cage.h"

#include <QFileInfo>

#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/auxv.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <dlfcn.h>

namespace vantrell {

namespace {

constexpr quint64 Run = LANDLOCK_ACCESS_FS_EXECUTE;
constexpr quint64 List = LANDLOCK_ACCESS_FS_READ_DIR;
constexpr quint64 Write = LANDLOCK_ACCESS_FS_WRITE_FILE;
// Every right up to that of moving files between folders, but for reading a file.
constexpr quint64 Guarded = (2 * LANDLOCK_ACCESS_FS_REFER - 1) & ~LANDLOCK_ACCESS_FS_READ_FILE;

void Allow(int rules, quint64 rights, const QString &path)
{
    const landlock_path_beneath_attr rule{rights, open(QFile::encodeName(path), O_PATH)};
    syscall(SYS_landlock_add_rule, rules, LANDLOCK_RULE_PATH_BENEATH, &rule, 0);
    close(rule.parent_fd);
}

QString DynamicLoader()
{
    Dl_info loader{};
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the kernel gives the address as a number.
    dladdr(reinterpret_cast<void *>(getauxval(AT_BASE)), &loader);
    return QFile::decodeName(loader.dli_fname);
}

} // namespace

bool EnterCage(const QString &folder, const QString &alsoListed)
{
    const landlock_ruleset_attr guarded{Guarded};
    const int rules = int(syscall(SYS_landlock_create_ruleset, &guarded, sizeof guarded, 0));
    if (rules < 0)
        return false;

    const QString programFolder = QFileInfo(QFile::symLinkTarget("/proc/self/exe")).path();
    Allow(rules, Guarded & ~Run, folder);
    Allow(rules, Write, "/dev/null");
    Allow(rules, Run, programFolder + "/vantrell-decoder");
    Allow(rules, Run, DynamicLoader());
    for (const QString &listed : QStringList{"/usr", "/etc/fonts", "/proc", alsoListed})
        Allow(rules, List, listed);

    const bool entered = prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
                         && syscall(SYS_landlock_restrict_self, rules, 0) == 0;
    close(rules);
    return entered;
}

} // namespace vantrell
