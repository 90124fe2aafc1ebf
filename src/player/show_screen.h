#pragma once

#include "core/pseudo_files.h"
#include "player/elements/element.h"
#include "player/elements/element_input.h"
#include "player/elements/layout_editor.h"
#include "script/stage.h"

#include <QWidget>

#include <map>
#include <memory>

namespace vantrell {

struct Background
{
    QColor Color = Qt::black;
    FadeFlags Shading; ///< painted over the colour
};

/// What one show has put on the player window: a background, and an element for each show page
/// in use. An element is made when it is first needed and then lasts as long as the screen; so a
/// looping show needs no new ones, and none goes while it is at work.
class ShowScreen : public QWidget
{
    Q_OBJECT

public:
    ShowScreen(const ShowContext &context, QWidget &window);

    /// The element that shows a number; none for the kinds that have no element.
    Element *ElementFor(const NumberRecord &record);

    const Background &CurrentBackground() const { return m_background; }
    void SetBackground(const Background &background);

    /// Takes away whatever is shown in a number's place.
    void Clear(const NumberRecord &record);
    void ClearAll();

    /// Throws Failure when the number's element was never needed.
    void ChangeLayer(const NumberRecord &record, Layer layer);

    /// Goes dark and silent for good, and no longer answers the mouse.
    void ShutDown();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Copy
    {
        std::unique_ptr<Element> Shown;
        std::unique_ptr<ElementInput> Input;
    };

    QList<Element *> ElementsInPlaceOf(const NumberRecord &record) const;

    const ShowContext &m_context;
    Background m_background;
    LayoutEditor m_editor;
    std::map<QString, Copy> m_copies; ///< by the name of the widget, such as "Image1(3)"
};

} // namespace vantrell
