#pragma once

#include <QMenu>

namespace vantrell {

class ProgramFiles;
class Project;
struct MenuRow;

/// The popup menu of one number. It deletes the number and opens its file itself; the commands
/// that need another window are signals.
class NumberMenu : public QMenu
{
    Q_OBJECT

public:
    enum class Origin { Icon, StackList };

    NumberMenu(Project &project, const ProgramFiles &files, QWidget *parent);

    /// Picks a number and shows the entries that fit it.
    void PopUpFor(int number, Origin origin, QPoint globalPosition);

signals:
    void Picked(int number);
    void ZoomRequested(int number);
    void RunRequested(int number);
    void AppearanceRequested(int number);
    void ChangePathRequested(int number);
    void MoveRequested(int number);
    void NumberingRequested(int number);
    void AboutToDelete();

private:
    std::vector<MenuRow> Rows();
    void Delete(int number);
    void EditFile(int number);
    void OpenFile(int number);

    Project &m_project;
    const ProgramFiles &m_files;
    int m_pickedNumber = 0;
};

} // namespace vantrell
