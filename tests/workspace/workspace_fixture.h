#pragma once

#include "core/project.h"
#include "platform/desktop/printer.h"
#include "support/controls.h"
#include "support/modal_answers.h"
#include "support/printers.h"
#include "support/scratch_folder.h"
#include "workspace/board.h"
#include "workspace/workspace.h"

#include <gtest/gtest.h>

namespace vantrell {

/// A started workspace with a program folder of its own. Points are twips.
class WorkspaceFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    MainWindow &Main() { return m_workspace.Main(); }
    Canvas &DesignCanvas() { return m_workspace.DesignCanvas(); }
    Board &DesignBoard() { return Find<Board>(DesignCanvas(), "FXBack"); }
    NumberRecord &Number(int number) { return m_project.Table().Numbers[number]; }
    QString Panel(int index);

    /// Adds a number and leaves the project modified.
    void Add(const QString &file, QPoint position = {}, QSize size = {0, 0});

    /// Starts a show that shows nothing.
    void EnterRunMode() { m_workspace.ShowPlayer().RunNumbers(0, 0); }

    void Hover(QPoint point);
    void Click(QPoint point, Qt::MouseButton button = Qt::LeftButton);

    /// Chooses an entry in the menu of the icon at a point.
    void Choose(QPoint point, const QString &entry);

    /// The captions of the open popup menu, which is then closed.
    static QStringList TakePopup();

    void ExpectSaveQuestion(QMessageBox::StandardButton answer);
    void ExpectExitQuestion(std::optional<QMessageBox::StandardButton> answer = {});

    ScratchFolder m_folder;
    ModalAnswers m_answers;
    Project m_project;
    MacroValues m_values{};
    Printer m_printer{m_folder.Path("printed.pdf")};
    Workspace m_workspace{m_project, m_values, m_printer, m_folder.Path("program files")};

private:
    QString m_startFolder;
};

} // namespace vantrell
