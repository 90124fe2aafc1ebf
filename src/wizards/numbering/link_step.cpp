#include "wizards/numbering/link_step.h"

#include "core/art.h"
#include "core/file_kind.h"
#include "platform/desktop/controls.h"
#include "platform/desktop/files.h"
#include "platform/desktop/menus.h"
#include "platform/desktop/twips.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QToolBar>

namespace vantrell {

namespace {

constexpr int WelcomeWidth = 4695;

struct Tool
{
    const char *Key;
    const char *Caption;
    const char *ToolTip;
    const char *Art;
    const char *MenuItem;
};

constexpr Tool Tools[] = {
    {"text", "Text", "Text file (*.txt)", "kinds/text", "ntext1"},
    {"word", "Word", "Word file (*.rtf)", "kinds/word", "mtext12"},
    {"hyper", "hyper", "Hypertext file (*.hpt)", "kinds/hypertext", "mtext11"},
    {"movie", "Movie", "Movie file", "kinds/video", "avi2"},
    {"image", "Image", "Image file", "kinds/image", "Pic_All"},
    {"midi", "Midi", "Midi file (*.mid)", "kinds/midi", "music1"},
    {"wave", "Wave", "Wave file (*.wav)", "kinds/wave", "music2"},
    {"cd", "CD", "Play CD", "kinds/cd", "music4"},
};

// A tool bar aligns its buttons, and what is aligned does not grow.
void Stretch(QWidget &button)
{
    button.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button.parentWidget()->layout()->setAlignment(&button, {});
}

QString WelcomeText()
{
    const QStringList images = ExtensionsOf(FileKind::Image);
    const qsizetype secondLine = images.indexOf("cur");
    const QStringList lines{
        "Welcome to Tarnwick Numbering Wizard !",
        "Any files can be linked.",
        "Please, select a file !!",
        "",
        "TXT RTF HPT MDB DDF DBF XLS PDX",
        images.first(secondLine).join(' ').toUpper(),
        images.sliced(secondLine).join(' ').toUpper(),
        ExtensionsOf(FileKind::Video).join(' ').toUpper(),
        "MID RMI WAV CD",
    };
    return lines.join(CrLf) + CrLf;
}

} // namespace

QToolBar *MakeLinkToolBar(const QMenuBar &menus)
{
    auto *toolBar = MakeNamed<QToolBar>("ToolBar");
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolBar->setIconSize({32, 32});
    for (const Tool &tool : Tools) {
        QAction *action = toolBar->addAction(ArtIcon(tool.Art), tool.Caption,
                                             &MenuItem(menus, tool.MenuItem), &QAction::trigger);
        action->setObjectName(tool.Key);
        action->setToolTip(tool.ToolTip);
        Stretch(*toolBar->widgetForAction(action));
    }
    return toolBar;
}

QWidget *MakeLinkStep(QToolBar *toolBar)
{
    QLabel *welcome = MakeLabel("Label2", WelcomeText());
    welcome->setWordWrap(true);
    welcome->setFixedWidth(ToPixels(WelcomeWidth));

    auto *step = new QWidget;
    auto *column = new QVBoxLayout(step);
    column->setContentsMargins({});
    column->addWidget(toolBar);
    column->addWidget(welcome, 1, Qt::AlignHCenter);
    return step;
}

} // namespace vantrell
