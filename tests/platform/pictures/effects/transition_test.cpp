#include "platform/pictures/effects/transition.h"

#include "platform/pictures/effects/effect_names.h"
#include "support/printers.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace std::chrono_literals;

namespace vantrell {

namespace {

constexpr QRgb OldMark = 0xff000000;
constexpr QRgb NewMark = 0xffff0000;

/// Each pixel tells its picture by its red, and its place by its green and blue.
QImage Marked(QSize size, QRgb mark)
{
    QImage picture(size, FrameFormat);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, mark | qRgba(0, x, y, 0));
    }
    return picture;
}

struct Pictures
{
    explicit Pictures(QSize size) : Old(Marked(size, OldMark)), New(Marked(size, NewMark)) {}

    /// A pixel that the transition leaves out stays transparent.
    QImage Frame(int transition, double progress) const
    {
        QImage frame(Old.size(), FrameFormat);
        frame.fill(Qt::transparent);
        DrawFrame(transition, progress, Old, New, frame);
        return frame;
    }

    QImage Old;
    QImage New;
};

template <typename Predicate>
double Share(const QImage &frame, Predicate counts)
{
    const auto *first = reinterpret_cast<const QRgb *>(frame.constBits());
    const int pixels = frame.width() * frame.height();
    return double(std::count_if(first, first + pixels, counts)) / pixels;
}

bool IsNew(QRgb pixel)
{
    return qRed(pixel) > 0;
}

} // namespace

TEST(Transition, EachGoesFromTheOldPictureToTheNewWithoutAJumpAtEitherEnd)
{
    const Pictures pictures({200, 150});
    for (int transition = 1; transition <= LastTransition; ++transition) {
        SCOPED_TRACE(transition);
        EXPECT_EQ(pictures.Frame(transition, 1), pictures.New);
        if (transition == 51) {
            EXPECT_EQ(pictures.Frame(transition, 0), pictures.New);
            continue;
        }
        EXPECT_EQ(pictures.Frame(transition, 0), pictures.Old);
        EXPECT_LT(Share(pictures.Frame(transition, 0.01), IsNew), 0.05);
        EXPECT_NEAR(Share(pictures.Frame(transition, 0.5), IsNew), 0.5, 0.35);
        EXPECT_GT(Share(pictures.Frame(transition, 0.99), IsNew), 0.95);
    }
}

TEST(Transition, NoTwoPlayTheSameFrames)
{
    const Pictures pictures({120, 90});
    std::map<QByteArray, int> seen;
    for (int transition = 1; transition <= LastTransition; ++transition) {
        const QImage frame = pictures.Frame(transition, 0.6);
        const QByteArray bytes(reinterpret_cast<const char *>(frame.bits()), frame.sizeInBytes());
        EXPECT_EQ(seen.emplace(bytes, transition).first->second, transition);
    }
}

TEST(Transition, EveryPixelIsPaintedAtAwkwardSizes)
{
    for (const QSize size : {QSize(1, 1), QSize(1, 37), QSize(251, 2), QSize(33, 17)}) {
        const Pictures pictures(size);
        for (int transition = 1; transition <= LastTransition; ++transition) {
            for (const double progress : {1e-12, 0.25, 0.5, 0.77, 1 - 1e-12}) {
                const QImage frame = pictures.Frame(transition, progress);
                ASSERT_EQ(Share(frame, [](QRgb pixel) { return qAlpha(pixel) == 255; }), 1)
                    << transition << " at " << progress;
            }
        }
    }
    EXPECT_TRUE(Pictures({0, 0}).Frame(1, 0.5).isNull());
}

TEST(Transition, UncoversWhereItsNameSays)
{
    const struct
    {
        int Transition;
        QPoint Early;
        QPoint Late;
    } rows[] = {
        {1, {10, 50}, {90, 50}},  {4, {50, 90}, {50, 10}},  {5, {95, 50}, {50, 50}},
        {8, {5, 50}, {50, 5}},    {14, {5, 95}, {95, 5}},   {18, {95, 5}, {5, 5}},
        {22, {50, 50}, {50, 5}},  {23, {50, 5}, {50, 50}},  {37, {50, 5}, {50, 50}},
        {50, {50, 1}, {50, 90}},  {58, {70, 50}, {70, 2}},  {65, {50, 2}, {50, 90}},
        {68, {70, 10}, {30, 10}}, {69, {30, 10}, {70, 10}}, {70, {90, 90}, {10, 90}},
        {72, {95, 95}, {50, 10}}, {93, {95, 50}, {5, 50}},  {99, {50, 95}, {50, 5}},
    };
    const Pictures pictures({100, 100});
    for (const auto &row : rows) {
        const QImage frame = pictures.Frame(row.Transition, 0.3);
        EXPECT_EQ(frame.pixel(row.Early), pictures.New.pixel(row.Early)) << row.Transition;
        EXPECT_EQ(frame.pixel(row.Late), pictures.Old.pixel(row.Late)) << row.Transition;
    }
}

TEST(Transition, MovesThePicturesItsNameSays)
{
    const struct
    {
        int Transition;
        QPoint Place;
        QRgb Mark;
        QPoint Origin;
    } rows[] = {
        {9, {7, 80}, NewMark, {7, 5}},   {9, {7, 10}, OldMark, {7, 10}},
        {11, {7, 80}, NewMark, {7, 5}},  {11, {7, 10}, OldMark, {7, 35}},
        {55, {30, 7}, OldMark, {5, 7}},  {77, {80, 0}, NewMark, {5, 75}},
        {49, {20, 7}, NewMark, {82, 7}}, {46, {7, 55}, OldMark, {7, 40}},
    };
    const Pictures pictures({100, 100});
    for (const auto &row : rows) {
        const QImage &source = row.Mark == OldMark ? pictures.Old : pictures.New;
        EXPECT_EQ(pictures.Frame(row.Transition, 0.25).pixel(row.Place), source.pixel(row.Origin))
            << row.Transition;
    }
}

TEST(Transition, SpeedSetsTheDuration)
{
    EXPECT_EQ(TransitionDuration(0), 200ms);
    EXPECT_EQ(TransitionDuration(200), 3200ms);
    EXPECT_EQ(TransitionDuration(-5), 200ms);
    EXPECT_EQ(TransitionDuration(32767), 3200ms);
}

TEST(EffectNames, AnEffectChoosesItsTransition)
{
    EXPECT_EQ(EffectName(68), "Clockwise");
    EXPECT_EQ(ChooseTransition(113), 113);
    for (const int effect : {-1, 114, 115})
        EXPECT_EQ(ChooseTransition(effect), NoTransition);

    std::set<int> drawn;
    for (int draw = 0; draw < 10'000; ++draw)
        drawn.insert(ChooseTransition(RandomEffect));
    EXPECT_EQ(drawn.size(), 113u);
    EXPECT_EQ(*drawn.begin(), 1);
    EXPECT_EQ(*drawn.rbegin(), 113);
}

} // namespace vantrell
