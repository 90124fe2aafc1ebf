// Measures what a frame of each transition costs. Given a file name, it draws the contact sheet of
// all transitions instead: build/bench_transitions docs/transitions.png

#include "platform/pictures/effects/effect_names.h"
#include "platform/pictures/effects/transition.h"
#include "support/measure.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace vantrell {

namespace {

constexpr QSize FullSize(1920, 1080);
constexpr QSize ThumbnailSize(176, 99);
constexpr double MedianLimit = 2;
constexpr double SlowestLimit = 8;

struct Pictures
{
    QImage Old;
    QImage New;
};

QImage Card(QSize size, const QString &word, QColor start, QColor end, QColor ink)
{
    QImage card(size, FrameFormat);
    QLinearGradient shade(0, 0, size.width(), size.height());
    shade.setStops({{0, start}, {1, end}});
    QFont font("Arial");
    font.setBold(true);
    font.setPixelSize(size.height() * 3 / 5);

    QPainter painter(&card);
    painter.fillRect(card.rect(), shade);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(card.rect(), Qt::AlignCenter, word);
    return card;
}

Pictures MakePictures(QSize size)
{
    return {Card(size, "OLD", 0x12294d, 0x27588f, 0x7fa9db),
            Card(size, "NEW", 0xffd866, 0xf2762e, 0x8c2410)};
}

QString Title(int transition)
{
    return QString("%1 %2").arg(transition).arg(EffectName(transition));
}

/// A frame's cost in plain copies. The two take turns, so a busy machine slows both alike.
double FrameCost(int transition, double progress, const Pictures &pictures, QImage &frame)
{
    constexpr int Turns = 5;
    constexpr int RunsPerTurn = 4;
    const auto copy = [&] {
        std::memcpy(frame.bits(), pictures.New.constBits(), size_t(frame.sizeInBytes()));
    };
    const auto draw = [&] { DrawFrame(transition, progress, pictures.Old, pictures.New, frame); };
    double copySeconds = std::numeric_limits<double>::infinity();
    double drawSeconds = copySeconds;
    for (int turn = 0; turn < Turns; ++turn) {
        copySeconds = std::min(copySeconds, BestSeconds(RunsPerTurn, copy));
        drawSeconds = std::min(drawSeconds, BestSeconds(RunsPerTurn, draw));
    }
    return drawSeconds / copySeconds;
}

/// An effect costs as much as the dearest of an early, a middle and a late frame.
int MeasureCosts()
{
    const Pictures pictures = MakePictures(FullSize);
    QImage frame = pictures.Old.copy();
    Report report;
    std::vector<double> costs;
    for (int transition = 1; transition <= LastTransition; ++transition) {
        double cost = 0;
        for (const double progress : {0.15, 0.5, 0.85})
            cost = std::max(cost, FrameCost(transition, progress, pictures, frame));
        report.Figure(Title(transition), cost, "copies");
        costs.push_back(cost);
    }
    std::sort(costs.begin(), costs.end());
    report.AtMost("median effect", costs[costs.size() / 2], MedianLimit, "copies");
    report.AtMost("slowest effect", costs.back(), SlowestLimit, "copies");
    return report.ExitCode();
}

QImage ContactSheet()
{
    constexpr int Columns = 10;
    constexpr int Gap = 10;
    constexpr int TitleHeight = 16;
    constexpr QSize Cell = ThumbnailSize + QSize(Gap, TitleHeight + Gap);
    constexpr int Rows = (LastTransition + Columns - 1) / Columns;
    const Pictures pictures = MakePictures(ThumbnailSize * 4);
    QImage sheet(Columns * Cell.width() + Gap, Rows * Cell.height() + Gap, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QFont font("Arial");
    font.setPixelSize(11);

    QPainter painter(&sheet);
    painter.setFont(font);
    QImage frame;
    for (int index = 0; index < LastTransition; ++index) {
        const QPoint corner(Gap + index % Columns * Cell.width(),
                            Gap + index / Columns * Cell.height());
        DrawFrame(index + 1, 0.5, pictures.Old, pictures.New, frame);
        painter.drawImage(
            corner, frame.scaled(ThumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        painter.drawText(QRect(corner, ThumbnailSize + QSize(0, TitleHeight)),
                         Qt::AlignHCenter | Qt::AlignBottom, Title(index + 1));
    }
    return sheet;
}

} // namespace

} // namespace vantrell

int main(int argc, char *argv[])
{
    vantrell::RunWithoutDisplay();
    const QGuiApplication application(argc, argv);
    const QString sheetPath = QGuiApplication::arguments().value(1);
    if (sheetPath.isEmpty())
        return vantrell::MeasureCosts();
    return vantrell::ContactSheet().save(sheetPath) ? 0 : 1;
}
