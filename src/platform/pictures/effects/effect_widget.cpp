#include "platform/pictures/effects/effect_widget.h"

#include "platform/desktop/waiting.h"
#include "platform/pictures/effects/transition.h"

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>
#include <utility>

using namespace std::chrono_literals;

namespace vantrell {

namespace {

constexpr auto FrameInterval = 16ms;

/// A picture of an area of a widget, as sharp as its screen, and transparent where `paint` leaves
/// it so. The painter has the widget's coordinates.
QImage Capture(const QWidget &widget, const QRect &area,
               const std::function<void(QPainter &)> &paint)
{
    QImage picture(area.size() * widget.devicePixelRatio(), FrameFormat);
    if (picture.isNull())
        return picture;
    picture.setDevicePixelRatio(widget.devicePixelRatio());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.translate(-area.topLeft());
    paint(painter);
    return picture;
}

/// Paints what lies beneath an area of a widget: its parent, and the siblings below it.
void PaintGround(QPainter &painter, const QWidget &widget, const QRect &area)
{
    if (widget.isWindow())
        return;
    const auto render = [&](QWidget &other, QPoint origin, QWidget::RenderFlags flags) {
        const QRect part = area.translated(-origin) & other.rect();
        if (!part.isEmpty())
            other.render(&painter, origin + part.topLeft(), part, flags);
    };
    QWidget &parent = *widget.parentWidget();
    render(parent, -widget.pos(), QWidget::DrawWindowBackground);
    for (QWidget *sibling : parent.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (sibling == &widget)
            break;
        if (sibling->isVisible() && !sibling->isWindow())
            render(*sibling, sibling->pos() - widget.pos(), QWidget::DrawChildren);
    }
}

} // namespace

struct EffectWidget::Playback
{
    int Transition = 0;
    std::chrono::duration<double> Duration{};
    QImage FormerLook;

    QElapsedTimer Clock;
    QTimer Ticker;
    Waiter End;

    /// The pictures show Area, and were taken while the widget had this geometry.
    QRect Geometry;
    QRect Area;
    QImage OldPicture;
    QImage NewPicture;
    QImage Frame;
};

EffectWidget::EffectWidget(QWidget *parent) : QWidget(parent) {}

EffectWidget::~EffectWidget()
{
    EndTransition();
}

void EffectWidget::Reveal(int transition, int speed, const std::stop_token &stop)
{
    const bool plays = HasFrames(transition) && !stop.stop_requested();
    QImage formerLook;
    if (plays && isVisible())
        formerLook = m_formerLook ? *m_formerLook : CurrentLook();
    EndTransition();
    show();
    if (!plays || !isVisible() || AreaInView().isEmpty())
        return;

    const auto playback = std::make_shared<Playback>();
    playback->Transition = transition;
    playback->Duration = TransitionDuration(speed);
    playback->FormerLook = std::move(formerLook);
    Play(playback, stop);
}

void EffectWidget::PrepareContentChange(bool opaque)
{
    if (isVisible() && !m_formerLook)
        m_formerLook = CurrentLook();
    if (m_playback)
        m_playback->Geometry = {};
    m_contentIsOpaque = opaque;
    UpdateOpacity();
    update();
}

void EffectWidget::paintEvent(QPaintEvent *event)
{
    m_formerLook.reset();
    QPainter painter(this);
    PaintLook(painter, event->rect());
}

void EffectWidget::hideEvent(QHideEvent *event)
{
    // A show keeps its pace while its window is minimised.
    if (event->spontaneous())
        return;
    m_formerLook.reset();
    EndTransition();
}

// A timer draws the frames, so that they go on when an event starts a wait of its own.
void EffectWidget::Play(const std::shared_ptr<Playback> &playback, const std::stop_token &stop)
{
    m_playback = playback;
    UpdateOpacity();
    TakePictures();
    connect(&playback->Ticker, &QTimer::timeout, this, &EffectWidget::ShowNextFrame);
    playback->Ticker.setTimerType(Qt::PreciseTimer);
    playback->Ticker.start(FrameInterval);
    playback->Clock.start();

    const auto end = [self = QPointer(this), &playback] {
        if (self && self->m_playback == playback)
            self->EndTransition();
    };
    const std::stop_callback onStop(stop, end);
    playback->End.Wait(stop);
    end();
}

void EffectWidget::ShowNextFrame()
{
    Playback &playback = *m_playback;
    const double progress = playback.Clock.nsecsElapsed() * 1ns / playback.Duration;
    if (progress >= 1) {
        EndTransition();
        return;
    }
    if (playback.Geometry != geometry() || playback.Area != AreaInView())
        TakePictures();
    DrawFrame(playback.Transition, progress, playback.OldPicture, playback.NewPicture,
              playback.Frame);
    update();
}

// The ground is left out of the pictures unless it has to move, so it stays alive beneath them.
void EffectWidget::TakePictures()
{
    Playback &playback = *m_playback;
    const QRect area = AreaInView();
    playback.Geometry = geometry();
    playback.Area = area;
    playback.OldPicture = Capture(*this, area, [&](QPainter &painter) {
        if (MovesOldPicture(playback.Transition))
            PaintGround(painter, *this, area);
        painter.drawImage(playback.FormerLook.offset() - pos(), playback.FormerLook);
    });
    playback.NewPicture =
        Capture(*this, area, [&](QPainter &painter) { PaintContent(painter, area); });
    playback.Frame = playback.OldPicture;
}

void EffectWidget::EndTransition()
{
    if (const std::shared_ptr<Playback> playback = std::exchange(m_playback, nullptr)) {
        playback->Ticker.stop();
        playback->End.Wake();
        UpdateOpacity();
        update();
    }
}

void EffectWidget::UpdateOpacity()
{
    setAttribute(Qt::WA_OpaquePaintEvent, m_contentIsOpaque && !m_playback);
}

/// The part of the widget that its parent does not cut off.
QRect EffectWidget::AreaInView() const
{
    return isWindow() ? rect() : rect() & parentWidget()->rect().translated(-pos());
}

/// What the widget shows now. The picture's offset is its place in the parent.
QImage EffectWidget::CurrentLook()
{
    const QRect area = AreaInView();
    QImage look = Capture(*this, area, [&](QPainter &painter) { PaintLook(painter, area); });
    look.setOffset(mapToParent(area.topLeft()));
    return look;
}

void EffectWidget::PaintLook(QPainter &painter, const QRect &exposed)
{
    if (m_playback)
        painter.drawImage(m_playback->Area.topLeft(), m_playback->Frame);
    else
        PaintContent(painter, exposed);
}

} // namespace vantrell
