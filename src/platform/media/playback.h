#pragma once

#include <QImage>
#include <QString>

#include <stop_token>

// All that the program and its playback plug-in know of each other. The libraries that play media
// are slow to load and large, so a show without media never loads them.

namespace vantrell {

struct MediaSource
{
    enum class Type { Clip, Sound, CdTrack };

    Type Kind = Type::Clip;
    QString Path;  ///< an absolute path; for a CD a cue sheet, or empty for the default drive
    int Track = 0; ///< of a CD
};

/// The controls of an open source. They may be used from any thread and return at once.
class Playback
{
public:
    /// Goes on from where it stands; after the end, from the start.
    virtual void Play() = 0;
    virtual void Stop() = 0;

    /// 0 is silent and 1 is as recorded.
    virtual void SetGain(double gain) = 0;

protected:
    ~Playback() = default;
};

/// Hears the news of a playback, on the thread that runs it.
class PlaybackListener
{
public:
    /// The source stands at its start, and its first frame has been handed over. The controls are
    /// good until the stop is requested.
    virtual void OnOpened(Playback &playback) = 0;
    virtual void OnFrame(const QImage &frame) = 0;
    virtual void OnEnded() = 0;

    /// It cannot be opened, or cannot play on.
    virtual void OnFailed(const QString &reason) = 0;

protected:
    ~PlaybackListener() = default;
};

/// The plug-in's only entry. Opens a source and serves it on the calling thread until the stop is
/// requested; returns earlier only when the source cannot be opened.
extern "C" Q_DECL_EXPORT void RunPlayback(const MediaSource &source, PlaybackListener &listener,
                                          const std::stop_token &stop);

} // namespace vantrell
