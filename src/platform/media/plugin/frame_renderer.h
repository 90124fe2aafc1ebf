#pragma once

#include "base/owned.h"

#include <QImage>

#include <mpv/render.h>

namespace vantrell {

/// Takes the frames of a libmpv instance as images. Each frame interrupts mpv_wait_event(), and
/// must then be rendered or skipped, because the instance waits for that.
class FrameRenderer
{
public:
    /// Throws Failure.
    explicit FrameRenderer(mpv_handle *handle);

    bool IsFrameDue() const;

    /// The frame that is due, or else the one before it.
    QImage Render(QSize size);
    void Skip();

private:
    Owned<mpv_render_context, mpv_render_context_free> m_context;
};

} // namespace vantrell
