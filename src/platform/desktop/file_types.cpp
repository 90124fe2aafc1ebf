#include "platform/desktop/file_types.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMimeDatabase>

namespace vantrell {

namespace {

// By the name alone: given a QFileInfo, the database would look at each file again on the
// window's thread, and a slow network folder answers every such look in turn.
QMimeType TypeByName(const QFileInfo &info)
{
    return QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
}

} // namespace

FileTypesByName::FileTypesByName()
{
    qApp->installEventFilter(this);
}

void FileTypesByName::Serve(QWidget &window)
{
    m_windows.append(&window);
    if (auto *dialog = qobject_cast<QFileDialog *>(&window))
        dialog->setIconProvider(&m_provider);
    for (QFileSystemModel *model : window.findChildren<QFileSystemModel *>()) {
        if (model->iconProvider() != &m_provider)
            model->setIconProvider(&m_provider);
    }
}

// A dialog is polished before it is shown, and so before it needs any icon. One that a served
// window opens is a window of its own, so its owner may lie anywhere inside the served one.
bool FileTypesByName::eventFilter(QObject *watched, QEvent *event)
{
    auto *dialog = event->type() == QEvent::Polish ? qobject_cast<QDialog *>(watched) : nullptr;
    if (dialog && !m_windows.contains(dialog) && IsOpenedByServed(*dialog))
        Serve(*dialog);
    return QObject::eventFilter(watched, event);
}

bool FileTypesByName::IsOpenedByServed(const QObject &dialog) const
{
    for (const QObject *owner = dialog.parent(); owner; owner = owner->parent()) {
        if (m_windows.contains(owner))
            return true;
    }
    return false;
}

QIcon FileTypesByName::Provider::icon(const QFileInfo &info) const
{
    if (info.isDir())
        return QFileIconProvider::icon(info);
    const QMimeType type = TypeByName(info);
    return QIcon::fromTheme(type.iconName(),
                            QIcon::fromTheme(type.genericIconName(), icon(IconType::File)));
}

QString FileTypesByName::Provider::type(const QFileInfo &info) const
{
    if (info.isDir())
        return QFileIconProvider::type(info);
    const QMimeType type = TypeByName(info);
    return type.comment().isEmpty() ? type.name() : type.comment();
}

} // namespace vantrell
