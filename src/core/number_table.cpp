#include "core/number_table.h"

#include "core/number_text.h"
#include "core/pseudo_files.h"

namespace vantrell {

namespace {

int NumberTable::*CounterOf(PageFamily family)
{
    Q_ASSERT(family != PageFamily::None);
    switch (family) {
    case PageFamily::Image:
        return &NumberTable::ImagePageCount;
    case PageFamily::Video:
        return &NumberTable::VideoPageCount;
    default:
        return &NumberTable::TextPageCount;
    }
}

} // namespace

void NumberRecord::SetPosition(QPoint position)
{
    Left = ClampToInt16(position.x());
    Top = ClampToInt16(position.y());
}

void NumberRecord::SetRectangle(const QRect &rectangle)
{
    SetPosition(rectangle.topLeft());
    Width = ClampToInt16(rectangle.width());
    Height = ClampToInt16(rectangle.height());
}

int &NumberTable::PageCount(PageFamily family)
{
    return this->*CounterOf(family);
}

int NumberTable::PageCount(PageFamily family) const
{
    return this->*CounterOf(family);
}

void NumberTable::DeleteNumber(int number)
{
    if (number == NumberCount)
        Numbers[NumberCount--] = {};
    else
        Numbers[number].File = DeletedFile;
}

} // namespace vantrell
