#include "wizards/controls/folder_chooser.h"

#include "support/controls.h"
#include "support/modal_answers.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <QComboBox>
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

} // namespace vantrell
