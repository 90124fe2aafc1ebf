#pragma once

#include "wizards/number_settings.h"
#include "wizards/numbering/link_choosers.h"

#include <QTabWidget>

namespace vantrell {

class AppearancePage;

/// Step 2 of the Numbering Wizard: the appearance page of a draft number, and a preview that
/// follows what is edited there.
class AppearanceStep : public QTabWidget
{
    Q_OBJECT

public:
    AppearanceStep(const Project &project, QPoint position);

    PreviewPane &Preview() const { return *m_preview; }

    /// Starts a draft of a link whose preview is ready.
    void Enter(const Link &link);
    void FocusFirstControl();
    /// Ends the preview. The next draft takes over the rectangle, and a movie's other settings.
    void Leave();

    /// The number as the page has it now. Throws Failure for a field that cannot be stored.
    NumberSettings Settings() const;
    /// What the file of pasted content is to hold.
    QByteArray PastedBytes() const;

signals:
    void FinishRequested();

private:
    NumberSettings DraftFor(const Link &link) const;
    void FollowEdits();
    void SetSize(QSize size);
    void Resize();
    void SaveText();

    const Project &m_project;
    AppearancePage *m_page;
    PreviewPane *m_preview;
    NumberSettings m_draft;
    std::optional<NumberRecord> m_lastMovie;
};

} // namespace vantrell
