#pragma once

#include <QImage>
#include <QWidget>

#include <memory>
#include <optional>
#include <stop_token>

namespace vantrell {

/// A widget that can appear with a transition. Wherever its content is transparent, what lies
/// beneath shows through.
class EffectWidget : public QWidget
{
    Q_OBJECT

public:
    ~EffectWidget() override;

    /// Makes the widget visible with a transition (see ChooseTransition) at a speed of 0..200, and
    /// returns when that is over. Events run meanwhile, and may delete the widget.
    ///
    /// A hidden widget appears over what lies beneath it. A visible one goes over from what it
    /// last painted: change its content, and call this before any events run.
    ///
    /// A stop, hiding, deletion or another Reveal() cuts the transition short. There is none while
    /// the parent is hidden. The stacking order is left alone.
    void Reveal(int transition, int speed, const std::stop_token &stop);

protected:
    explicit EffectWidget(QWidget *parent);

    /// Paints the content into rect(). Only `exposed` needs to be painted.
    virtual void PaintContent(QPainter &painter, const QRect &exposed) = 0;

    /// To be called before anything that PaintContent() depends on is changed.
    /// `opaque` promises that the new content covers all of rect(), which spares whatever lies
    /// beneath from being painted.
    void PrepareContentChange(bool opaque);

    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Playback;

    void Play(const std::shared_ptr<Playback> &playback, const std::stop_token &stop);
    void ShowNextFrame();
    void TakePictures();
    void EndTransition();
    void UpdateOpacity();

    QRect AreaInView() const;
    QImage CurrentLook();
    void PaintLook(QPainter &painter, const QRect &exposed);

    bool m_contentIsOpaque = false;
    std::shared_ptr<Playback> m_playback;
    /// What is still on the screen although the content has changed.
    std::optional<QImage> m_formerLook;
};

} // namespace vantrell
