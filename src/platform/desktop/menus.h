#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QWidget;

namespace vantrell {

/// One row of a menu's table: a command, a separator (the caption "-") or a menu of more rows.
struct MenuRow
{
    QString Name;
    QString Caption;
    std::function<void()> Command;
    QKeySequence Shortcut;
    std::vector<MenuRow> Rows;
    bool Hidden = false;
};

MenuRow Separator(const QString &name);
MenuRow Submenu(const QString &name, const QString &caption, std::vector<MenuRow> rows);
MenuRow Hidden(MenuRow row);

/// Fills a menu or a menu bar. Each row becomes an action with the row's name.
void AddMenuRows(QWidget &menu, const std::vector<MenuRow> &rows);

/// The action of a row that AddMenuRows() has made, at any depth.
QAction &MenuItem(const QWidget &menu, const QString &name);

/// Lets exactly one of the actions carry a check mark, the first to begin with, and moves the
/// mark to the one chosen before it is carried out. An exclusive QActionGroup would draw radio
/// dots instead.
void MakeCheckedChoice(const std::vector<QAction *> &actions);

} // namespace vantrell
