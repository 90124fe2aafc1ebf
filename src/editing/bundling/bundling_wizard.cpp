#include "editing/bundling/bundling_wizard.h"

#include "core/art.h"
#include "core/error_box.h"
#include "core/progress_dial.h"
#include "core/project.h"
#include "editing/bundling/bundle_list_view.h"
#include "platform/desktop/controls.h"
#include "platform/desktop/message_box.h"
#include "platform/desktop/paths.h"
#include "platform/desktop/windows.h"
#include "wizards/controls/folder_chooser.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace vantrell {

namespace {

constexpr QSize ClientSize(9300, 5400);
constexpr QLatin1StringView
    WelcomeText(" Welcome to Tarnwick Bundling Wizard !\r\n\r\n"
                " Currently linked files will be safely copied or\r\n"
                "moved to destination.\r\n\r\n"
                " Directory path will be automatically set to the destination path.\r\n");

QWidget *MakePanel(int step, QLayout *contents)
{
    auto *panel =
        MakeNamed<QGroupBox>(IndexedName("SSPanel2", step), QString("Step %1/3").arg(step + 1));
    panel->setLayout(contents);
    return panel;
}

QLayout *BesidePicture(const QString &pictureName, const QList<QWidget *> &controls)
{
    auto *column = new QVBoxLayout;
    column->addStretch();
    for (QWidget *control : controls)
        column->addWidget(control);
    column->addStretch();

    auto *row = new QHBoxLayout;
    row->addWidget(MakeArtLabel(pictureName, "bundle"));
    row->addSpacing(12);
    row->addLayout(column, 1);
    return row;
}

void ShowTotal(int count, Transfer transfer)
{
    const QString text = transfer == Transfer::Copy ? "Total %1files had been copied ."
                                                    : "Total %1 files had been moved.";
    ShowMessage(text.arg(count), MessageStyle::Information, "information");
}

bool AllowsReplacing(const QString &target)
{
    const QString question = target + "\r\nAlready exists. Do you want to replace it ?";
    return ShowMessage(question, MessageStyle::QuestionNoByDefault, "Question ")
           == QMessageBox::Yes;
}

} // namespace

std::unique_ptr<BundlingWizard> BundlingWizard::For(Project &project)
{
    Bundle bundle(project);
    if (bundle.Paths().isEmpty()) {
        ShowMessage("No linked backup file. ", MessageStyle::Exclamation, "Information");
        return nullptr;
    }
    if (project.Path().isEmpty())
        ShowMessage("Please, save it first.", MessageStyle::Information, "Information");
    return std::unique_ptr<BundlingWizard>(new BundlingWizard(std::move(bundle)));
}

BundlingWizard::BundlingWizard(Bundle bundle)
    : m_bundle(std::move(bundle)), m_steps(new QStackedWidget),
      m_move(MakeNamed<QRadioButton>("Option1(1)", "    Move")),
      m_list(MakeNamed<BundleListView>("List1", m_bundle.Paths())),
      m_destination(MakeNamed<QLineEdit>("Text1")),
      m_repoint(MakeNamed<QCheckBox>("SSCheck1",
                                     "    If you want to change destination path, click box")),
      m_back(MakeButton("Command3", "Back", [this] { ShowStep(m_steps->currentIndex() - 1); })),
      m_next(MakeButton("Command1", "Next", [this] { Next(); }))
{
    setObjectName("BackupBox");
    setWindowTitle("Bundling Wizard : Step 1/3");
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_steps);
    for (QWidget *step : {MakeTransferStep(), MakeDestinationStep(), MakeDoneStep()})
        m_steps->addWidget(step);
    layout->addLayout(MakeButtonRow());
    m_back->setEnabled(false);
    m_next->setDefault(true);

    FixClientSize(*this, ClientSize);
    CenterOnScreen(*this);
}

void BundlingWizard::reject()
{
    if (isEnabled())
        QDialog::reject();
}

