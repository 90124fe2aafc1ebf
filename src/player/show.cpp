#include "player/show.h"

#include "core/file_search.h"
#include "core/project.h"
#include "core/project_commands.h"
#include "platform/desktop/failure.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/programs.h"
#include "platform/desktop/waiting.h"
#include "player/show_boxes.h"

#include <utility>

namespace vantrell {

Show::Show(Project &project, MacroValues &values, QWidget &window, const bool &announcing)
    : m_announcing(announcing),
      m_interpreter(*this, values), m_context{project,
                                              values,
                                              m_interpreter,
                                              window,
                                              m_stop.get_token(),
                                              std::bind_front(&Show::Post, this)},
      m_engine(m_context)
{
    connect(&m_engine, &ShowEngine::NumberReached, this, &Show::NumberReached);
    connect(&m_engine, &ShowEngine::EndRequested, this, &Show::EndRequested);
}

void Show::RunMacro(Script script)
{
    Enter([&] {
        // Most scripts begin with the first number, as a new project's does.
        m_engine.Begin(1);
        m_interpreter.RunMacro(std::move(script));
    });
}

void Show::RunNumbers(int from, int to)
{
    Enter([&] {
        m_engine.Begin(from);
        m_interpreter.RunNumbers(from, to);
    });
}

void Show::Pause()
{
    Enter([this] { WaitForClick(std::nullopt, m_context.Stop, [this] { emit EndRequested(); }); });
}

void Show::End()
{
    m_stop.request_stop();
    m_engine.ShutDown();
}

int Show::NumberCount() const
{
    return m_context.OpenProject.Table().NumberCount;
}

void Show::Wait(double seconds)
{
    Sleep(std::chrono::duration<double>(seconds), m_context.Stop);
}

void Show::AnnounceItem(const QString &item)
{
    if (m_announcing)
        ShowMessage("Run : " + item, MessageStyle::Information, "Information", m_context.Stop);
}

void Show::RunFile(const QString &item)
{
    const FileSearch search = m_context.Search();
    const bool isProject = item.contains(".shw", Qt::CaseInsensitive);
    QString stored = item;
    const QString path = isProject && !item.contains('/') ? search.SearchMissingFile(item)
                                                          : ResolveFile(stored, &search);
    if (path.isEmpty() || m_context.IsOver())
        return;
    if (isProject)
        OfferSwitch(path);
    else
        SkipOnFailure([&path] { OpenDocument(path); });
}

void Show::Enter(const std::function<void()> &step)
{
    const std::shared_ptr<Show> share = shared_from_this();
    if (!m_context.IsOver())
        step();
}

void Show::Post(std::function<void()> step)
{
    QMetaObject::invokeMethod(
        this, [this, posted = std::move(step)] { Enter(posted); }, Qt::QueuedConnection);
}

void Show::OfferSwitch(const QString &path)
{
    const bool mayLeave =
        OfferToSave(m_context.OpenProject, "Save current working changes ?", m_context.Stop);
    if (mayLeave && !m_context.IsOver())
        emit SwitchRequested(path);
}

} // namespace vantrell
