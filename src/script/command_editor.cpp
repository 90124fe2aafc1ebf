#include "script/command_editor.h"

#include "core/art.h"
#include "core/error_box.h"
#include "core/project.h"
#include "platform/desktop/controls.h"
#include "platform/desktop/file_dialogs.h"
#include "platform/desktop/files.h"
#include "platform/desktop/menus.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/printer.h"
#include "platform/desktop/twips.h"
#include "platform/desktop/windows.h"
#include "script/command_text_edit.h"
#include "script/list_window.h"
#include "script/preview.h"
#include "script/template_list.h"

#include <QBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

#include <utility>

namespace vantrell {

namespace {

constexpr QSize ClientSize{5760, 4605};
constexpr qsizetype LongestImport = 50000;

struct Template
{
    const char *Entry;
    const char *Text;
};

constexpr Template Templates[] = {
    {"RUN", "Run 1-5,7\n"},
    {"HIDE", "Hide 1\n"},
    {"DELAY", "Delay 1\n"},
    {"LOOP", "StartLoop 10\nEndLoop\n"},
    {"IF THEN ELSE", "IF VALUE1=5 THEN command ELSE command\n"},
    {"GO", "Go 1\n"},
    {"FRONT BACK", "Front 1\nBack 1\n"},
    {"END", "End\n"},
};

MenuRow EditMenuOf(CommandTextEdit *editor)
{
    const auto removeSelection = [editor] { editor->textCursor().removeSelectedText(); };
    return Submenu("itemedit", "&Edit",
                   {
                       {"undoitem", "Undo", [editor] { editor->undo(); }, {"Ctrl+Z"}},
                       Separator("dasi9"),
                       {"cutitem", "Cut", [editor] { editor->cut(); }, {"Ctrl+X"}},
                       {"copyitem", "Copy", [editor] { editor->copy(); }, {"Ctrl+C"}},
                       {"pasteitem", "Paste", [editor] { editor->paste(); }, {"Ctrl+V"}},
                       {"clearitem", "Delete", removeSelection, {"Del"}},
                       {"allitem", "Select all", [editor] { editor->selectAll(); }},
                   });
}

} // namespace

CommandEditor::CommandEditor(Project &project, MacroValues &values, Printer &printer)
    : m_project(project), m_values(values), m_printer(printer),
      m_editor(MakeNamed<CommandTextEdit>("Text1"))
{
    setObjectName("Macro");
    setWindowTitle("Command");

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setMenuBar(MakeMenuBar());
    layout->addWidget(MakeClientArea());
    FixFrame(*this, ClientSize + QSize(0, ToTwips(layout->menuBar()->sizeHint().height())));

    m_editor->SetText(project.Table().StartupMacro);
    m_editor->ColorMacroText();
    m_textAtStart = m_editor->Text();
}

void CommandEditor::accept()
{
    if (m_editor->Text() != m_textAtStart) {
        m_project.Table().StartupMacro = m_editor->Text();
        m_project.MarkChanged();
    }
    QDialog::accept();
}

QMenuBar *CommandEditor::MakeMenuBar()
{
    const std::vector<MenuRow> file{
        {"filenew", "New", [this] { StartNew(); }, {"Ctrl+N"}},
        {"fie2", "Open", [this] { OpenTextFile(); }, {"Ctrl+O"}},
        Separator("file3"),
        {"Print_run", "Print", [this] { Print(); }},
    };
    const std::vector<MenuRow> special{
        {"run_color", "&ColorWord", [this] { m_editor->ColorMacroText(); }},
        {"run_false", "&Preview", [this] { Preview(); }},
    };
    const std::vector<MenuRow> help{
        {"help1", "Help", [this] { emit HelpRequested("help/macro.hpt"); }, {"F1"}},
        Separator("help3"),
        {"help2", "About ...", [this] { emit AboutRequested("Tarnwick Command 98"); }},
    };

    auto *menus = new QMenuBar;
    AddMenuRows(*menus, {Submenu("file1", "&File", file), EditMenuOf(m_editor),
                         Submenu("run_main", "&Special", special), Submenu("help", "&Help", help)});
    connect(MenuItem(*menus, "itemedit").menu(), &QMenu::aboutToShow, this,
            [this, menus] { EnableEditItems(*menus); });
    return menus;
}

// The controls have fixed places, in twips from the top left corner below the menus.
QWidget *CommandEditor::MakeClientArea()
{
    auto *area = new QWidget;
    area->setFixedSize(ToPixels(ClientSize));
    PlaceControl(*area, MakeArtButton("SS1", "actions/new", "New", [this] { StartNew(); }),
                 {270, 120, 320, 320});
    PlaceControl(*area, MakeArtButton("SS2", "actions/open", "Open", [this] { OpenTextFile(); }),
                 {600, 120, 320, 320});
    PlaceControl(*area, MakeArtButton("SS4", "actions/print", "Print", [this] { Print(); }),
                 {1230, 120, 320, 320});
    PlaceControl(*area,
                 MakeArtButton("SSCommand4", "actions/color_word", "Color Word",
                               [this] { m_editor->ColorMacroText(); }),
                 {1950, 120, 320, 320});
    PlaceControl(*area,
                 MakeArtButton("SSCommand2", "actions/preview", "Preview", [this] { Preview(); }),
                 {2310, 120, 320, 320});
    QComboBox *templates = MakeTemplateList();
    PlaceControl(*area, templates, {3510, 120, 2025, ToTwips(templates->sizeHint().height())});
    PlaceControl(*area, m_editor, {120, 540, 5445, 3435});
    PlaceControl(*area, MakeButton("SSCommand1", "OK", [this] { accept(); }),
                 {840, 4110, 1500, 340});
    PlaceControl(*area, MakeButton("SSCommand3", "Cancel", [this] { reject(); }),
                 {3510, 4110, 1500, 340});
    return area;
}

QComboBox *CommandEditor::MakeTemplateList()
{
    auto *list = MakeNamed<TemplateList>("Combo1", "Command");
    list->setFont(QFont("Arial", 9));
    for (const Template &row : Templates)
        list->addItem(row.Entry);
    connect(list, &QComboBox::activated, this, [this](int index) {
        m_editor->insertPlainText(Templates[index].Text);
        m_editor->ColorMacroText();
    });
    return list;
}

void CommandEditor::EnableEditItems(const QMenuBar &menus)
{
    MenuItem(menus, "undoitem").setEnabled(m_editor->document()->isUndoAvailable());
    MenuItem(menus, "pasteitem").setEnabled(m_editor->canPaste());
    for (const char *name : {"cutitem", "copyitem", "clearitem"})
        MenuItem(menus, name).setEnabled(m_editor->textCursor().hasSelection());
}

void CommandEditor::StartNew()
{
    if (ShowMessage("Create new ?", MessageStyle::QuestionYesNo, "Question ") != QMessageBox::Yes)
        return;
    m_editor->clear();
    m_lastFile.clear();
}

void CommandEditor::OpenTextFile()
{
    const auto path = AskFileToOpen("Txt Text file|*.txt", m_lastFile);
    if (!path)
        return;
    m_lastFile = *path;
    ReportOnFailure([&] { m_editor->SetText(ReadTextFile(*path).left(LongestImport)); });
}

void CommandEditor::Print()
{
    ReportOnFailure([this] { m_printer.PrintLines(m_editor->Text().split(CrLf)); });
}

void CommandEditor::done(int result)
{
    // A preview that is still going on belongs to the window that the user has closed.
    m_preview.request_stop();
    QDialog::done(result);
}

void CommandEditor::Preview()
{
    // Events run during a preview, and a second one would only change the variables under it.
    if (m_preview.stop_possible())
        return;
    if (m_editor->document()->isEmpty()) {
        ShowMessage("No command for preview.", MessageStyle::Exclamation, "Information");
        return;
    }
    if (const auto script = PrepareScript(m_editor->Text())) {
        setCursor(Qt::WaitCursor);
        m_preview = std::stop_source();
        const QStringList lines =
            PreviewScript(*script, m_values, LongestPreview, m_preview.get_token());
        const bool closed =
            std::exchange(m_preview, std::stop_source(std::nostopstate)).stop_requested();
        if (!closed)
            ShowList(lines, m_values, m_printer);
        unsetCursor();
    }
}

} // namespace vantrell
