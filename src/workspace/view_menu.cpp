#include "workspace/view_menu.h"

#include "core/project.h"
#include "platform/desktop/menus.h"
#include "platform/desktop/twips.h"
#include "platform/desktop/windows.h"

namespace vantrell {

ViewMenu::ViewMenu(const Project &project, QWidget *parent) : QMenu("View", parent)
{
    setObjectName("work_pop");
    const auto preset = [this](QSize pixels) {
        return [this, pixels] { emit SizeChosen(ToTwips(pixels)); };
    };
    const std::vector<MenuRow> rows{
        {"wpop1(1)", "&Center in Screen",
         [this, &project] { emit SizeChosen(project.CanvasSize()); }},
        {"wpop1(2)", "&Full Screen", [this] { emit SizeChosen(ScreenRectangle().size()); }},
        Separator("wpop1(3)"),
        {"wpop1(4)", "640*480 Screen", preset({640, 480})},
        {"wpop1(5)", "800*600 Screen", preset({800, 600})},
        {"wpop1(6)", "1024*768 Screen", preset({1024, 768})},
        Separator("wpop1(7)"),
        {"wpop1(8)", "Little Toolbox"},
    };
    AddMenuRows(*this, rows);

    QAction &compact = MenuItem(*this, "wpop1(8)");
    compact.setCheckable(true);
    connect(&compact, &QAction::toggled, this, &ViewMenu::CompactChosen);
}

} // namespace vantrell
