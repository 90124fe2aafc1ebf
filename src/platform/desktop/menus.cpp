#include "platform/desktop/menus.h"

#include <QMenu>

#include <algorithm>

namespace vantrell {

namespace {

QAction *MakeAction(QWidget &menu, const MenuRow &row)
{
    if (!row.Rows.empty()) {
        auto *submenu = new QMenu(row.Caption, &menu);
        AddMenuRows(*submenu, row.Rows);
        return submenu->menuAction();
    }
    // A separator with a text would be drawn as a heading.
    const bool separates = row.Caption == "-";
    auto *action = new QAction(separates ? QString() : row.Caption, &menu);
    action->setSeparator(separates);
    action->setShortcut(row.Shortcut);
    if (row.Command)
        QObject::connect(action, &QAction::triggered, action, row.Command);
    return action;
}

} // namespace

MenuRow Separator(const QString &name)
{
    return {name, "-"};
}

MenuRow Submenu(const QString &name, const QString &caption, std::vector<MenuRow> rows)
{
    return {.Name = name, .Caption = caption, .Rows = std::move(rows)};
}

MenuRow Hidden(MenuRow row)
{
    row.Hidden = true;
    return row;
}

void AddMenuRows(QWidget &menu, const std::vector<MenuRow> &rows)
{
    for (const MenuRow &row : rows) {
        QAction *action = MakeAction(menu, row);
        action->setObjectName(row.Name);
        action->setVisible(!row.Hidden);
        menu.addAction(action);
    }
}

QAction &MenuItem(const QWidget &menu, const QString &name)
{
    auto *action = menu.findChild<QAction *>(name);
    Q_CHECK_PTR(action);
    return *action;
}

void MakeCheckedChoice(const std::vector<QAction *> &actions)
{
    for (QAction *action : actions) {
        action->setCheckable(true);
        // Toggling comes before the command; choosing the marked one again keeps its mark.
        QObject::connect(action, &QAction::toggled, action, [action, actions](bool checked) {
            if (!checked) {
                if (std::ranges::none_of(actions, &QAction::isChecked))
                    action->setChecked(true);
                return;
            }
            for (QAction *other : actions) {
                if (other != action)
                    other->setChecked(false);
            }
        });
    }
    actions.front()->setChecked(true);
}

} // namespace vantrell
