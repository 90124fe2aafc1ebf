#include "platform/media/clip_element.h"
#include "support/bytes.h"

#include "platform/desktop/failure.h"
#include "platform/desktop/waiting.h"
#include "support/controls.h"
#include "support/media_fixtures.h"
#include "support/scratch_folder.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;

namespace vantrell {
namespace {

QByteArray Atom(const QByteArray &id, const QByteArray &content)
{
    return BigEndian<quint32>(content.size() + 8) + id + content;
}

/// A mov file of one frame, 32 by 16 with a red top and a blue bottom, marked as turned clockwise.
QByteArray TurnedMovie()
{
    const auto zeros = [](int count) { return QByteArray(count, 0); };
    const QByteArray frame = Hex("ff0000").repeated(32 * 8) + Hex("0000ff").repeated(32 * 8);
    const QByteArray timing = zeros(12) + Hex("0000000a 00000001");
    const QByteArray straight = Hex("00010000") + zeros(12) + Hex("00010000") + zeros(12);
    const QByteArray turned = zeros(4) + Hex("00010000 00000000 ffff0000") + zeros(16);
    const QByteArray oneEntry = Hex("00000000 00000001");

    const QByteArray format = zeros(24) + Hex("0020 0010") + zeros(46) + Hex("0018 ffff");
    const QByteArray table = Atom("stsd", oneEntry + Atom("raw ", format))
                             + Atom("stts", oneEntry + Hex("00000001 00000001"))
                             + Atom("stsc", oneEntry + Hex("00000001 00000001 00000001"))
                             + Atom("stsz", Hex("00000000 00000600 00000001"))
                             + Atom("stco", oneEntry + Hex("00000008"));
    const QByteArray media = Atom("mdhd", timing + zeros(4))
                             + Atom("hdlr", zeros(8) + "vide" + zeros(12))
                             + Atom("minf", Atom("stbl", table));
    const QByteArray track =
        Atom("tkhd", zeros(40) + turned + Hex("40000000 00200000 00100000")) + Atom("mdia", media);
    const QByteArray header = timing + zeros(16) + straight + Hex("40000000") + zeros(28);
    return Atom("mdat", frame) + Atom("moov", Atom("mvhd", header) + Atom("trak", track));
}

class ClipElementTest : public testing::Test
{
protected:
    ClipElementTest() { m_clip->resize(200, 50); }

    /// The colour of the far corner, which only a stretched picture reaches.
    QColor Shown() const { return m_clip->grab().toImage().pixelColor(199, 49); }

    bool ComesToShow(const QColor &color) const
    {
        return Eventually([&] { return Shown() == color; });
    }

    ScratchFolder m_folder;
    const QString m_path = m_folder.Write("clip.avi", ClipFile({Qt::red, Qt::blue}, 150ms));
    std::unique_ptr<ClipElement> m_clip = std::make_unique<ClipElement>();
    QSignalSpy m_ends{m_clip.get(), &ClipElement::Ended};
};

TEST_F(ClipElementTest, PlaysFromItsFirstFrameToItsLastAndAgain)
{
    m_clip->Open(m_path);
    EXPECT_EQ(m_clip->NativeSize(), ClipSize);
    EXPECT_EQ(Shown(), Qt::red);
    EXPECT_TRUE(m_clip->IsStopped());

    for (const int plays : {1, 2}) {
        m_clip->Play();
        EXPECT_FALSE(m_clip->IsStopped());
        ASSERT_TRUE(Eventually([&] { return m_ends.count() == plays; }));
        EXPECT_TRUE(m_clip->IsStopped());
        EXPECT_TRUE(ComesToShow(Qt::blue));
    }

    m_clip->Close();
    EXPECT_TRUE(m_clip->NativeSize().isEmpty());
    EXPECT_EQ(Shown(), Qt::black);
}

TEST_F(ClipElementTest, AStopIsNoEndAndPlayGoesOnFromThere)
{
    m_clip->Open(m_path);
    m_clip->Play();
    m_clip->Stop();
    Sleep(600ms);
    EXPECT_TRUE(m_clip->IsStopped());
    EXPECT_EQ(m_ends.count(), 0);

    m_clip->Play();
    EXPECT_TRUE(Eventually([&] { return m_ends.count() == 1; }));
}

TEST_F(ClipElementTest, RepeatsPaintsAndSignalsWhileASlotWaits)
{
    bool sawTheNextLaps = false;
    const auto waitThenDelete = [&] {
        sawTheNextLaps = ComesToShow(Qt::red) && ComesToShow(Qt::blue)
                         && Eventually([&] { return m_ends.count() >= 3; }) && !m_clip->IsStopped();
        m_clip.reset();
    };
    QObject::connect(m_clip.get(), &ClipElement::Ended, m_clip.get(), waitThenDelete,
                     Qt::SingleShotConnection);
    m_clip->SetRepeat(true);
    m_clip->Open(m_path);
    m_clip->Play();

    ASSERT_TRUE(Eventually([&] { return !m_clip; }));
    EXPECT_TRUE(sawTheNextLaps);
}

TEST_F(ClipElementTest, AClipFilmedOnItsSideStandsUpright)
{
    m_clip->Open(m_folder.Write("turned.mov", TurnedMovie()));
    EXPECT_EQ(m_clip->NativeSize(), QSize(16, 32));
    EXPECT_EQ(Shown(), Qt::red);
}

TEST_F(ClipElementTest, RefusesWhatIsNoClipAndFollowsNoReference)
{
    const QByteArray target = m_path.toUtf8();
    const QByteArray clip = ClipFile({Qt::red}, 100ms);
    QByteArray unknownCodec = clip;
    const qsizetype compressionAt = clip.indexOf("strf") + 24;
    unknownCodec.replace(compressionAt, 4, "NONE");

    const std::pair<QString, QByteArray> files[] = {
        {"empty.avi", {}},
        {"noise.mmm", QByteArray(4000, 'x')},
        {"headers.avi", clip.left(clip.indexOf("movi") + 4)},
        {"codec.avi", unknownCodec},
        {"playlist.avi", "#EXTM3U\n" + target + "\n"},
        {"edits.mpg", "# mpv EDL v0\n" + target + "\n"},
        {"joined.mov", "ffconcat version 1.0\nfile clip.avi\n"},
    };
    for (const auto &[name, bytes] : files)
        EXPECT_THROW(m_clip->Open(m_folder.Write(name, bytes)), Failure) << name.toStdString();

    m_clip->Open(m_path);
    EXPECT_THROW(m_clip->Open("http://localhost/clip.avi"), Failure);
    m_clip->Play();
    EXPECT_TRUE(m_clip->IsStopped());
    EXPECT_EQ(m_ends.count(), 0);
}

} // namespace
} // namespace vantrell
