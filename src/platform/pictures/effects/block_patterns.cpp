#include "platform/pictures/effects/patterns.h"

#include "platform/pictures/effects/pattern_tools.h"

#include <algorithm>

namespace vantrell::patterns {

namespace {

constexpr int SwirlSide = 10;

/// A grid of nearly square blocks, with up to `most` of them along the longer side.
QSize Grid(const Sketch &sketch, int most, int smallestBlock)
{
    const QSizeF size = sketch.PixelSize();
    const double longer = std::max(size.width(), size.height());
    const double block = longer / PartCount(longer, most, smallestBlock);
    return (size / block).toSize().expandedTo({2, 2});
}

/// Uncovers the blocks whose time, between 0 and 1, has come.
template <typename TimeOfBlock>
void UncoverBlocks(const Sketch &sketch, QSize grid, double progress, TimeOfBlock timeOf)
{
    for (int row = 0; row < grid.height(); ++row) {
        const Sketch lane = sketch.Part(Lane(row, grid.height()));
        for (int column = 0; column < grid.width(); ++column) {
            if (timeOf(column, row) < progress)
                lane.Uncover(Stripe(column, grid.width()));
        }
    }
}

/// When a clockwise spiral from the top left corner to the centre reaches a block.
double SpiralTime(int column, int row)
{
    const int ring = std::min({column, row, SwirlSide - 1 - column, SwirlSide - 1 - row});
    const int side = SwirlSide - 2 * ring;
    const int fromCorner = column + row - 2 * ring;
    const int alongRing = column >= row ? fromCorner : 4 * (side - 1) - fromCorner;
    return 1 - (side * side - alongRing - 0.5) / (SwirlSide * SwirlSide);
}

} // namespace

void Blocks(const Sketch &sketch, double progress)
{
    const QSize grid = Grid(sketch, 12, 8);
    UncoverBlocks(sketch, grid, progress, [grid](int column, int row) {
        constexpr double Lead = 3;
        return (column + Lead * Noise(column, row)) / (grid.width() - 1 + Lead);
    });
}

void RandomBlocks(const Sketch &sketch, double progress)
{
    UncoverBlocks(sketch, Grid(sketch, 24, 6), progress, Noise);
}

void Checkerboard(const Sketch &sketch, double progress)
{
    const QSize grid = Grid(sketch, 12, 8);
    for (int row = 0; row < grid.height(); ++row) {
        const Sketch lane = sketch.Part(Lane(row, grid.height()));
        for (int column = -(row % 2); column < grid.width(); column += 2)
            lane.Uncover(QRectF(double(column) / grid.width(), 0, 2 * progress / grid.width(), 1));
    }
}

void SwirlIn(const Sketch &sketch, double progress)
{
    UncoverBlocks(sketch, {SwirlSide, SwirlSide}, progress, SpiralTime);
}

void SwirlOut(const Sketch &sketch, double progress)
{
    UncoverBlocks(sketch, {SwirlSide, SwirlSide}, progress,
                  [](int column, int row) { return 1 - SpiralTime(column, row); });
}

void Sparkle(const Sketch &sketch, double progress)
{
    const QSize grid = Grid(sketch, 128, 2);
    const int depth = grid.width() / 3 + 1;
    // Only the front is made of grains; what lies behind it is one piece.
    const double travelled = progress * (grid.width() + depth);
    const int first = std::max(int(travelled) - depth, 0);
    sketch.Uncover(QRectF(0, 0, double(first) / grid.width(), 1));
    for (int row = 0; row < grid.height(); ++row) {
        const Sketch lane = sketch.Part(Lane(row, grid.height()));
        for (int column = first; column < travelled; ++column) {
            if (column + 1 + Noise(column, row) * depth < travelled)
                lane.Uncover(Stripe(column, grid.width()));
        }
    }
}

} // namespace vantrell::patterns
