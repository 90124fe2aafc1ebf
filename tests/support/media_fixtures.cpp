#include "support/media_fixtures.h"

#include "support/bytes.h"

#include <cmath>
#include <numbers>

using std::chrono::milliseconds;

namespace vantrell {

namespace {

constexpr int SampleRate = 44100;
constexpr int BytesPerSoundFrame = 4;
constexpr int ToneHertz = 441;

QByteArray Chunk(const QByteArray &id, const QByteArray &content)
{
    return id + LittleEndian<quint32>({content.size()}) + content
           + QByteArray(content.size() % 2, 0);
}

QByteArray SoundFormat()
{
    constexpr int Pcm = 1;
    return LittleEndian<quint16>({Pcm, 2})
           + LittleEndian<quint32>({SampleRate, SampleRate * BytesPerSoundFrame})
           + LittleEndian<quint16>({BytesPerSoundFrame, 16});
}

QByteArray PictureFormat()
{
    return LittleEndian<quint32>({40, ClipSize.width(), ClipSize.height()})
           + LittleEndian<quint16>({1, 24}) + QByteArray(24, 0);
}

QByteArray Picture(const QColor &color)
{
    return LittleEndian<quint8>({color.blue(), color.green(), color.red()})
        .repeated(ClipSize.width() * ClipSize.height());
}

/// The description of a stream of `count` units, `rate / scale` of them in a second.
QByteArray AviStream(const QByteArray &type, qint64 rate, qint64 scale, qint64 count, int unitSize,
                     const QByteArray &format)
{
    const QByteArray header =
        type + LittleEndian<quint32>({0, 0, 0, 0, scale, rate, 0, count, 0, 0, unitSize, 0, 0});
    return Chunk("LIST", "strl" + Chunk("strh", header) + Chunk("strf", format));
}

QByteArray AviHeaders(qint64 frames, milliseconds timePerFrame)
{
    const qint64 time = timePerFrame.count();
    const QByteArray header = LittleEndian<quint32>(
        {time * 1000, 0, 0, 0, frames, 0, 2, 0, ClipSize.width(), ClipSize.height(), 0, 0, 0, 0});
    const QByteArray pictures = AviStream("vids", 1000, time, frames, 0, PictureFormat());
    const QByteArray sound = AviStream("auds", SampleRate, 1, frames * time * SampleRate / 1000,
                                       BytesPerSoundFrame, SoundFormat());
    return Chunk("LIST", "hdrl" + Chunk("avih", header) + pictures + sound);
}

} // namespace

QByteArray ToneSamples(milliseconds length, int peak)
{
    constexpr int FramesPerWave = SampleRate / ToneHertz;
    QByteArray wave;
    for (int frame = 0; frame < FramesPerWave; ++frame) {
        const int sample = qRound(peak * std::sin(2 * std::numbers::pi * frame / FramesPerWave));
        wave += LittleEndian<qint16>({sample, sample});
    }
    const qsizetype frames = length.count() * SampleRate / 1000;
    return wave.repeated(frames / FramesPerWave + 1).left(frames * BytesPerSoundFrame);
}

QByteArray WaveFile(milliseconds length)
{
    return Chunk("RIFF",
                 "WAVE" + Chunk("fmt ", SoundFormat()) + Chunk("data", ToneSamples(length)));
}

QByteArray MidiFile(milliseconds length)
{
    // One track at 500 ticks to the beat, which makes a tick a millisecond.
    const QByteArray header = "MThd" + Hex("00000006 0000 0001 01f4");
    const qint64 ticks = length.count();
    const QByteArray noteOn = Hex("00 90 45 7f");
    const QByteArray delay =
        LittleEndian<quint8>({0x80 | ticks >> 14, 0x80 | ticks >> 7, ticks & 0x7f});
    const QByteArray noteOffAndEnd = Hex("80 45 00 00 ff 2f 00");
    const QByteArray track = noteOn + delay + noteOffAndEnd;
    return header + "MTrk" + BigEndian<quint32>(track.size()) + track;
}

QByteArray RmiFile(milliseconds length)
{
    return Chunk("RIFF", "RMID" + Chunk("DISP", "odd") + Chunk("data", MidiFile(length)));
}

QByteArray ClipFile(const QList<QColor> &colors, milliseconds timePerColor)
{
    QByteArray movie = "movi";
    for (const QColor &color : colors)
        movie += Chunk("00db", Picture(color)) + Chunk("01wb", ToneSamples(timePerColor));
    return Chunk("RIFF", "AVI " + AviHeaders(colors.size(), timePerColor) + Chunk("LIST", movie));
}

} // namespace vantrell
