#include "wizards/controls/folder_chooser.h"

#include "platform/desktop/controls.h"
#include "platform/desktop/drives.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/paths.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTreeWidget>

namespace vantrell {

namespace {

constexpr int PathRole = Qt::UserRole;

QString PathOf(const QTreeWidgetItem &item)
{
    return item.data(0, PathRole).toString();
}

QTreeWidgetItem *MakeFolderItem(const QString &name, const QString &path)
{
    auto *item = new QTreeWidgetItem({name});
    item->setIcon(0, QApplication::style()->standardIcon(QStyle::SP_DirIcon));
    item->setData(0, PathRole, WithSeparator(path));
    // Whether it has subfolders is found out only when it is opened.
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

int RowOf(const QTreeWidgetItem &item, const QString &name)
{
    for (int row = 0; row < item.childCount(); ++row) {
        if (item.child(row)->text(0) == name)
            return row;
    }
    return -1;
}

// A folder that had no subfolders may have some by now.
void OfferToOpen(QTreeWidgetItem *item)
{
    if (item && item->childCount() == 0)
        item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
}

// Each opening shows what is on disk now. The folders that are still there stay as they were,
// with what is open in them, so that the chosen folder is not lost.
void ListSubfolders(QTreeWidgetItem *item)
{
    for (int row = item->childCount() - 1; row >= 0; --row) {
        if (!QFileInfo(PathOf(*item->child(row))).isDir())
            delete item->takeChild(row);
        else
            OfferToOpen(item->child(row));
    }
    const QString folder = PathOf(*item);
    int row = 0;
    for (const QString &name : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (const int listed = RowOf(*item, name); listed >= 0) {
            row = listed + 1;
            continue;
        }
        while (row < item->childCount()
               && item->child(row)->text(0).compare(name, Qt::CaseInsensitive) < 0)
            ++row;
        item->insertChild(row++, MakeFolderItem(name, folder + name));
    }
    item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    // Left open, it could not be opened again to be read anew.
    if (item->childCount() == 0)
        item->setExpanded(false);
}

QTreeWidgetItem *OpenSubfolder(QTreeWidgetItem *item, const QString &name)
{
    item->setExpanded(true);
    if (const int row = RowOf(*item, name); row >= 0)
        return item->child(row);
    // A hidden folder is listed only when the way leads through it.
    item->insertChild(0, MakeFolderItem(name, PathOf(*item) + name));
    item->setExpanded(true);
    return item->child(0);
}

int DriveOf(const QComboBox &drives, const QString &folder)
{
    int nearest = -1;
    for (int index = 0; index < drives.count(); ++index) {
        const QString drive = drives.itemText(index);
        if (folder.startsWith(drive) && drive.size() > drives.itemText(nearest).size())
            nearest = index;
    }
    return nearest;
}

} // namespace

FolderChooser::FolderChooser(const QString &driveListName, const QString &folderListName)
    : m_drives(MakeNamed<QComboBox>(driveListName)),
      m_folders(MakeNamed<QTreeWidget>(folderListName))
{
    for (const QString &drive : Drives())
        m_drives->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), drive);
    m_drives->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_folders->setHeaderHidden(true);
    m_folders->setIndentation(12);
    m_folders->setUniformRowHeights(true);
    m_folders->header()->setStretchLastSection(false);
    m_folders->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_drives);
    layout->addWidget(m_folders);

    connect(m_drives, &QComboBox::currentIndexChanged, this, &FolderChooser::OpenDrive);
    connect(m_folders, &QTreeWidget::itemExpanded, this, ListSubfolders);
    // Qt emits this before it decides whether the item can be opened.
    connect(m_folders, &QTreeWidget::itemDoubleClicked, this, OfferToOpen);
    m_folders->installEventFilter(this);
    connect(m_folders, &QTreeWidget::currentItemChanged, this, &FolderChooser::TakeFolder);
    SetFolder(QDir::rootPath());
    SetFolder(QDir::currentPath());
}

void FolderChooser::SetFolder(const QString &folder)
{
    if (const auto found = FindFolder(folder)) {
        const QString path = WithSeparator(QDir(*found).absolutePath());
        ShowFolder(DriveOf(*m_drives, path), path);
    }
}

void FolderChooser::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_folders->scrollToItem(m_folders->currentItem(), QAbstractItemView::PositionAtCenter);
    // Qt centres it sideways too, which would cut the beginnings off the names.
    m_folders->horizontalScrollBar()->setValue(0);
}

bool FolderChooser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_folders && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Right)
        OfferToOpen(m_folders->currentItem());
    return QWidget::eventFilter(watched, event);
}

void FolderChooser::OpenDrive(int index)
{
    if (index == m_shownDrive)
        return;
    const QString drive = m_drives->itemText(index);
    if (QDir(drive).isReadable()) {
        ShowFolder(index, drive);
        return;
    }
    m_drives->setCurrentIndex(m_shownDrive);
    ShowMessage("Cannot open drive.", MessageStyle::Exclamation, "Problem occurred !");
}

void FolderChooser::ShowFolder(int driveIndex, const QString &folder)
{
    m_shownDrive = driveIndex;
    m_drives->setCurrentIndex(driveIndex);

    const QString drive = m_drives->currentText();
    QTreeWidgetItem *item = MakeFolderItem(drive, drive);
    m_folders->clear();
    m_folders->addTopLevelItem(item);
    for (const QString &name : folder.mid(drive.size()).split('/', Qt::SkipEmptyParts))
        item = OpenSubfolder(item, name);
    item->setExpanded(true);
    m_folders->setCurrentItem(item);
}

void FolderChooser::TakeFolder(const QTreeWidgetItem *item)
{
    if (!item || PathOf(*item) == m_folder)
        return;
    m_folder = PathOf(*item);
    emit FolderChanged(m_folder);
}

} // namespace vantrell
