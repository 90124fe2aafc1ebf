#include "workspace/click_mode.h"

#include "core/art.h"

#include <array>

namespace vantrell {

namespace {

struct ModeRow
{
    const char *Hint;
    const char *Pointer;
};

constexpr std::array Modes = std::to_array<ModeRow>({
    {"Click here to show Numbering Wizard", "pointers/number"},
    {"Click here to show Quick Numbering Wizard", "pointers/quick"},
    {"Click here to show Folder Numbering Wizard", "pointers/folder"},
    {"Drag or Resize", nullptr},
});

} // namespace

QString HintOf(ClickMode mode)
{
    return Modes[size_t(mode)].Hint;
}

QCursor PointerOf(ClickMode mode)
{
    const char *art = Modes[size_t(mode)].Pointer;
    return art ? QCursor(ArtPicture(art), 1, 1) : QCursor(Qt::SizeAllCursor);
}

} // namespace vantrell
