#pragma once

#include "platform/desktop/controls.h"

#include <QDialog>

#include <optional>

namespace vantrell {

/// The start-up banner and the window of the missing-file search. Closing it is how the user
/// cancels; the busy pointer shows while it is open.
class BusyWindow : public QDialog
{
    Q_OBJECT

public:
    /// What the window says until it is told otherwise.
    static constexpr QLatin1StringView ReadingText{" Reading the file..."};

    explicit BusyWindow(Qt::CursorShape pointer);

    void SetText(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QLabel *m_label;
    Qt::CursorShape m_shape;
    std::optional<ScopedPointerShape> m_pointer;
};

} // namespace vantrell
