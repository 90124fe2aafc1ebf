#include "wizards/numbering/numbering_wizard.h"

#include "core/error_box.h"
#include "core/project.h"
#include "platform/desktop/controls.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/twips.h"
#include "platform/desktop/windows.h"
#include "wizards/numbering/appearance_step.h"
#include "wizards/numbering/link_menus.h"
#include "wizards/numbering/link_step.h"
#include "wizards/numbering/pasted_content.h"
#include "wizards/numbering/preview_pane.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace vantrell {

namespace {

constexpr QSize ClientSize(7050, 6060);

QString BlankLed(int value)
{
    return QString::asprintf("% d", value);
}

} // namespace

NumberingWizard::NumberingWizard(Project &project, QPoint position, QString &folder)
    : m_project(project), m_folder(folder),
      m_menus(MakeLinkMenus([this](const LinkChooser &chooser) { StartChoice(chooser); })),
      m_toolBar(MakeLinkToolBar(*m_menus)), m_steps(new QStackedWidget),
      m_appearance(new AppearanceStep(project, position)),
      m_back(MakeButton("Command3", "Back", [this] { Back(); })),
      m_finish(MakeButton("Command1", "Finish", [this] { Finish(); })),
      m_hint(MakeLabel("StatusBar1(1)", {}))
{
    setObjectName("Setting");
    m_steps->addWidget(MakeLinkStep(m_toolBar));
    m_steps->addWidget(m_appearance);
    connect(m_appearance, &AppearanceStep::FinishRequested, this, &NumberingWizard::Finish);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_menus);
    layout->addWidget(m_steps);
    layout->addLayout(MakeButtonRow());
    layout->addWidget(MakeStatusBar(position));
    SetState(State::Linking);
    FixFrame(*this, ClientSize);
    CenterOnScreen(*this);
}

void NumberingWizard::done(int result)
{
    m_state = State::Closed;
    m_appearance->Preview().Clear();
    m_project.MarkChanged();
    QDialog::done(result);
}

QLayout *NumberingWizard::MakeButtonRow()
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(MakeButton("Command2", "Cancel", [this] { reject(); }));
    row->addWidget(m_back);
    row->addWidget(m_finish);
    return row;
}

QWidget *NumberingWizard::MakeStatusBar(QPoint position)
{
    auto *bar = MakeNamed<QStatusBar>("StatusBar1");
    bar->setSizeGripEnabled(false);
    bar->addWidget(m_hint, 1);
    int panel = 1;
    for (const QString &text : {"Name " + BlankLed(m_project.Table().NumberCount + 1),
                                "X " + BlankLed(position.x()), "Y " + BlankLed(position.y())}) {
        QLabel *label = MakeLabel(IndexedName("StatusBar1", ++panel), text);
        label->setIndent(8);
        bar->addPermanentWidget(label);
    }
    return bar;
}

void NumberingWizard::SetState(State state)
{
    m_state = state;
    const bool first = state == State::Linking || state == State::Choosing;
    setWindowTitle(first ? "Numbering Wizard - 1/2 step " : "Numbering Wizard - 2/2 step ");
    m_hint->setText(first ? "Select the linking file or function !" : "Select the appearance !");
    m_steps->setCurrentIndex(first ? 0 : 1);
    setCursor(state == State::Choosing ? Qt::BusyCursor : Qt::ArrowCursor);

    for (QAction *menu : m_menus->actions())
        menu->setEnabled(state == State::Linking);
    m_toolBar->setEnabled(state == State::Linking);
    m_back->setEnabled(!first);
    m_finish->setEnabled(!first);
}

void NumberingWizard::StartChoice(const LinkChooser &chooser)
{
    if (m_state != State::Linking)
        return;
    SetState(State::Choosing);
    // The wizard can be closed while a file loads, so the menu or button has to return first.
    QTimer::singleShot(0, this, [this, chooser] { Choose(chooser); });
}

void NumberingWizard::Choose(const LinkChooser &chooser)
{
    if (m_state != State::Choosing)
        return;
    PreviewPane &preview = m_appearance->Preview();
    const Choice choice{m_project, preview, m_folder, preview.StopToken()};
    std::optional<Link> link;
    ReportOnFailure([&] { link = chooser(choice); }, choice.Stop);
    if (choice.Stop.stop_requested())
        return;

    const auto refusal = link ? PageRefusal(link->File) : std::nullopt;
    if (link && !refusal) {
        m_appearance->Enter(*link);
        SetState(State::Appearance);
        m_appearance->FocusFirstControl();
        return;
    }
    preview.Clear();
    SetState(State::Linking);
    if (refusal)
        refusal->Show();
}

std::optional<Refusal> NumberingWizard::PageRefusal(const QString &file) const
{
    return NumberAppender(m_project.Table()).PageRefusal(file);
}

void NumberingWizard::Back()
{
    SetState(State::Linking);
    m_appearance->Leave();
}

void NumberingWizard::Finish()
{
    if (m_state != State::Appearance)
        return;
    m_state = State::Finishing;
    const std::stop_token stop = m_appearance->Preview().StopToken();
    ReportOnFailure([&] { AddNumber(stop); }, stop);
    if (!stop.stop_requested())
        m_state = State::Appearance;
}

void NumberingWizard::AddNumber(const std::stop_token &stop)
{
    NumberSettings settings = m_appearance->Settings();
    QString &file = settings.Number.File;
    if (settings.Number.Kind() == FileKind::Unknown) {
        ShowMessage("Cannot make it, unknown format.", MessageStyle::Exclamation, "Information");
        if (!stop.stop_requested())
            reject();
        return;
    }
    if (IsUnsaved(file)) {
        const auto path = SavePasted(file, m_appearance->PastedBytes(), stop);
        if (!path)
            return;
        file = *path;
    }
    // The name under which the content was saved may be that of another kind.
    if (const auto refusal = PageRefusal(file)) {
        refusal->Show();
        return;
    }
    NumberAppender(m_project.Table()).Append(settings);
    accept();
}

} // namespace vantrell
