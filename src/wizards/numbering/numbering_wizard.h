#pragma once

#include "wizards/number_appender.h"
#include "wizards/numbering/link_choosers.h"

#include <QDialog>

class QLabel;
class QMenuBar;
class QStackedWidget;
class QToolBar;

namespace vantrell {

class AppearanceStep;

/// Makes one number in two steps: choosing what it links, and setting its appearance. The table
/// is not touched before Finish, and must have room for one more number.
class NumberingWizard : public QDialog
{
    Q_OBJECT

public:
    /// The position is in twips. The file dialogs open in `folder`, and keep it up to date.
    NumberingWizard(Project &project, QPoint position, QString &folder);

    void done(int result) override;

private:
    enum class State { Linking, Choosing, Appearance, Finishing, Closed };

    QLayout *MakeButtonRow();
    QWidget *MakeStatusBar(QPoint position);
    void SetState(State state);

    void StartChoice(const LinkChooser &chooser);
    void Choose(const LinkChooser &chooser);
    std::optional<Refusal> PageRefusal(const QString &file) const;
    void Back();
    void Finish();
    void AddNumber(const std::stop_token &stop);

    Project &m_project;
    QString &m_folder;
    State m_state = State::Linking;

    QMenuBar *m_menus;
    QToolBar *m_toolBar;
    QStackedWidget *m_steps;
    AppearanceStep *m_appearance;
    QPushButton *m_back;
    QPushButton *m_finish;
    QLabel *m_hint;
};

} // namespace vantrell
