#include "wizards/controls/folder_chooser.h"

#include "support/controls.h"
#include "support/modal_answers.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <QComboBox>
#include <QDir>
#include <QSignalSpy>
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

} // namespace vantrell
