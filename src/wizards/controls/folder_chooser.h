#pragma once

#include <QWidget>

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace vantrell {

/// A list of drives above the tree of the chosen drive's folders. It starts on the current folder.
class FolderChooser : public QWidget
{
    Q_OBJECT

public:
    /// The names are the objectNames of the two lists.
    FolderChooser(const QString &driveListName, const QString &folderListName);

    /// The chosen folder, with a closing separator.
    const QString &Folder() const { return m_folder; }
    /// Goes to a folder as the user would. One that does not exist changes nothing.
    void SetFolder(const QString &folder);

signals:
    void FolderChanged(const QString &folder);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void OpenDrive(int index);
    void ShowFolder(int driveIndex, const QString &folder);
    void TakeFolder(const QTreeWidgetItem *item);

    QComboBox *m_drives;
    QTreeWidget *m_folders;
    int m_shownDrive = -1;
    QString m_folder;
};

} // namespace vantrell
