#include "player/elements/element.h"

#include "core/project.h"
#include "platform/desktop/twips.h"

#include <QWidget>

namespace vantrell {

bool Element::IsClickableAt(QPoint) const
{
    return !Record().RunLink.isEmpty();
}

void Element::Click(QPoint)
{
    m_context.PostList(Record().RunLink);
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
