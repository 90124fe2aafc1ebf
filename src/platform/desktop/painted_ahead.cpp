#include "platform/desktop/painted_ahead.h"

#include "platform/desktop/x11.h"

#include <QEvent>
#include <QWidget>

namespace vantrell {

namespace {

class AheadOfPainting : public QObject
{
public:
    explicit AheadOfPainting(QWidget &window) : QObject(&window), m_window(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            x11::ShowUntilPainted(m_window.winId(), m_window.grab().toImage());
            m_ahead = true;
        } else if (event->type() == QEvent::Paint && m_ahead) {
            // What it paints may differ from the picture by the time it is shown again.
            x11::ShowUntilPainted(m_window.winId(), {});
            m_ahead = false;
        }
        return false;
    }

private:
    QWidget &m_window;
    bool m_ahead = false;
};

} // namespace

void PaintAhead(QWidget &window)
{
    new AheadOfPainting(window);
}

} // namespace vantrell
