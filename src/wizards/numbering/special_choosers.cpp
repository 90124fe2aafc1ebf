#include "wizards/numbering/link_choosers.h"

#include "core/number_text.h"
#include "core/project.h"
#include "platform/desktop/color_number.h"
#include "wizards/numbering/preview_pane.h"

namespace vantrell {

namespace {

Link WithoutPreview(const Choice &choice, const QString &file)
{
    choice.Preview.ShowNoPreview();
    return {file};
}

std::optional<Link> LinkOf(const Choice &choice, std::optional<double> value, const char *ending)
{
    if (!value)
        return std::nullopt;
    return WithoutPreview(choice, NumberText(*value) + ending);
}

} // namespace

std::optional<Link> ChooseDelay(const Choice &choice)
{
    return LinkOf(choice, choice.AskValue("Time delay in seconds"), ".wai");
}

std::optional<Link> ChooseBackColor(const Choice &choice)
{
    const QColor lightGrey(0xC0, 0xC0, 0xC0);
    choice.Preview.ShowBackground(lightGrey);
    return Link{QString::number(ColorNumberOf(lightGrey)) + ".cor"};
}

std::optional<Link> ChooseHide(const Choice &choice)
{
    return LinkOf(choice, choice.AskValue("Select number to be hidden (0 screen)", "0"), ".hid");
}

std::optional<Link> ChooseCommand(const Choice &choice)
{
    return LinkOf(choice, choice.OpenProject.Table().TextPageCount + 1, ".Mcr");
}

LinkChooser BoxChooser(const QString &file)
{
    return [file](const Choice &choice) { return WithoutPreview(choice, file); };
}

} // namespace vantrell
