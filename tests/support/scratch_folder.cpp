#include "support/scratch_folder.h"

#include "platform/desktop/files.h"
#include "platform/desktop/paths.h"

namespace vantrell {

QString ScratchFolder::Path(const QString &name) const
{
    return WithSeparator(m_folder.path()) + name;
}

QString ScratchFolder::Write(const QString &name, const QByteArray &bytes) const
{
    QString path = Path(name);
    QDir().mkpath(FolderOf(path));
    WriteFile(path, bytes);
    return path;
}

} // namespace vantrell
