#include "player/end_action.h"

#include "script/interpreter.h"

namespace vantrell {

void EndAction::Set(const QString &list, bool repeats)
{
    m_list = list;
    m_repeats = repeats;
    m_running.reset();
}

void EndAction::Trigger()
{
    if (m_list.isEmpty() || (m_repeats && !m_running.expired()))
        return;
    const auto list = std::make_shared<const QString>(m_list);
    m_running = list;
    m_context.Post([this, list] { m_context.Runner.RunList(*list); });
}

} // namespace vantrell
