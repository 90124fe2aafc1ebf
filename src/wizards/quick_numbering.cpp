#include "wizards/quick_numbering.h"

#include "core/project.h"
#include "platform/desktop/file_dialogs.h"
#include "platform/desktop/message_box.h"
#include "wizards/media_filter.h"
#include "wizards/number_appender.h"
#include "wizards/number_defaults.h"

namespace vantrell {

QuickNumbering::QuickNumbering(Project &project) : m_project(project) {}

void QuickNumbering::MakeNumberAt(QPoint position)
{
    const auto path = AskFileToOpen(MediaFilter(), m_lastPath, "Quick Numbering Wizard");
    if (!path)
        return;
    m_lastPath = *path;
    const auto settings = QuickDefaults(*path, position, m_project.CanvasSize());
    if (!settings) {
        ShowMessage("Quick Numbering Wizard does not Support this format.",
                    MessageStyle::Exclamation, "Sorry.");
        return;
    }

    // The table is looked at only now, since events ran while a picture was measured.
    NumberAppender appender(m_project.Table());
    const auto full = NumberRefusal(m_project.Table());
    if (const auto refusal = full ? full : appender.PageRefusal(*path)) {
        refusal->Show();
        return;
    }
    appender.Append(*settings);
    m_project.MarkChanged();
}

} // namespace vantrell
