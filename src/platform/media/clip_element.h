#pragma once

#include "platform/media/transport.h"

#include <QWidget>

#include <stop_token>

namespace vantrell {

/// An ordinary widget that plays a video or an animation, stretched to its rectangle. It is black
/// while it has no picture. Transport tells how the controls and the signal behave, and what may
/// happen while opening.
class ClipElement : public QWidget
{
    Q_OBJECT

public:
    explicit ClipElement(QWidget *parent = nullptr);

    /// Opens an avi, mov, mpg, flc or fli file, whose content decides which it is, and shows its
    /// first frame. Throws Failure.
    void Open(const QString &path, const std::stop_token &stop = {});
    void Close() { m_transport.Close(); }

    /// In pixels; empty while nothing is open, and for a clip of nothing but sound.
    QSize NativeSize() const { return m_transport.Frame().size(); }

    void Play() { m_transport.Play(); }
    void Stop() { m_transport.Stop(); }
    bool IsStopped() const { return m_transport.IsStopped(); }
    void SetRepeat(bool repeat) { m_transport.SetRepeat(repeat); }
    void SetVolume(int volume) { m_transport.SetVolume(volume); }

signals:
    /// At the end of play, and of every lap while it repeats. The last frame stays.
    void Ended();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Transport m_transport;
};

} // namespace vantrell
