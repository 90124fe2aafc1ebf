#include "platform/pictures/effects/patches.h"

#include <algorithm>
#include <span>

namespace vantrell {

namespace {

/// The pixels of an image, without the checks that QImage makes for each line.
class Pixels
{
public:
    explicit Pixels(const QImage &image)
        : m_first(reinterpret_cast<const QRgb *>(image.constBits())),
          m_stride(image.bytesPerLine() / qsizetype(sizeof(QRgb)))
    {}

    const QRgb *Line(qint64 y) const { return m_first + y * m_stride; }

private:
    const QRgb *m_first;
    qsizetype m_stride;
};

QRgb OnPaper(QRgb pixel, quint32 light)
{
    const QRgb printed = pixel + quint32(255 - qAlpha(pixel)) * 0x010101;
    const QRgb redAndBlue = ((printed & 0xff00ff) * light >> 8) & 0xff00ff;
    const QRgb green = ((printed & 0x00ff00) * light >> 8) & 0x00ff00;
    return 0xff000000 | redAndBlue | green;
}

void Sample(const QRgb *line, Sampling columns, std::span<QRgb> target)
{
    if (columns.Step == Sampling::OnePixel) {
        std::copy_n(line + columns.At(0), target.size(), target.data());
        return;
    }
#pragma GCC unroll 4
    for (size_t x = 0; x < target.size(); ++x)
        target[x] = line[columns.At(qint64(x))];
}

void PaintPatchLine(const Patch &patch, const Pixels &source, int y, std::span<QRgb> line)
{
    const std::span<QRgb> target = line.subspan(patch.Area.left(), patch.Area.width());
    Sample(source.Line(patch.Rows.At(y - patch.Area.top())), patch.Columns, target);
    if (patch.PaperLight) {
        const quint32 light = *patch.PaperLight;
        for (QRgb &pixel : target)
            pixel = OnPaper(pixel, light);
    }
}

void PaintLine(std::span<const Patch *const> patches, const Pixels &oldPixels,
               const Pixels &newPixels, int y, std::span<QRgb> line)
{
    const QRgb *oldLine = oldPixels.Line(y);
    int painted = 0;
    for (const Patch *patch : patches) {
        if (patch->Area.left() > painted)
            std::copy(oldLine + painted, oldLine + patch->Area.left(), line.data() + painted);
        PaintPatchLine(*patch, patch->Source == Layer::Old ? oldPixels : newPixels, y, line);
        painted = std::max(painted, patch->Area.right() + 1);
    }
    std::copy(oldLine + painted, oldLine + line.size(), line.data() + painted);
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
    const Pixels oldPixels(oldPicture);
    const Pixels newPixels(newPicture);
    Scanner scanner(patches, frame.height());
    for (int y = 0; y < frame.height(); ++y) {
        const std::span line(reinterpret_cast<QRgb *>(frame.scanLine(y)), frame.width());
        PaintLine(scanner.Advance(y), oldPixels, newPixels, y, line);
    }
}

} // namespace vantrell
