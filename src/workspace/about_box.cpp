#include "workspace/about_box.h"

#include "core/art.h"
#include "platform/desktop/controls.h"
#include "platform/desktop/failure.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/programs.h"
#include "platform/desktop/twips.h"
#include "platform/desktop/waiting.h"
#include "platform/desktop/windows.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace vantrell {

namespace {

constexpr QSize ClientSize(4515, 5985);
constexpr int ButtonWidth = 1491;

void StartSysInfo()
{
    if (!SkipOnFailure(StartSystemInformation))
        ShowMessage("System Information Is Unavailable At This Time", MessageStyle::Plain);
}

QLayout *MakeButtonRow(QDialog &box)
{
    QPushButton *ok = MakeButton("OK", "OK", [&box] { box.accept(); });
    ok->setDefault(true);
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton *button : {MakeButton("Command1", "&System Info", StartSysInfo), ok}) {
        button->setMinimumWidth(ToPixels(ButtonWidth));
        row->addWidget(button);
    }
    return row;
}

} // namespace

void ShowAboutBox(const QString &caption)
{
    QDialog box;
    box.setObjectName("About");

    // The picture fills the window, and the buttons lie on it.
    QLabel *picture = MakeArtLabel("FxOrder", "about");
    picture->setParent(&box);
    picture->adjustSize();
    auto *column = new QVBoxLayout(&box);
    column->addStretch();
    column->addLayout(MakeButtonRow(box));
    box.findChild<QPushButton *>("OK")->setFocus();

    FixFrame(box, ClientSize);
    // The frame is set up first, since that may make the window anew.
    SetWindowTitle(box, caption);
    SetOuterRectangle(box, CenteredOnScreen(OuterRectangle(box).size()));
    RunModal(box);
}

} // namespace vantrell
