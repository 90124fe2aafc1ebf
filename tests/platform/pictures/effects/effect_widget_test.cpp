#include "platform/pictures/effects/effect_widget.h"

#include "platform/desktop/waiting.h"
#include "platform/pictures/effects/effect_image.h"
#include "platform/pictures/effects/effect_names.h"
#include "support/printers.h"

#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace vantrell {

namespace {

constexpr int LeftToRight = 1;
constexpr int PushRight = 55;
constexpr int Fastest = 0;
constexpr int Slowest = 200;

QImage Plain(QColor color)
{
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(color);
    return picture;
}

/// A red image, still hidden, on a black window with a green bar at its left edge.
class EffectWidgetTest : public testing::Test
{
protected:
    EffectWidgetTest()
    {
        m_window->setPalette(QPalette(Qt::black, Qt::black));
        m_window->resize(420, 60);
        m_bar->SetPicture(Plain(Qt::green));
        m_bar->setGeometry(0, 0, 14, 60);
        m_image->SetPicture(Plain(Qt::red));
        m_image->setGeometry(10, 10, 400, 40);
        m_image->hide();
        m_window->show();
    }

    /// The colours along the middle of the window, each stretch of one colour once.
    QString Colors() const
    {
        const QImage shot = m_window->grab().toImage();
        QString colors;
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb pixel = shot.pixel(x, shot.height() / 2);
            const QChar color = qRed(pixel) ? 'R' : qGreen(pixel) ? 'G' : qBlue(pixel) ? 'B' : '-';
            if (!colors.endsWith(color))
                colors += color;
        }
        return colors;
    }

    /// Plays a slow transition until the window shows these colours; false if it never does.
    bool RevealShows(int transition, const QString &colors)
    {
        std::stop_source seen;
        QTimer watch;
        watch.callOnTimeout([&] {
            if (Colors() == colors)
                seen.request_stop();
        });
        watch.start(5);
        m_image->Reveal(transition, Slowest, seen.get_token());
        return seen.stop_requested();
    }

    /// Interrupts a slow transition; true if it returned without waiting for its time to pass.
    bool IsCutShortBy(const std::function<void()> &interruption)
    {
        bool timePassed = false;
        QObject scope;
        QTimer::singleShot(0, &scope, [&] {
            interruption();
            QTimer::singleShot(1000, &scope, [&] { timePassed = true; });
        });
        m_image->Reveal(LeftToRight, Slowest, m_stop.get_token());
        return !timePassed;
    }

    std::unique_ptr<QWidget> m_window = std::make_unique<QWidget>();
    EffectImage *m_bar = new EffectImage(m_window.get());
    QPointer<EffectImage> m_image = new EffectImage(m_window.get());
    std::stop_source m_stop;
};

} // namespace

TEST_F(EffectWidgetTest, ReturnsWhenItsTimeIsOverAndShowsThePicture)
{
    const QDeadlineTimer shortest(200, Qt::PreciseTimer);
    m_image->Reveal(LeftToRight, Fastest, {});
    EXPECT_TRUE(shortest.hasExpired());
    EXPECT_EQ(Colors(), "GR-");
}

TEST_F(EffectWidgetTest, PushesWhatLayBeneathButNotWhatLiesAbove)
{
    auto *above = new EffectImage(m_window.get());
    above->SetPicture(Plain(Qt::blue));
    above->setGeometry(300, 0, 5, 60);
    above->show();
    EXPECT_TRUE(RevealShows(PushRight, "GRG-B-"));
    EXPECT_EQ(Colors(), "GRBR-");
}

TEST_F(EffectWidgetTest, AVisibleWidgetGoesOverFromWhatItShowed)
{
    m_image->Reveal(NoTransition, Slowest, {});
    m_image->SetPicture(Plain(Qt::transparent));
    m_image->SetPicture(Plain(Qt::blue));
    EXPECT_TRUE(RevealShows(LeftToRight, "GBR-"));

    m_image->SetPicture(Plain(Qt::transparent));
    EXPECT_TRUE(RevealShows(LeftToRight, "G-B-"));
}

TEST_F(EffectWidgetTest, AHugeWidgetPlaysInThePartThatIsInView)
{
    m_image->setGeometry(-100'000, -100'000, 200'000, 200'000);
    EXPECT_TRUE(RevealShows(LeftToRight, "R-"));
    EXPECT_EQ(Colors(), "R");
}

TEST_F(EffectWidgetTest, FollowsChangesOfSizeAndContentWhilePlaying)
{
    QTimer::singleShot(0, m_image, [this] {
        m_image->setGeometry(100, 10, 200, 40);
        m_image->SetPicture(Plain(Qt::blue));
    });
    EXPECT_TRUE(RevealShows(LeftToRight, "G-B-"));
    EXPECT_TRUE(IsCutShortBy([this] {
        m_image->resize(0, 0);
        Sleep(std::chrono::milliseconds(50));
        m_stop.request_stop();
    }));
}

TEST_F(EffectWidgetTest, IsCutShortByHidingAnotherRevealOrAStop)
{
    EXPECT_TRUE(IsCutShortBy([this] { m_image->hide(); }));
    EXPECT_EQ(Colors(), "G-");
    EXPECT_TRUE(IsCutShortBy([this] { m_image->Reveal(PushRight, Fastest, {}); }));
    m_image->hide();
    EXPECT_TRUE(IsCutShortBy([this] {
        m_stop.request_stop();
        EXPECT_EQ(Colors(), "GR-");
    }));
}

TEST_F(EffectWidgetTest, SurvivesBeingDeletedWithItsWindow)
{
    EXPECT_TRUE(IsCutShortBy([this] {
        m_window.reset();
        m_stop.request_stop();
    }));
}

TEST_F(EffectWidgetTest, IsCutShortByItsDeletion)
{
    EXPECT_TRUE(IsCutShortBy([this] { delete m_image; }));
}

TEST_F(EffectWidgetTest, DoesNotWaitWhenNothingCanBeSeen)
{
    const auto waits = [this] {
        bool eventsRan = false;
        const QObject scope;
        QTimer::singleShot(0, &scope, [&] { eventsRan = true; });
        m_image->Reveal(LeftToRight, Slowest, {});
        return eventsRan;
    };
    m_image->resize(0, 40);
    EXPECT_FALSE(waits());
    m_image->resize(40, 40);
    m_window->hide();
    EXPECT_FALSE(waits());
    EXPECT_FALSE(m_image->isHidden());
}

} // namespace vantrell
