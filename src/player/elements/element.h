#pragma once

#include "core/number_table.h"
#include "platform/pictures/picture_loader.h"
#include "player/show_context.h"

#include <QPoint>

#include <memory>

class QWidget;

namespace vantrell {

/// What shows the numbers of one show page, one at a time. Points are twips of its widget.
class Element
{
public:
    explicit Element(const ShowContext &context) : m_context(context) {}
    virtual ~Element() = default;
    Q_DISABLE_COPY_MOVE(Element)

    virtual QWidget &Widget() = 0;

    /// Shows a number in front of the other elements. Events run meanwhile. What fails is passed
    /// over.
    virtual void Present(int number) = 0;

    /// Given just before Present(): a picture that was read ahead for a number that was likely
    /// to come first, which may be the one that is to be presented.
    virtual void OfferReadAhead(std::unique_ptr<PictureReadAhead> /*picture*/) {}

    /// Hides the element and empties it.
    virtual void Reset() = 0;

    /// Follows a change of size by the user.
    virtual void Refit() {}

    /// By default an element is clickable when its number has a click action.
    virtual bool IsClickableAt(QPoint point) const;
    /// For a point that is clickable. Events do not run meanwhile: what takes time is posted.
    virtual void Click(QPoint point);

    /// Whether every button but the left starts a layout edit, and not the right one alone.
    virtual bool EditsOnAnyOtherButton() const { return false; }

    /// The number that was placed on the element last.
    int Number() const { return m_number; }

protected:
    const ShowContext &Context() const { return m_context; }
    const NumberTable &Table() const;
    const NumberRecord &Record() const { return Table().Numbers[m_number]; }

    /// Takes the element for a number: at that number's rectangle, in front of the others.
    void Place(int number);

private:
    const ShowContext &m_context;
    int m_number = 0;
};

} // namespace vantrell
