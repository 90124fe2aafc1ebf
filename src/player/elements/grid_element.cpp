#include "player/elements/grid_element.h"

#include "core/pseudo_files.h"
#include "platform/desktop/failure.h"
#include "platform/tables/database.h"

#include <utility>

namespace vantrell {

GridElement::GridElement(const ShowContext &context) : Element(context)
{
    m_grid.setAutoFillBackground(true);
}

void GridElement::Present(int number)
{
    Place(number);
    m_grid.Clear();
    m_grid.show();

    const TextPageRecord page = Table().TextPageOf(number);
    const Database database{ParameterOf(Record().File), page.DbConnect};
    SkipOnFailure([&] {
        auto table = ReadTable(database, page.DbSource, Context().Stop);
        // Another number may have taken the grid meanwhile.
        if (Number() == number)
            m_grid.SetTable(std::move(table));
    });
}

void GridElement::Reset()
{
    m_grid.hide();
    m_grid.Clear();
}

} // namespace vantrell
