#include "editing/sheet/appearance_sheet.h"

#include "core/art.h"
#include "core/error_box.h"
#include "core/file_search.h"
#include "core/project.h"
#include "core/pseudo_files.h"
#include "editing/question_box.h"
#include "editing/sheet/copied_settings.h"
#include "editing/sheet/number_chooser.h"
#include "platform/desktop/controls.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/windows.h"
#include "platform/richtext/rich_text_box.h"
#include "wizards/appearance/appearance_page.h"
#include "wizards/size_editor/size_editor.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <utility>

namespace vantrell {

namespace {

constexpr QSize ClientSize(10950, 6300);
constexpr int ChooserWidth = 190;

void MarkEmptyPathsDeleted(NumberTable &table)
{
    for (int number = 1; number <= table.NumberCount; ++number) {
        if (table.Numbers[number].File.isEmpty())
            table.Numbers[number].File = DeletedFile;
    }
}

} // namespace

AppearanceSheet::AppearanceSheet(Project &project, CopiedSettings &copied, int number)
    : m_project(project), m_copied(copied), m_chooser(MakeNamed<NumberChooser>("ListView1")),
      m_page(new AppearancePage(AppearanceHost::Sheet))
{
    setObjectName("proper");
    setWindowTitle("Number Apperance");

    m_chooser->setFixedWidth(ChooserWidth);
    auto *grid = new QGridLayout(this);
    grid->addLayout(MakeToolRow(), 0, 0, 1, 2);
    grid->addWidget(m_chooser, 1, 0);
    grid->addWidget(m_page, 1, 1);
    grid->addWidget(MakeButton("Command1", "OK", [this] { accept(); }), 2, 1, Qt::AlignRight);
    FixClientSize(*this, ClientSize);
    CenterOnScreen(*this);

    MarkEmptyPathsDeleted(project.Table());
    m_chooser->ShowNumbers(project.Table(), number);
    Load(number);
    m_chooser->setFocus();
    ConnectControls();
}

void AppearanceSheet::done(int result)
{
    SaveAppearance();
    m_project.MarkChanged();
    QDialog::done(result);
}

QLayout *AppearanceSheet::MakeToolRow()
{
    constexpr int ToolGap = 12;
    const std::pair<QToolButton *, QString> tools[] = {
        {MakeArtButton("SS1", "actions/copy", "Copy", [this] { Copy(); }), "Copy settings"},
        {MakeArtButton("SS2", "actions/paste", "Paste", [this] { Paste(); }), "Paste settings"},
        {MakeArtButton("SS4", "actions/change_path", "Change file path", [this] { ChangePath(); }),
         "Change file path"},
    };

    auto *row = new QHBoxLayout;
    for (int index = 0; const auto &[button, caption] : tools) {
        row->addWidget(button);
        row->addWidget(MakeLabel(IndexedName("Label2", index++), caption));
        row->addSpacing(ToolGap);
    }
    row->addStretch();
    return row;
}

void AppearanceSheet::ConnectControls()
{
    connect(m_chooser, &NumberChooser::NumberChosen, this, [this](int number) {
        SaveAppearance();
        Load(number);
    });
    const AppearanceEvents *events = m_page->Events();
    connect(events, &AppearanceEvents::ResizeRequested, this, &AppearanceSheet::Resize);
    connect(events, &AppearanceEvents::SaveTextRequested, this, &AppearanceSheet::SaveText);
    connect(events, &AppearanceEvents::EnterPressed, this, &QDialog::accept);
}

NumberRecord &AppearanceSheet::ShownRecord() const
{
    return m_project.Table().Numbers[m_loadedNumber];
}

NumberSettings AppearanceSheet::ShownSettings() const
{
    return {ShownRecord(), m_project.Table().TextPageOf(m_loadedNumber)};
}

NumberSettings AppearanceSheet::EditedSettings() const
{
    NumberSettings settings = ShownSettings();
    m_page->Store(settings);
    return settings;
}

void AppearanceSheet::Load(int number)
{
    m_loadedNumber = number;
    m_loadedKind = ShownRecord().Kind();
    m_page->Load(ShownSettings());
    CaptionFrame();
    if (m_loadedKind == FileKind::Text)
        LoadText();
}

void AppearanceSheet::CaptionFrame()
{
    m_page->SetCaption(QString::number(m_loadedNumber) + ' ' + ShownRecord().File);
}

void AppearanceSheet::LoadText()
{
    const QString path = ResolveFile(ShownRecord().File);
    const bool read =
        !path.isEmpty() && SkipOnFailure([&] { m_page->TextEditor().LoadPlainText(path); });
    m_unreadFile = read ? QString() : ShownRecord().File;
}

void AppearanceSheet::SaveAppearance()
{
    const NumberSettings settings = EditedSettings();
    ShownRecord() = settings.Number;
    m_project.Table().TextPageOf(m_loadedNumber) = settings.TextPage;
}

void AppearanceSheet::Copy()
{
    m_copied.Keep(m_loadedKind, EditedSettings());
    ShowMessage("Copied the all value. ", MessageStyle::Information, "Information");
}

void AppearanceSheet::Paste()
{
    if (const auto copied = m_copied.Of(m_loadedKind)) {
        m_page->Paste(*copied);
    } else {
        ShowMessage(QString("Current number %1: No copied the value.").arg(m_loadedNumber),
                    MessageStyle::Exclamation, "Information");
    }
}

void AppearanceSheet::ChangePath()
{
    SaveAppearance();
    if (!ChangeFilePath(m_project, m_loadedNumber))
        return;
    // The frame keeps what it shows, a typed text included, which the Save button then writes to
    // the new path. A frame of another kind would store the wrong fields: that kind's own comes up.
    if (ShownRecord().Kind() != m_loadedKind) {
        Load(m_loadedNumber);
        return;
    }
    m_page->ShowPath(ShownSettings());
    CaptionFrame();
}

void AppearanceSheet::Resize()
{
    SaveAppearance();
    const NumberRecord record = ShownRecord();
    const auto rectangle = AskRectangle(record.Rectangle(), record.File, m_project.CanvasSize(),
                                        m_project.CanvasInnerSize());
    if (rectangle) {
        ShownRecord().SetRectangle(*rectangle);
        Load(m_loadedNumber);
    }
}

void AppearanceSheet::SaveText()
{
    const QString path = ResolveFile(ShownRecord().File);
    // A file that could not be read must not be replaced by the empty editor. Another path that
    // the number was given since is meant for what the editor holds.
    if (path.isEmpty() || ShownRecord().File == m_unreadFile)
        ShowMessage("Can't find file.", MessageStyle::Exclamation, "Problem  !");
    else
        ReportOnFailure([&] { m_page->TextEditor().SavePlainText(path); });
}

} // namespace vantrell
