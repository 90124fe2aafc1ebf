#include "player/elements/video_element.h"

#include "platform/desktop/failure.h"

namespace vantrell {

VideoElement::VideoElement(const ShowContext &context) : Element(context)
{
    QObject::connect(&m_clip, &ClipElement::Ended, &m_clip, [this] { EndPlay(); });
}

void VideoElement::Present(int number)
{
    Place(number);
    const NumberRecord record = Record();
    const bool repeats = record.PlayMode == PlayContinuously;
    m_endAction.Set(record.EndRunLink, repeats);
    m_clip.SetRepeat(repeats);
    m_clip.SetVolume(record.Volume);
    m_clip.show();
    if (SkipOnFailure([&] { m_clip.Open(record.File, Context().Stop); }))
        m_clip.Play();
}

void VideoElement::Reset()
{
    m_clip.hide();
    m_clip.Close();
}

void VideoElement::Click(QPoint point)
{
    if (!Record().RunLink.isEmpty())
        Element::Click(point);
    else if (m_clip.IsStopped())
        m_clip.Play();
    else
        m_clip.Stop();
}

void VideoElement::EndPlay()
{
    if (Record().PlayMode == DisappearAfterPlay)
        Reset();
    m_endAction.Trigger();
}

} // namespace vantrell
