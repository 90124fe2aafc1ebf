#include "core/busy_window.h"

#include "platform/desktop/files.h"
#include "platform/desktop/painted_ahead.h"
#include "platform/desktop/windows.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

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
    PaintAhead(*this);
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
    QDialog::showEvent(event);
}

void BusyWindow::hideEvent(QHideEvent *event)
{
    m_pointer.reset();
    QDialog::hideEvent(event);
}

} // namespace vantrell
