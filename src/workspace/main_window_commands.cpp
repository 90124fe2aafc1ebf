#include "workspace/main_window.h"

#include "platform/desktop/controls.h"

#include <QMenuBar>

// The tables of the main window's menus and tool bar.
namespace vantrell {

std::function<void()> MainWindow::Sends(void (MainWindow::*signal)())
{
    return [this, signal] { emit(this->*signal)(); };
}

std::vector<MenuRow> MainWindow::FileRows()
{
    return {
        {"file11", "&New", Sends(&MainWindow::NewRequested), {"Ctrl+N"}},
        {"file1", "&Open", Sends(&MainWindow::OpenRequested), {"Ctrl+O"}},
        Separator("dasi12"),
        {"file3", "&Save", Sends(&MainWindow::SaveRequested), {"Ctrl+S"}},
        {"file5", "Save &as", Sends(&MainWindow::SaveAsRequested)},
        Separator("dasi1"),
        {"file4", "&Bundle", Sends(&MainWindow::BundleRequested), {"Ctrl+B"}},
        Separator("dasi14"),
        {"file2", "E&xit", Sends(&MainWindow::ExitRequested)},
    };
}

std::vector<MenuRow> MainWindow::EditRows()
{
    return {
        {"sche2", "&Appearance", Sends(&MainWindow::AppearanceRequested), {"F2"}},
        {"sche6", "&Editing", Sends(&MainWindow::NumberEditRequested), {"F3"}},
        Separator("dasi19"),
        {"sche1", "&Flow chart", Sends(&MainWindow::FlowChartRequested)},
        Hidden({"sche4", "Form Wizard", {}, {"F5"}}),
    };
}

std::vector<MenuRow> MainWindow::RunRows()
{
    const auto sibling = [this](int index, const QString &title, int number) {
        return MenuRow{IndexedName("Shell_Run", index), title,
                       [this, title, number] { emit SiblingRequested(title, number); },
                       QString("Ctrl+F%1").arg(number + 1)};
    };
    const auto run = Sends(&MainWindow::RunRequested);
    return {
        Submenu(
            "runs1", "&Run",
            {{"runs1with", "With Toolbox", run}, {"runs1without", "Without Toolbox (Esc)", run}}),
        {"runs2", "&Partial Run", Sends(&MainWindow::PartialRunRequested)},
        Separator("dasi4"),
        {"sche3", "&Command", Sends(&MainWindow::CommandEditorRequested)},
        Separator("dasi10"),
        sibling(0, "Vantrell", 0),
        sibling(1, "Vantrell Player", 1),
        sibling(2, "Hypertext", 2),
        Separator("Shell_Run(3)"),
        sibling(4, "Paintwright", 3),
        sibling(5, "Tablewright", 4),
        sibling(6, "Tunewright", 5),
        sibling(7, "Textwright", 6),
    };
}

std::vector<MenuRow> MainWindow::HelpRows()
{
    return {
        {"helpp1", "&Help", Sends(&MainWindow::HelpRequested), {"F1"}},
        Separator("dasi8"),
        {"helpp3", "&About", Sends(&MainWindow::AboutRequested), {"Ctrl+A"}},
    };
}

std::vector<MenuRow> MainWindow::RunModeRows()
{
    return {
        {"stopp2", "Stop           (Esc)", Sends(&MainWindow::StopRequested)},
        {"stopp1", "Pause", Sends(&MainWindow::PauseRequested)},
        Separator("dasi27"),
        {"stopp4", "Capture", Sends(&MainWindow::CaptureRequested)},
        {"stopp3", "Print", Sends(&MainWindow::PrintRequested)},
    };
}

QMenuBar *MainWindow::MakeMenuBar()
{
    auto *bar = new QMenuBar(this);
    AddMenuRows(*bar, {
                          Submenu("file", "&File", FileRows()),
                          Submenu("Edit", "&Edit", EditRows()),
                          Submenu("runs", "&Run", RunRows()),
                          Submenu("helpp", "&Help", HelpRows()),
                          Submenu("stopp", "&Menu", RunModeRows()),
                      });
    MenuItem(*bar, "Shell_Run(0)").setEnabled(false);

    MakeCheckedChoice({&MenuItem(*bar, "runs1with"), &MenuItem(*bar, "runs1without")});
    return bar;
}

std::vector<std::vector<ToolRow>> MainWindow::ToolRows()
{
    using enum ToolUse;
    const auto chooses = [this](ClickMode mode) {
        return [this, mode] { emit ClickModeChosen(mode); };
    };
    return {
        {{"open", "Open", "Tarnwick file open", "open", Design, Sends(&MainWindow::OpenRequested)},
         {"save", "Save", "Tarnwick file save", "save", Always, Sends(&MainWindow::SaveRequested)}},
        {{"apperance", "App..", "Number Apperance", "appearance", Design,
          Sends(&MainWindow::AppearanceRequested)},
         {"edit", "Edit", "Number Edit", "edit", Design, Sends(&MainWindow::NumberEditRequested)}},
        {{"run", "Run", "Run", "run", Design, Sends(&MainWindow::RunRequested)},
         {"pause", "Pause", "Pause", "pause", Run, Sends(&MainWindow::PauseRequested)},
         {"stop", "Stop", "Stop (Esc)", "stop", Run, Sends(&MainWindow::StopRequested)},
         {"command", "Com..", "Command", "command", Design,
          Sends(&MainWindow::CommandEditorRequested)}},
        {{"number", "Num..", "File Numbring Wizard", "number", Choice,
          chooses(ClickMode::Numbering)},
         {"quick", "Quick", "Quick File Numbering Wizard", "quick", Choice,
          chooses(ClickMode::QuickNumbering)},
         {"folder", "Folder", "Quick Folder Numbering Wizard", "folder", Choice,
          chooses(ClickMode::FolderNumbering)},
         {"move", "Move", "Move", "move", Choice, chooses(ClickMode::Move)}},
    };
}

} // namespace vantrell
