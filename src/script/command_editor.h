#pragma once

#include "script/macro_values.h"

#include <QDialog>

#include <stop_token>

class QComboBox;
class QMenuBar;

namespace vantrell {

class CommandTextEdit;
class Printer;
class Project;

/// The modal editor of the project's command script. Only OK changes the project.
class CommandEditor : public QDialog
{
    Q_OBJECT

public:
    CommandEditor(Project &project, MacroValues &values, Printer &printer);

    void accept() override;
    void done(int result) override;

signals:
    /// For a help file, named from the program's folder. A viewer that cannot start is not
    /// reported.
    void HelpRequested(const QString &helpFile);
    void AboutRequested(const QString &caption);

private:
    QMenuBar *MakeMenuBar();
    QWidget *MakeClientArea();
    QComboBox *MakeTemplateList();
    void EnableEditItems(const QMenuBar &menus);

    void StartNew();
    void OpenTextFile();
    void Print();
    void Preview();

    Project &m_project;
    MacroValues &m_values;
    Printer &m_printer;
    CommandTextEdit *m_editor;
    QString m_textAtStart;
    QString m_lastFile;
    /// Stoppable only while a preview runs.
    std::stop_source m_preview{std::nostopstate};
};

} // namespace vantrell
