#include "workspace/main_window.h"

#include "core/project.h"
#include "core/text_functions.h"
#include "platform/desktop/twips.h"
#include "platform/desktop/windows.h"
#include "workspace/logo.h"
#include "workspace/status_bar.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>

namespace vantrell {

namespace {

// In twips, frame included.
constexpr QSize AroundToolBar(600, 950);
constexpr QSize CompactSize(5000, 980);

constexpr int Gap = 2; // in pixels

} // namespace

MainWindow::MainWindow(const Project &project)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowCloseButtonHint),
      m_project(project), m_menuBar(MakeMenuBar()), m_toolBar(new ToolBar(ToolRows())),
      m_logo(new Logo), m_statusBar(new StatusBar)
{
    setObjectName("FrmToolBox");
    setWindowTitle(ProductName);
    setAttribute(Qt::WA_AlwaysShowToolTips);

    auto *tools = new QHBoxLayout;
    tools->setContentsMargins(Gap, 0, Gap, 0);
    tools->addWidget(m_toolBar);
    tools->addWidget(m_logo, 1, Qt::AlignCenter);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, Gap, 0, 0);
    column->setSpacing(Gap);
    column->setMenuBar(m_menuBar);
    column->addLayout(tools);
    column->addWidget(m_statusBar);

    m_menuBar->installEventFilter(this);
    connect(m_logo, &Logo::clicked, this, &MainWindow::StartPageRequested);
    connect(&project, &Project::PathChanged, this, &MainWindow::UpdateCaption);
    EnableForMode(false);
}

void MainWindow::SetRunMode(bool running)
{
    EnableForMode(running);
    UpdateCaption();
}

bool MainWindow::RunsWithoutToolbox() const
{
    return MenuItem(*m_menuBar, "runs1without").isChecked();
}

void MainWindow::LayOut(bool compact)
{
    m_toolBar->setHidden(compact);
    m_logo->setHidden(compact);
    m_statusBar->SetCompact(compact);
    layout()->activate();

    const QSize tools(m_toolBar->width(), m_toolBar->sizeHint().height());
    const QSize outer = compact ? CompactSize : ToTwips(tools) + AroundToolBar;
    FixOuterSize(*this, outer);
    SetOuterRectangle(*this, {ScreenRectangle().topLeft(), outer});
}

void MainWindow::setVisible(bool visible)
{
    // Not earlier, because on X11 restoring a hidden window puts it back on the screen.
    if (visible && isHidden())
        setWindowState(Qt::WindowNoState);
    QWidget::setVisible(visible);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A menu closed by Esc leaves the keyboard with the menu bar, which would take every later Esc
    // for itself.
    if (watched == m_menuBar && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        m_menuBar->setActiveAction(nullptr);
        m_menuBar->clearFocus();
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape)
        QWidget::keyPressEvent(event);
    else if (InRunMode())
        emit StopRequested();
    else if (!event->isAutoRepeat())
        emit ExitRequested();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (isEnabled())
        emit ExitRequested();
}

void MainWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const Qt::WindowStates before = static_cast<QWindowStateChangeEvent *>(event)->oldState();
    if (before.testFlag(Qt::WindowMinimized) != isMinimized())
        emit MinimizedChanged(isMinimized());
}

bool MainWindow::InRunMode() const
{
    return MenuItem(*m_menuBar, "stopp").isVisible();
}

void MainWindow::EnableForMode(bool running)
{
    for (const char *name : {"file", "Edit", "helpp"})
        MenuItem(*m_menuBar, name).setEnabled(!running);
    MenuItem(*m_menuBar, "runs").setVisible(!running);
    MenuItem(*m_menuBar, "stopp").setVisible(running);
    m_toolBar->SetRunMode(running);
    m_logo->SetAnimated(!running);
}

void MainWindow::UpdateCaption()
{
    const QString file =
        m_project.Path().isEmpty() ? QString() : FileTitleOf(m_project.Path()) + " - ";
    setWindowTitle(file + ProductName + (InRunMode() ? " [run]" : " [design]"));
}

} // namespace vantrell
