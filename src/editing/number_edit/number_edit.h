#pragma once

#include <QDialog>

namespace vantrell {

class PageFields;
class PathList;
class Project;

/// The window that moves, inserts and deletes numbers, and changes their paths and show pages.
/// Its rows are the working copy of the paths, which reach the table however it is closed; all
/// else changes the table at once. The project must have a number.
class NumberEdit : public QDialog
{
    Q_OBJECT

public:
    explicit NumberEdit(Project &project);

    void done(int result) override;

private:
    void PlaceTools();

    void Move(int from, int to);
    void Insert();
    void Delete();
    void ChangePath();
    void CheckPaths();

    Project &m_project;
    PathList *m_list;
    PageFields *m_pages;
};

} // namespace vantrell
