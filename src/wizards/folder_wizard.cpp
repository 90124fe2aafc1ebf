#include "wizards/folder_wizard.h"

#include "core/progress_dial.h"
#include "core/project.h"
#include "platform/desktop/controls.h"
#include "platform/desktop/file_dialogs.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/paths.h"
#include "platform/desktop/twips.h"
#include "platform/desktop/windows.h"
#include "wizards/controls/folder_chooser.h"
#include "wizards/media_filter.h"
#include "wizards/number_appender.h"
#include "wizards/number_defaults.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>

namespace vantrell {

namespace {

constexpr QSize ClientSize(5985, 4605);

/// The numbers that one press of OK makes.
class Batch
{
public:
    Batch(Project &project, QPoint position, NumberAppender::Pages pages)
        : m_project(project), m_position(position), m_appender(project.Table(), pages)
    {}

    /// Numbers a file or tells the user why not. False when the table is full.
    bool Add(const QString &path);

private:
    Project &m_project;
    QPoint m_position;
    NumberAppender m_appender;
    QStringList m_shownRefusals;
};

bool Batch::Add(const QString &path)
{
    const auto settings = QuickDefaults(path, m_position, m_project.CanvasSize());
    if (!settings) {
        ShowMessage("Folder Numbering Wizard does not Support this format.\r\n" + path,
                    MessageStyle::Exclamation, "Sorry.");
        return true;
    }
    if (const auto full = NumberRefusal(m_project.Table())) {
        full->Show();
        return false;
    }
    const auto refusal = m_appender.PageRefusal(path);
    if (!refusal) {
        m_appender.Append(*settings);
    } else if (!m_shownRefusals.contains(refusal->Text)) {
        m_shownRefusals.append(refusal->Text);
        refusal->Show();
    }
    return true;
}

} // namespace

FolderWizard::FolderWizard(Project &project, QPoint position)
    : m_project(project), m_position(position), m_chooser(new FolderChooser("Drive1", "Dir1")),
      m_patternBox(MakeNamed<QComboBox>("Combo1")), m_files(MakeNamed<QListWidget>("File1")),
      m_samePage(MakeNamed<QCheckBox>("Check1", "Same show page")),
      m_fileCount(MakeLabel("Panels(1)", {}))
{
    setObjectName("FrmDir");
    setWindowTitle("Directory Numbering Wizard");
    OmitMinimiseAndMaximise(*this);
    SetUpPatternBox();
    m_files->setSelectionMode(QAbstractItemView::NoSelection);
    connect(m_chooser, &FolderChooser::FolderChanged, this, &FolderWizard::ListFiles);
    ListFiles();
    // The count shows only once the user has chosen a folder or a pattern.
    m_fileCount->setText("0 Files selected.");

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addLayout(MakeControls(), 1);
    layout->addWidget(MakeStatusBar());
    setGeometry(ToPixels(CenteredOnScreen(ClientSize)));
}

void FolderWizard::SetUpPatternBox()
{
    m_patternBox->setEditable(true);
    m_patternBox->setInsertPolicy(QComboBox::NoInsert);
    m_patternBox->setCompleter(nullptr);
    m_patternBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_patternBox->addItems(
        {m_pattern, "*.txt", "*.rtf", "*.hpt", MoviePatterns, ImagePatterns, MusicPatterns});
    connect(m_patternBox, &QComboBox::activated, this, &FolderWizard::TakePattern);
    connect(m_patternBox->lineEdit(), &QLineEdit::returnPressed, this, &FolderWizard::TakePattern);
}

QLayout *FolderWizard::MakeControls()
{
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_samePage, 1);
    buttons->addWidget(MakeButton("SSCommand1", "OK", [this] { Finish(); }));
    buttons->addWidget(MakeButton("SSCommand3", "Cancel", [this] { reject(); }));

    auto *grid = new QGridLayout;
    grid->setContentsMargins(9, 9, 9, 6);
    grid->setSpacing(6);
    grid->addWidget(m_chooser, 0, 0, 2, 1);
    grid->addWidget(m_patternBox, 0, 1);
    grid->addWidget(m_files, 1, 1);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return grid;
}

QWidget *FolderWizard::MakeStatusBar()
{
    auto *bar = MakeNamed<QStatusBar>("StatusBar1");
    bar->setContentsMargins(7, 0, 0, 0);
    bar->addWidget(m_fileCount, 3);
    bar->addWidget(MakeLabel("Panels(2)", QString("X %1").arg(m_position.x())), 1);
    bar->addWidget(MakeLabel("Panels(3)", QString("Y %1").arg(m_position.y())), 1);
    return bar;
}

void FolderWizard::TakePattern()
{
    m_pattern = m_patternBox->currentText();
    ListFiles();
}

void FolderWizard::ListFiles()
{
    m_files->clear();
    m_files->addItems(
        FileNamesIn(m_chooser->Folder(), PatternsOf(m_pattern), QDir::Name | QDir::IgnoreCase));
    m_fileCount->setText(QString("%1 Files selected.").arg(m_files->count()));
}

void FolderWizard::Finish()
{
    if (m_files->count() == 0) {
        ShowMessage("Please, Select file(s).", MessageStyle::Exclamation, "Information.");
        return;
    }
    const int made = NumberListedFiles();
    ShowMessage(QString("Total %1 file numbers had been maked .").arg(made),
                MessageStyle::Information, "information");
    m_project.MarkChanged();
    accept();
}

int FolderWizard::NumberListedFiles()
{
    using enum NumberAppender::Pages;
    Batch batch(m_project, m_position, m_samePage->isChecked() ? OnePerFamily : OnePerNumber);
    const int countBefore = m_project.Table().NumberCount;
    ProgressDial dial(*this);
    for (int row = 0; row < m_files->count(); ++row) {
        dial.ShowProgress(99.0 * row / m_files->count());
        if (!batch.Add(m_chooser->Folder() + m_files->item(row)->text()))
            break;
    }
    return m_project.Table().NumberCount - countBefore;
}

} // namespace vantrell
