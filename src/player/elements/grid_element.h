#pragma once

#include "platform/tables/table_grid.h"
#include "player/elements/element.h"

namespace vantrell {

/// Shows Database numbers. One whose table cannot be read leaves the grid empty.
class GridElement : public Element
{
public:
    explicit GridElement(const ShowContext &context);

    QWidget &Widget() override { return m_grid; }
    void Present(int number) override;
    void Reset() override;
    bool IsClickableAt(QPoint) const override { return false; }

private:
    TableGrid m_grid;
};

} // namespace vantrell
