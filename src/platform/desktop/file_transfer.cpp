#include "platform/desktop/file_transfer.h"

#include "platform/desktop/failure.h"
#include "platform/desktop/files.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrell {

namespace {

constexpr qint64 BlockSize = qint64(1024) * 1024;

Failure TransferFailure(const QString &reason, const QString &path)
{
    return Failure(reason + ": " + path);
}

// Unlike Qt's, this never falls back on a copy that could be left half written.
int Rename(const QString &source, const QString &target, unsigned flags)
{
    const int result = renameat2(AT_FDCWD, QFile::encodeName(source).constData(), AT_FDCWD,
                                 QFile::encodeName(target).constData(), flags);
    return result == 0 ? 0 : errno;
}

/// A complete copy beside the target, which disappears unless it is given the target's name.
class Draft
{
public:
    Draft(const QString &source, const QString &target);

    void ReplaceTarget();
    void CreateTarget();

private:
    void Fill(QFile &source, const QString &path);
    void Require(bool succeeded) const;

    QString m_target;
    QTemporaryFile m_file;
};

Draft::Draft(const QString &source, const QString &target)
    : m_target(target), m_file(QFileInfo(target).absolutePath() + "/.XXXXXX")
{
    QFile original;
    OpenToRead(original, source);
    Require(m_file.open());
    Fill(original, source);
    // Not every file system keeps these two, and the copy is good without them.
    m_file.setPermissions(original.permissions());
    m_file.setFileTime(original.fileTime(QFile::FileModificationTime), QFile::FileModificationTime);
    if (fsync(m_file.handle()) != 0)
        throw TransferFailure(qt_error_string(errno), target);
}

void Draft::ReplaceTarget()
{
    if (const int error = Rename(m_file.fileName(), m_target, 0))
        throw TransferFailure(qt_error_string(error), m_target);
    m_file.setAutoRemove(false);
    SyncFolderOf(m_target);
}

void Draft::CreateTarget()
{
    Require(m_file.rename(m_target));
    // Until then the copy goes again when it cannot be kept under its name.
    SyncFolderOf(m_target);
    m_file.setAutoRemove(false);
}

void Draft::Fill(QFile &source, const QString &path)
{
    QByteArray block(BlockSize, Qt::Uninitialized);
    while (const qint64 size = source.read(block.data(), block.size())) {
        if (size < 0)
            throw TransferFailure(source.errorString(), path);
        // Qt would call a write that the system cut short an unknown error.
        if (const int error = WriteAll(m_file.handle(), QByteArrayView(block).first(size)))
            throw TransferFailure(qt_error_string(error), m_target);
    }
}

void Draft::Require(bool succeeded) const
{
    if (!succeeded)
        throw TransferFailure(m_file.errorString(), m_target);
}

void MoveByCopying(const QString &source, const QString &target, AtTarget atTarget)
{
    Draft draft(source, target);
    if (atTarget == AtTarget::Replace)
        draft.ReplaceTarget();
    else
        draft.CreateTarget();
    QFile original(source);
    if (!original.remove()) {
        // What was replaced cannot come back, and the copy is good.
        if (atTarget == AtTarget::Keep)
            QFile::remove(target);
        throw TransferFailure(original.errorString(), source);
    }
}

} // namespace

bool IsSameFile(const QString &path, const QString &other)
{
    struct stat first = {};
    struct stat second = {};
    return stat(QFile::encodeName(path).constData(), &first) == 0
           && stat(QFile::encodeName(other).constData(), &second) == 0
           && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

void CopyFile(const QString &source, const QString &target)
{
    RequireReplaceable(target);
    Draft(source, target).ReplaceTarget();
}

void MoveFile(const QString &source, const QString &target, AtTarget atTarget)
{
    if (atTarget == AtTarget::Replace)
        RequireReplaceable(target);
    const unsigned flags = atTarget == AtTarget::Keep ? RENAME_NOREPLACE : 0;
    const int error = QFileInfo(source).isSymLink() ? EXDEV : Rename(source, target, flags);
    // EINVAL comes from a file system that cannot promise to replace nothing.
    if (error == EXDEV || error == EINVAL)
        MoveByCopying(source, target, atTarget);
    else if (error != 0)
        throw TransferFailure(qt_error_string(error), error == EEXIST ? target : source);
    else
        // The file has moved by then, and must not be taken for one that stayed.
        SkipOnFailure([&] { SyncFolderOf(target); });
}

} // namespace vantrell
