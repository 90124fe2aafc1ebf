#pragma once

#include "core/pseudo_files.h"

#include <QImage>
#include <QWidget>

namespace vantrell {

/// Shows a plain or shaded background, and a picture at its own size in the top left corner.
class PreviewBoard : public QWidget
{
public:
    using QWidget::QWidget;

    void SetBackground(const QColor &color, FadeFlags fade);
    void SetPicture(const QImage &picture);
    const QImage &Picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    FadeFlags m_fade;
    QImage m_picture;
};

} // namespace vantrell
