#pragma once

#include "base/owned.h"
#include "platform/media/playback.h"
#include "platform/media/plugin/pcm_stream.h"

#include <QByteArray>

#include <mpv/client.h>

#include <memory>

namespace vantrell {

/// An instance of libmpv that is set up to read one source, and can reach nothing else.
class MpvCore
{
public:
    /// Throws Failure.
    explicit MpvCore(const MediaSource &source);
    Q_DISABLE_COPY_MOVE(MpvCore)

    mpv_handle *Handle() const { return m_handle.get(); }

    /// Starts to read the source from its beginning. Returns at once.
    void Load();

    /// Returns at once.
    void Set(const char *property, const QByteArray &value);

    /// Empty when the property has no value. Waits for the instance, which in turn waits for its
    /// frames to be taken: the thread that takes them may ask only while it is paused.
    QByteArray Get(const QByteArray &property) const;

private:
    void ServeStream();
    qsizetype ReadStream(char *buffer, qsizetype size);

    // The instance reads the stream until it is destroyed, so it comes last.
    std::unique_ptr<PcmStream> m_stream;
    QByteArray m_unreadSound;
    QByteArray m_location;
    Owned<mpv_handle, mpv_terminate_destroy> m_handle;
};

} // namespace vantrell
