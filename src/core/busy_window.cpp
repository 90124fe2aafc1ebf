#include "core/busy_window.h"

#include "platform/desktop/files.h"
#include "platform/desktop/windows.h"
#include "platform/desktop/x11.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace vantrell {

BusyWindow::BusyWindow(Qt::CursorShape pointer)
    : m_label(MakeLabel("Label1", ReadingText)), m_shape(pointer)
{
    setObjectName("FormTop");
    setWindowTitle("Information");
    // Esc must keep reaching the show while a search runs.
    setAttribute(Qt::WA_ShowWithoutActivating);

    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label, 1);
    layout->addWidget(MakeButton("Command1", "Cancel", [this] { reject(); }), 0, Qt::AlignCenter);
    FixFrame(*this, {3555, 1605});
    CenterOnScreen(*this);
}

void BusyWindow::SetText(const QString &text)
{
    m_label->setText(WithLf(text));
    // It only grows, so that it does not twitch as the search moves from folder to folder.
    const int width = std::max(this->width(), minimumSizeHint().width());
    setFixedSize(size().expandedTo({width, heightForWidth(width)}));
}

void BusyWindow::showEvent(QShowEvent *event)
{
    m_pointer.emplace(m_shape);
    // What comes before the window can be painted may take a while without events, such as
    // finding a file on a slow disk; until then the window would be a black box.
    x11::ShowUntilPainted(winId(), grab().toImage());
    m_shownUnpainted = true;
    QDialog::showEvent(event);
}

void BusyWindow::paintEvent(QPaintEvent *event)
{
    // Its text may have changed since.
    if (std::exchange(m_shownUnpainted, false))
        x11::ShowUntilPainted(winId(), {});
    QDialog::paintEvent(event);
}

void BusyWindow::hideEvent(QHideEvent *event)
{
    m_pointer.reset();
    QDialog::hideEvent(event);
}

} // namespace vantrell
