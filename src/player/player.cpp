#include "player/player.h"

#include "core/error_box.h"
#include "core/project.h"
#include "core/project_commands.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/printer.h"
#include "platform/desktop/twips.h"
#include "platform/desktop/windows.h"
#include "player/show.h"

#include <QApplication>
#include <QClipboard>

#include <utility>

namespace vantrell {

namespace {

QImage PictureOf(QWidget &window)
{
    QImage picture = window.grab().toImage();
    if (picture.isNull())
        throw Failure("The show screen has no picture.");
    return picture;
}

} // namespace

Player::Player(Project &project, MacroValues &values, Printer &printer)
    : m_project(project), m_values(values), m_printer(printer)
{
    connect(&m_window, &RunWindow::StopRequested, this, &Player::EndRun);
    connect(&m_backdrop, &RunWindow::StopRequested, this, &Player::EndRun);
    connect(&m_backdrop, &RunWindow::RightClicked, this, &Player::BackdropRightClicked);
    connect(&m_doubleEscape, &DoubleEscape::Pressed, this, &Player::EndRun);
    connect(&project, &Project::WasReset, this, [this] { m_values = {}; });
}

Player::~Player() = default;

void Player::RunShow()
{
    if (m_project.Table().NumberCount == 0) {
        ShowMessage("No contents to Run.", MessageStyle::Exclamation, "Information");
        return;
    }
    if (auto script = PrepareScript(m_project.Table().StartupMacro)) {
        emit ScriptAccepted();
        EnterRunMode()->RunMacro(std::move(*script));
    }
}

void Player::RunNumbers(int from, int to)
{
    EnterRunMode()->RunNumbers(from, to);
}

void Player::EndRun()
{
    if (!m_show)
        return;
    std::exchange(m_show, nullptr)->End();
    m_values = {};
    qApp->removeEventFilter(&m_doubleEscape);
    m_window.hide();
    m_backdrop.hide();
    emit RunModeEnded();
}

void Player::Pause()
{
    if (m_show)
        m_show->Pause();
}

void Player::Print()
{
    if (m_show)
        ReportOnFailure([this] { m_printer.PrintPicture(PictureOf(m_window)); },
                        m_show->ShowToken());
}

void Player::Capture()
{
    if (!m_show)
        return;
    const std::stop_token stop = m_show->ShowToken();
    if (ReportOnFailure([this] { QApplication::clipboard()->setImage(PictureOf(m_window)); },
                        stop)) {
        ShowMessage("Screen captured.\r\nPlease, select the copied picture from Numbering Wizard.",
                    MessageStyle::Information, "Information", stop);
    }
}

std::shared_ptr<Show> Player::EnterRunMode()
{
    ReplaceShow();
    std::shared_ptr<Show> show = m_show;
    qApp->installEventFilter(&m_doubleEscape);
    LeaveBlackToDesktop(m_backdrop);
    m_backdrop.showFullScreen();
    PlaceWindow();
    SetOwner(m_window, &m_backdrop);
    m_window.show();
    m_window.activateWindow();
    emit RunModeEntered();
    return show;
}

void Player::ReplaceShow()
{
    if (m_show)
        m_show->End();
    m_show = std::make_shared<Show>(m_project, m_values, m_window, m_announcing);
    connect(m_show.get(), &Show::NumberReached, this, &Player::NumberReached);
    connect(m_show.get(), &Show::EndRequested, this, &Player::EndRun);
    connect(m_show.get(), &Show::SwitchRequested, this, &Player::SwitchProject);
}

void Player::PlaceWindow()
{
    m_window.setGeometry(ToPixels(CenteredOnScreen(m_project.CanvasSize())));
}

// The new show waits until the old one's calls have all returned, so that projects can run one
// another for ever.
void Player::SwitchProject(const QString &path)
{
    const std::shared_ptr<Show> ended = m_show;
    ReplaceShow();
    const auto goOn = [this, path, stop = m_show->ShowToken()] {
        if (!stop.stop_requested())
            RunProjectFile(path);
    };
    connect(ended.get(), &QObject::destroyed, this, goOn, Qt::QueuedConnection);
}

void Player::RunProjectFile(const QString &path)
{
    const std::shared_ptr<Show> show = m_show;
    ReadProject(m_project, path);
    PlaceWindow();
    if (auto script = PrepareScript(m_project.Table().StartupMacro))
        show->RunMacro(std::move(*script));
    else
        EndRun();
}

} // namespace vantrell
