#pragma once

#include "wizards/number_settings.h"

#include <QDialog>

namespace vantrell {

class AppearancePage;
class CopiedSettings;
class NumberChooser;
class Project;

/// The window that edits the settings of existing numbers, one at a time. The shown number is
/// saved before anything else reads or replaces it, and however the window is closed.
class AppearanceSheet : public QDialog
{
    Q_OBJECT

public:
    /// `number` is shown first, and must exist.
    AppearanceSheet(Project &project, CopiedSettings &copied, int number);

    void done(int result) override;

private:
    QLayout *MakeToolRow();
    void ConnectControls();

    NumberRecord &ShownRecord() const;
    /// The shown number as the table holds it.
    NumberSettings ShownSettings() const;
    /// The shown number with the edits that the frame holds.
    NumberSettings EditedSettings() const;
    void Load(int number);
    void CaptionFrame();
    void LoadText();
    void SaveAppearance();

    void Copy();
    void Paste();
    void ChangePath();
    void Resize();
    void SaveText();

    Project &m_project;
    CopiedSettings &m_copied;
    NumberChooser *m_chooser;
    AppearancePage *m_page;
    int m_loadedNumber = 0;
    /// That of the shown frame, even after a save has given the number a file of another kind.
    FileKind m_loadedKind = FileKind::Unknown;
    /// The path of the shown text whose file could not be read into the editor; empty when it was.
    QString m_unreadFile;
};

} // namespace vantrell
