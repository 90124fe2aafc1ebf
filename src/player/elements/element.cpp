#include "player/elements/element.h"

#include "core/project.h"
#include "platform/desktop/twips.h"
#include "script/interpreter.h"

#include <QWidget>

namespace vantrell {

bool Element::IsClickableAt(QPoint) const
{
    return !Record().RunLink.isEmpty();
}

void Element::Click(QPoint)
{
    m_context.Post([this, list = Record().RunLink] { m_context.Runner.RunList(list); });
}

const NumberTable &Element::Table() const
{
    return m_context.OpenProject.Table();
}

void Element::Place(int number)
{
    m_number = number;
    Widget().setGeometry(ToPixels(Record().Rectangle()));
    Widget().raise();
}

} // namespace vantrell
