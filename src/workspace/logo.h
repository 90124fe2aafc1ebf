#pragma once

#include <QAbstractButton>
#include <QTimer>

namespace vantrell {

/// The logo beside the tool bar, which swings to and fro through its frames.
class Logo : public QAbstractButton
{
    Q_OBJECT

public:
    Logo();

    /// It goes on from the frame at which it was halted.
    void SetAnimated(bool animated);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Advance();

    QTimer m_timer{this};
    int m_frame = 0;
    int m_step = 0;
};

} // namespace vantrell