QWidget *BundlingWizard::MakeTransferStep()
{
    auto *copy = MakeNamed<QRadioButton>("Option1(0)", "    Copy ");
    copy->setChecked(true);
    QLabel *welcome = MakeLabel("Label2", WelcomeText);
    QLabel *request = MakeLabel("Label1(0)", "Please select work to do .");
    return MakePanel(ChooseTransfer, BesidePicture("Image1", {welcome, request, copy, m_move}));
}

QWidget *BundlingWizard::MakeDestinationStep()
{
    auto *chooser = new FolderChooser("Drive2", "Dir2");
    m_destination->setText(chooser->Folder());
    connect(chooser, &FolderChooser::FolderChanged, m_destination, &QLineEdit::setText);

    auto *grid = new QGridLayout;
    grid->addWidget(MakeLabel("Label1(1)", "Check file(s) and select destination."), 0, 0, 1, 2);
    grid->addWidget(MakeLabel("FXLabel1", "FROM"), 1, 0);
    grid->addWidget(new QLabel("TO"), 1, 1);
    grid->addWidget(m_list, 2, 0, 2, 1);
    grid->addWidget(chooser, 2, 1);
    grid->addWidget(m_destination, 3, 1);
    grid->setColumnStretch(0, 4);
    grid->setColumnStretch(1, 3);
    return MakePanel(ChooseDestination, grid);
}

QWidget *BundlingWizard::MakeDoneStep()
{
    m_repoint->setChecked(true);
    return MakePanel(Done, BesidePicture({}, {MakeLabel("Label1(2)", "Done. "), m_repoint}));
}

QLayout *BundlingWizard::MakeButtonRow()
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_back);
    row->addWidget(m_next);
    row->addWidget(MakeButton("Command2", "Cancel", [this] { reject(); }));
    return row;
}

void BundlingWizard::ShowStep(int step)
{
    m_steps->setCurrentIndex(step);
    m_back->setEnabled(step != ChooseTransfer);
    m_next->setFocus();
    setWindowTitle(QString("Bundling Wizard - %1/3 Step ").arg(step + 1));
}

void BundlingWizard::Next()
{
    const int step = m_steps->currentIndex();
    if (step == Done) {
        if (m_repoint->isChecked())
            m_bundle.Repoint();
        accept();
    } else if (step == ChooseTransfer || GatherAtDestination()) {
        ShowStep(step + 1);
    }
}

bool BundlingWizard::GatherAtDestination()
{
    m_destination->setText(WithSeparator(m_destination->text()));
    const auto folder = FindFolder(m_destination->text());
    if (!folder) {
        ShowMessage("Cannot find the directory.", MessageStyle::Exclamation, "Information");
        return false;
    }
    const Transfer transfer = m_move->isChecked() ? Transfer::Move : Transfer::Copy;
    // The dial is gone after the first error, so it cannot be what keeps the user out.
    setEnabled(false);
    const int count = CopyMoveBundle(WithSeparator(QDir(*folder).absolutePath()), transfer);
    setEnabled(true);
    ShowTotal(count, transfer);
    return true;
}

int BundlingWizard::CopyMoveBundle(const QString &folder, Transfer transfer)
{
    const QStringList paths = m_bundle.InGatheringOrder(m_list->Paths());
    ProgressDial dial(*this);
    int count = 0;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        dial.ShowProgress(99.0 * double(i) / double(paths.size()));
        try {
            const Bundle::Outcome outcome =
                m_bundle.Gather(paths[i], folder, transfer, AllowsReplacing);
            if (outcome == Bundle::Outcome::Transferred)
                ++count;
            if (outcome == Bundle::Outcome::Missing) {
                ShowMessage(paths[i] + " Cannot find it.", MessageStyle::Exclamation,
                            "Problem occurred !");
            }
        } catch (const Failure &failure) {
            dial.hide();
            ReportError(failure);
        }
    }
    return count;
}

} // namespace vantrell
