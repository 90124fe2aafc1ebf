#include "platform/pictures/effects/patches.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace vantrell {

namespace {

/// The pixels of one cache line.
constexpr qsizetype Chunk = 16;

/// A place in a line of an image.
template <typename Pixel>
struct Cursor
{
    Pixel *Here;
    qsizetype ToNextLine;

    Cursor operator+(qsizetype pixels) const { return {Here + pixels, ToNextLine}; }

    // The processor loses track of reading that hops between two pictures. Asking for the pixel
    // below ahead of time makes such a frame two to three times faster.
    void PrefetchBelow() const { __builtin_prefetch(Here + ToNextLine); }
};

using Source = Cursor<const QRgb>;
using Target = Cursor<QRgb>;

/// The pixels of an image, without the checks that QImage makes for each line.
template <typename Pixel>
struct Pixels
{
    Pixel *First;
    qsizetype Stride;
    int Height;

    Cursor<Pixel> Line(qint64 y, qint64 nextY) const
    {
        return {First + y * Stride, (std::clamp<qint64>(nextY, 0, Height - 1) - y) * Stride};
    }
};

template <typename Pixel, typename Image>
Pixels<Pixel> PixelsOf(Image &image)
{
    return {reinterpret_cast<Pixel *>(image.bits()), image.bytesPerLine() / qsizetype(sizeof(QRgb)),
            image.height()};
}

inline void Copy(Source source, Target target, qsizetype count)
{
    const auto copy = [&](qsizetype x, qsizetype pixels) {
        (source + x).PrefetchBelow();
        (target + x).PrefetchBelow();
        std::memcpy(target.Here + x, source.Here + x, pixels * sizeof(QRgb));
    };
    if (count >= Chunk) {
        for (qsizetype x = 0; x < count - Chunk; x += Chunk)
            copy(x, Chunk);
        copy(count - Chunk, Chunk);
    } else if (count > 0) {
        copy(0, count);
    }
}

void Stretch(Source line, Ramp columns, Target target, qsizetype count)
{
    constexpr qsizetype Group = 4;
    qsizetype x = 0;
    for (; x + Group <= count; x += Group) {
        (line + columns.At(x)).PrefetchBelow();
        (target + x).PrefetchBelow();
#pragma GCC unroll 4
        for (qsizetype index = 0; index < Group; ++index)
            target.Here[x + index] = line.Here[columns.At(x + index)];
    }
    for (; x < count; ++x)
        target.Here[x] = line.Here[columns.At(x)];
}

void PrintOnPaper(std::span<QRgb> pixels, quint32 light)
{
    for (QRgb &pixel : pixels) {
        const QRgb printed = pixel + quint32(255 - qAlpha(pixel)) * 0x010101;
        const QRgb redAndBlue = ((printed & 0xff00ff) * light >> 8) & 0xff00ff;
        const QRgb green = ((printed & 0x00ff00) * light >> 8) & 0x00ff00;
        pixel = 0xff000000 | redAndBlue | green;
    }
}

/// Paints `count` pixels of a patch, leaving out its first `skipped` columns.
void PaintRun(const Patch &patch, Source line, qsizetype skipped, Target target, qsizetype count)
{
    const Ramp columns{patch.Columns.First + skipped * patch.Columns.Step, patch.Columns.Step};
    if (columns.Step == Ramp::OnePixel)
        Copy(line + columns.At(0), target, count);
    else
        Stretch(line, columns, target, count);
    if (patch.PaperLight)
        PrintOnPaper({target.Here, size_t(count)}, *patch.PaperLight);
}

struct Canvas
{
    Pixels<const QRgb> Old;
    Pixels<const QRgb> New;
    Pixels<QRgb> Frame;
    int Width;
};

void PaintLine(const Canvas canvas, std::span<const Patch *const> patches, int y)
{
    const Source oldLine = canvas.Old.Line(y, y + 1);
    const Target line = canvas.Frame.Line(y, y + 1);
    qsizetype painted = 0;
    for (const Patch *patch : patches) {
        const QRect &area = patch->Area;
        const int row = y - area.top();
        const qsizetype start = std::max<qint64>(patch->LeftSide.At(row), area.left());
        const qsizetype end = std::min<qint64>(patch->RightSide.At(row), area.right() + 1);
        if (start >= end)
            continue;
        const Pixels<const QRgb> &source =
            patch->Source == WhichPicture::Old ? canvas.Old : canvas.New;
        Copy(oldLine + painted, line + painted, start - painted);
        const Source sourceLine = source.Line(patch->Rows.At(row), patch->Rows.At(row + 1));
        PaintRun(*patch, sourceLine, start - area.left(), line + start, end - start);
        painted = std::max(painted, end);
    }
    Copy(oldLine + painted, line + painted, canvas.Width - painted);
}

/// Goes down a frame and knows which patches cross the current line.
class Scanner
{
public:
    Scanner(const std::vector<Patch> &patches, int height) : m_startingAt(height)
    {
        for (const Patch &patch : patches)
            m_startingAt[patch.Area.top()].push_back(&patch);
    }

    /// The patches on a line, from left to right. To be asked for each line in turn.
    std::span<const Patch *const> Advance(int y)
    {
        std::erase_if(m_crossing, [y](const Patch *patch) { return patch->Area.bottom() < y; });
        const std::vector<const Patch *> &starting = m_startingAt[y];
        const auto added = m_crossing.insert(m_crossing.end(), starting.begin(), starting.end());
        std::sort(added, m_crossing.end(), IsFurtherLeft);
        std::inplace_merge(m_crossing.begin(), added, m_crossing.end(), IsFurtherLeft);
        return m_crossing;
    }

private:
    static constexpr auto IsFurtherLeft = [](const Patch *one, const Patch *other) {
        return one->Area.left() < other->Area.left();
    };

    std::vector<std::vector<const Patch *>> m_startingAt;
    std::vector<const Patch *> m_crossing;
};

} // namespace

// Going line by line writes each pixel once and in memory order, however narrow the patches are,
// which keeps a frame about as cheap as a plain copy.
void PaintPatches(const std::vector<Patch> &patches, const QImage &oldPicture,
                  const QImage &newPicture, QImage &frame)
{
    const Canvas canvas{PixelsOf<const QRgb>(oldPicture), PixelsOf<const QRgb>(newPicture),
                        PixelsOf<QRgb>(frame), frame.width()};
    Scanner scanner(patches, frame.height());
    for (int y = 0; y < frame.height(); ++y)
        PaintLine(canvas, scanner.Advance(y), y);
}

} // namespace vantrell
