#include "core/edge_drag.h"

#include "support/printers.h"

#include <gtest/gtest.h>

namespace vantrell {

TEST(EdgeDrag, TheGrabDecidesThePointerAndWhatMoves)
{
    const QRect start(500, 300, 2000, 1500);
    const struct
    {
        QPoint Grab;
        Qt::CursorShape Pointer;
        QPoint Release;
        QRect Result;
    } rows[] = {
        {{600, 400}, Qt::SizeAllCursor, {0, 900}, {-100, 800, 2000, 1500}},
        {{2350, 1650}, Qt::SizeAllCursor, {2360, 1650}, {510, 300, 2000, 1500}},
        {{2351, 900}, Qt::SizeHorCursor, {3000, 0}, {500, 300, 2500, 1500}},
        {{2351, 900}, Qt::SizeHorCursor, {100, 0}, {500, 300, 400, 1500}},
        {{599, 900}, Qt::SizeHorCursor, {2700, 0}, {2700, 300, 200, 1500}},
        {{900, 399}, Qt::SizeVerCursor, {0, 100}, {500, 100, 2000, 1700}},
        {{2400, 310}, Qt::SizeBDiagCursor, {2600, 200}, {500, 200, 2100, 1600}},
        {{510, 1790}, Qt::SizeBDiagCursor, {400, 2000}, {400, 300, 2100, 1700}},
        {{510, 310}, Qt::SizeFDiagCursor, {700, 400}, {700, 400, 1800, 1400}},
        {{2490, 1651}, Qt::SizeFDiagCursor, {900, 900}, {500, 300, 400, 600}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.Grab));
        const EdgeDrag drag(start, row.Grab);
        EXPECT_EQ(drag.Pointer(), row.Pointer);
        EXPECT_EQ(drag.RectangleAt(row.Release).toRect(), row.Result);
    }
}

} // namespace vantrell
