#include "wizards/controls/folder_chooser.h"

#include "support/controls.h"
#include "support/modal_answers.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <QComboBox>
#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

namespace vantrell {

TEST(FolderChooser, FollowsTheTreeAndStaysWhenADriveIsGone)
{
    const ScratchFolder folder;
    folder.Write(".hidden/pictures/a.bmp");
    FolderChooser chooser("Drive1", "Dir1");
    chooser.SetFolder(folder.Path(".hidden"));
    EXPECT_EQ(chooser.Folder(), folder.Path(".hidden/"));

    const QSignalSpy changes(&chooser, &FolderChooser::FolderChanged);
    auto &tree = Find<QTreeWidget>(chooser, "Dir1");
    tree.setCurrentItem(tree.currentItem()->child(0));

    ModalAnswers answers;
    answers.ExpectMessage("Cannot open drive.", MessageStyle::Exclamation, "Problem occurred !");
    auto &drives = Find<QComboBox>(chooser, "Drive1");
    const int before = drives.currentIndex();
    drives.addItem(folder.Path("unplugged/"));
    drives.setCurrentIndex(drives.count() - 1);

    EXPECT_EQ(drives.currentIndex(), before);
    EXPECT_EQ(chooser.Folder(), folder.Path(".hidden/pictures/"));
    EXPECT_EQ(changes.count(), 1);
}

TEST(FolderChooser, ReadsAFolderAgainEachTimeItIsOpened)
{
    const ScratchFolder folder;
    folder.Write("b/chosen/a.bmp");
    folder.Write("gone/a.bmp");
    FolderChooser chooser("Drive1", "Dir1");
    chooser.SetFolder(folder.Path("b/chosen"));
    QTreeWidgetItem *opened = Find<QTreeWidget>(chooser, "Dir1").currentItem()->parent()->parent();
    const auto listed = [opened] {
        QStringList names;
        for (int row = 0; row < opened->childCount(); ++row)
            names << opened->child(row)->text(0);
        return names.join(' ');
    };
    ASSERT_EQ(listed(), "b gone");

    folder.Write("A/a.bmp");
    folder.Write("c/a.bmp");
    QDir(folder.Path("gone")).removeRecursively();
    opened->setExpanded(false);
    opened->setExpanded(true);

    EXPECT_EQ(listed(), "A b c");
    EXPECT_EQ(chooser.Folder(), folder.Path("b/chosen/"));
}

TEST(FolderChooser, AFolderThatHadNoSubfoldersOpensOnceItHasOne)
{
    const ScratchFolder folder;
    FolderChooser chooser("Drive1", "Dir1");
    auto &tree = Find<QTreeWidget>(chooser, "Dir1");
    const auto arrowClick = [&tree](QTreeWidgetItem *item) {
        const QRect place = tree.visualItemRect(item);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                          {place.left() - tree.indentation() / 2, place.center().y()});
    };
    const auto doubleClick = [&tree](QTreeWidgetItem *item) {
        // As from a mouse, the second press follows a whole click.
        const QPoint at = tree.visualItemRect(item).center();
        QTest::mousePress(tree.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, at);
    };
    const auto rightKey = [&tree](QTreeWidgetItem *item) {
        tree.setCurrentItem(item);
        QTest::keyClick(&tree, Qt::Key_Right);
    };
    const auto parentClosedAndOpened = [&](QTreeWidgetItem *item) {
        tree.setCurrentItem(item->parent());
        QTest::keyClick(&tree, Qt::Key_Left);
        QTest::keyClick(&tree, Qt::Key_Right);
        arrowClick(item);
    };
    const std::pair<const char *, std::function<void(QTreeWidgetItem *)>> ways[] = {
        {"a double click", doubleClick},
        {"the Right key", rightKey},
        {"closing and opening its parent", parentClosedAndOpened},
    };

    for (const auto &[way, open] : ways) {
        SCOPED_TRACE(way);
        const QString path = folder.Path(way);
        folder.Write(QString(way) + "/picture.bmp");
        chooser.SetFolder(folder.Path());
        chooser.show();
        QTreeWidgetItem *item = tree.currentItem()->child(0);
        ASSERT_EQ(item->text(0), way);

        arrowClick(item);
        ASSERT_EQ(item->childCount(), 0);
        folder.Write(QString(way) + "/new/picture.bmp");
        open(item);

        EXPECT_TRUE(item->isExpanded());
        EXPECT_EQ(item->childCount() == 1 ? item->child(0)->text(0) : "", "new");
        QDir(path).removeRecursively();
    }
}

} // namespace vantrell
