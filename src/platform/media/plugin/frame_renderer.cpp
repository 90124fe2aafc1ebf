#include "platform/media/plugin/frame_renderer.h"

#include "platform/desktop/failure.h"

#include <QByteArray>

#include <array>

namespace vantrell {

FrameRenderer::FrameRenderer(mpv_handle *handle)
{
    QByteArray type = MPV_RENDER_API_TYPE_SW;
    mpv_render_param parameters[] = {{MPV_RENDER_PARAM_API_TYPE, type.data()}, {}};
    mpv_render_context *context = nullptr;
    if (mpv_render_context_create(&context, handle, parameters) < 0)
        throw Failure("The playback library cannot draw pictures.");
    m_context.reset(context);
    mpv_render_context_set_update_callback(
        context, [](void *instance) { mpv_wakeup(static_cast<mpv_handle *>(instance)); }, handle);
}

bool FrameRenderer::IsFrameDue() const
{
    return (mpv_render_context_update(m_context.get()) & MPV_RENDER_UPDATE_FRAME) != 0;
}

QImage FrameRenderer::Render(QSize size)
{
    QImage frame(size, QImage::Format_ARGB32);
    std::array extent = {frame.width(), frame.height()};
    QByteArray format = "bgra";
    size_t stride = frame.bytesPerLine();
    int waitsForItsTime = 0;
    mpv_render_param parameters[] = {
        {MPV_RENDER_PARAM_SW_SIZE, extent.data()},
        {MPV_RENDER_PARAM_SW_FORMAT, format.data()},
        {MPV_RENDER_PARAM_SW_STRIDE, &stride},
        {MPV_RENDER_PARAM_SW_POINTER, frame.bits()},
        {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &waitsForItsTime},
        {},
    };
    if (mpv_render_context_render(m_context.get(), parameters) < 0)
        return {};
    // Some clips carry transparency, but the element is opaque.
    frame.convertTo(QImage::Format_RGB32);
    return frame;
}

void FrameRenderer::Skip()
{
    int skips = 1;
    mpv_render_param parameters[] = {{MPV_RENDER_PARAM_SKIP_RENDERING, &skips}, {}};
    mpv_render_context_render(m_context.get(), parameters);
}

} // namespace vantrell
