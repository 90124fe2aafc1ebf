#include "support/samples.h"

#include "platform/media/clip_element.h"
#include "platform/media/sound_element.h"
#include "support/controls.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace vantrell {
namespace {

/// The length that the index gives, in milliseconds; 0 when it gives none.
double StatedLength(const Sample &sample)
{
    const QRegularExpression seconds("(?:duration|ppq,) ([0-9.]+)");
    return 1000 * seconds.match(sample.Facts).captured(1).toDouble();
}

/// The native size that the index gives; empty for a sound.
QSize StatedSize(const Sample &sample)
{
    const auto size = QRegularExpression(R"( (\d+)x(\d+) )").match(sample.Facts);
    return {size.captured(1).toInt(), size.captured(2).toInt()};
}

class MediaSamples : public testing::Test
{
protected:
    template <typename Element>
    Element &Start(const Sample &sample)
    {
        auto *element = new Element(&m_owner);
        element->Open(sample.Path);
        QElapsedTimer clock;
        clock.start();
        QObject::connect(element, &Element::Ended, [this, sample, clock] {
            // The slack covers a file that is cut off before the length that its header states.
            EXPECT_GE(clock.elapsed(), StatedLength(sample) - 150) << sample.Path.toStdString();
            ++m_endCount;
        });
        element->Play();
        return *element;
    }

    QWidget m_owner;
    int m_endCount = 0;
};

TEST_F(MediaSamples, AllPlayAtOnceAtTheirSizeAndForTheirLength)
{
    const QList<Sample> samples = SamplesIn("media");
    if (samples.isEmpty())
        GTEST_SKIP() << "There are no samples beside the checkout.";

    for (const Sample &sample : samples) {
        SCOPED_TRACE(sample.Path.toStdString());
        if (const QSize size = StatedSize(sample); size.isEmpty())
            Start<SoundElement>(sample);
        else
            EXPECT_EQ(Start<ClipElement>(sample).NativeSize(), size);
    }
    EXPECT_TRUE(Eventually([&] { return m_endCount == samples.size(); })) << m_endCount;
}

} // namespace
} // namespace vantrell
