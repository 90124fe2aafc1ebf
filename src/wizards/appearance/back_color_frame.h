#pragma once

#include "wizards/appearance/kind_frame.h"

#include <array>

class QCheckBox;
class QPushButton;

namespace vantrell {

class BackgroundSample;

/// A single colour, or a fade of red, green and blue that takes its place.
class BackColorFrame : public KindFrame
{
public:
    explicit BackColorFrame(const FrameContext &context);

private:
    void AddFadeBoxes();
    FadeFlags Fade() const;
    QString File() const;
    void SetFile(const QString &file);
    void ChooseColor();
    void ShowBackground();

    QPushButton *m_colorButton;
    std::array<QCheckBox *, 3> m_fadeBoxes{};
    BackgroundSample *m_sample = nullptr; ///< the wizard shows its own, among its previews
    QColor m_color;
};

} // namespace vantrell
