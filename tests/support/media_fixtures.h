#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QSize>

#include <chrono>

// The contents of small media files, for ScratchFolder::Write().

namespace vantrell {

/// The highest sample of the tone that these files hold.
inline constexpr int TonePeak = 16000;

/// The native size of ClipFile().
inline constexpr QSize ClipSize(32, 24);

/// A tone as bare samples, in the format of an audio CD.
QByteArray ToneSamples(std::chrono::milliseconds length, int peak = TonePeak);

/// A wav file of one tone.
QByteArray WaveFile(std::chrono::milliseconds length);

/// A mid file of one note.
QByteArray MidiFile(std::chrono::milliseconds length);

/// An rmi file of one note.
QByteArray RmiFile(std::chrono::milliseconds length);

/// An avi file that shows each colour for the same time, to the sound of one tone.
QByteArray ClipFile(const QList<QColor> &colors, std::chrono::milliseconds timePerColor);

} // namespace vantrell
