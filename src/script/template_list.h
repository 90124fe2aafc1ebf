#pragma once

#include <QComboBox>

namespace vantrell {

/// A drop-down list whose entries are actions, each done when it is chosen from the open list.
/// Stepping through the entries with the wheel or the keys would do every one on the way, so
/// the wheel does nothing there and those keys open the list.
class TemplateList : public QComboBox
{
public:
    /// The text stands in the box, in the colour of an entry, until an entry is chosen.
    explicit TemplateList(const QString &text);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace vantrell
