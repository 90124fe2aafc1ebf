#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;

namespace vantrell {

class FolderChooser;
class Project;

/// Makes a number of every listed file of one folder, with the default settings of its kind.
class FolderWizard : public QDialog
{
    Q_OBJECT

public:
    /// All the new numbers get this position, in twips.
    FolderWizard(Project &project, QPoint position);

private:
    void SetUpPatternBox();
    QLayout *MakeControls();
    QWidget *MakeStatusBar();

    void TakePattern();
    void ListFiles();
    void Finish();
    int NumberListedFiles();

    Project &m_project;
    QPoint m_position;
    QString m_pattern = "*.*"; ///< the one in force, which the box shows unless it is being typed
    FolderChooser *m_chooser;
    QComboBox *m_patternBox;
    QListWidget *m_files;
    QCheckBox *m_samePage;
    QLabel *m_fileCount;
};

} // namespace vantrell
