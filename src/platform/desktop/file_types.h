#pragma once

#include <QFileIconProvider>
#include <QObject>
#include <QPointer>

namespace vantrell {

/// Gives the lists of files in dialogs icons and types found from the files' names alone. Qt
/// otherwise reads a file of an unknown name on the window's thread to learn its type, and a
/// device, a pipe or a slow network folder can keep it waiting for ever. It must outlive the
/// windows that it serves.
class FileTypesByName : public QObject
{
public:
    FileTypesByName();

    /// Serves the file lists in `window`, and in every dialog that it opens later.
    void Serve(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Provider : public QFileIconProvider
    {
    public:
        QIcon icon(const QFileInfo &info) const override;
        QString type(const QFileInfo &info) const override;
        using QFileIconProvider::icon;
    };

    bool IsOpenedByServed(const QObject &dialog) const;

    Provider m_provider;
    QList<QPointer<const QObject>> m_windows;
};

} // namespace vantrell
