#pragma once

#include "editing/bundling/bundle.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace vantrell {

class BundleListView;

/// The three steps in which a project's files are copied or moved into one folder.
class BundlingWizard : public QDialog
{
    Q_OBJECT

public:
    /// File > Bundle: the wizard, still to be shown. With nothing to bundle it tells the user and
    /// answers no wizard.
    static std::unique_ptr<BundlingWizard> For(Project &project);

    /// Does nothing while files are being gathered.
    void reject() override;

private:
    enum Step { ChooseTransfer, ChooseDestination, Done };

    explicit BundlingWizard(Bundle bundle);

    QWidget *MakeTransferStep();
    QWidget *MakeDestinationStep();
    QWidget *MakeDoneStep();
    QLayout *MakeButtonRow();

    void ShowStep(int step);
    void Next();
    bool GatherAtDestination();
    int CopyMoveBundle(const QString &folder, Transfer transfer);

    Bundle m_bundle;
    QStackedWidget *m_steps;
    QRadioButton *m_move;
    BundleListView *m_list;
    QLineEdit *m_destination;
    QCheckBox *m_repoint;
    QPushButton *m_back;
    QPushButton *m_next;
};

} // namespace vantrell
