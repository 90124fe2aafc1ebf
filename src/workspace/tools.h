#pragma once

#include "editing/sheet/copied_settings.h"
#include "wizards/quick_numbering.h"
#include "workspace/click_mode.h"

#include <QDialog>
#include <QPointer>

#include <memory>

namespace vantrell {

/// Opens the wizards and the editors of numbers, and keeps what they remember between two uses.
/// One of them may be open at a time, and the design windows are locked meanwhile.
class Tools : public QObject
{
    Q_OBJECT

public:
    Tools(Project &project, QWidget &mainWindow, QWidget &canvas);
    ~Tools() override;

    /// Starts the wizard of a click mode. The position is twips.
    void MakeNumberAt(QPoint position, ClickMode mode);
    void OpenPropertyEditor(int number);
    void OpenNumberListEditor();
    void OpenBundlingWizard();

private:
    bool RefuseEmptyProject() const;
    void Open(std::unique_ptr<QDialog> tool);
    void Lock(bool locked);
    void Finish();

    Project &m_project;
    QWidget &m_mainWindow;
    QWidget &m_canvas;
    QString m_wizardFolder;
    QuickNumbering m_quickNumbering;
    CopiedSettings m_copiedSettings;
    QPointer<QDialog> m_tool;
};

} // namespace vantrell
