#include "player/show_screen.h"

#include "core/gradient.h"
#include "platform/desktop/controls.h"
#include "platform/desktop/failure.h"
#include "player/elements/grid_element.h"
#include "player/elements/image_element.h"
#include "player/elements/label_element.h"
#include "player/elements/video_element.h"
#include "player/elements/word_element.h"

#include <QPainter>

#include <algorithm>

namespace vantrell {

namespace {

constexpr Background ClearedBackground{QColor(0xC0, 0xC0, 0xC0)};

template <typename Kind>
std::unique_ptr<Element> Make(const ShowContext &context)
{
    return std::make_unique<Kind>(context);
}

struct Pool
{
    FileKind Kind;
    const char *Name;
    std::unique_ptr<Element> (*MakeElement)(const ShowContext &);
    QStringView Extensions; ///< empty for all of the kind

    bool Shows(const NumberRecord &record) const
    {
        return Kind == record.Kind()
               && (Extensions.isEmpty() || Extensions.contains(ExtensionOf(record.File)));
    }

    // One grid serves all databases.
    QString CopyName(int page) const
    {
        return Kind == FileKind::Database ? Name : IndexedName(Name, page);
    }
};

constexpr Pool Pools[] = {
    {FileKind::Text, "Label1", Make<LabelElement>},
    {FileKind::Hypertext, "Label1", Make<LabelElement>},
    {FileKind::Word, "RichText1", Make<WordElement>},
    {FileKind::Image, "Image1", Make<ImageElement>},
    {FileKind::Video, "VIDEO1", Make<VideoElement>, u"avi mov mpg avs"},
    {FileKind::Video, "VIDEO2", Make<VideoElement>, u"flc fli awa awm mmm"},
    {FileKind::Database, "DBGrid1", Make<GridElement>},
};

const Pool *PoolOf(const NumberRecord &record)
{
    const auto *pool = std::find_if(std::begin(Pools), std::end(Pools),
                                    [&record](const Pool &one) { return one.Shows(record); });
    return pool == std::end(Pools) ? nullptr : pool;
}

} // namespace

ShowScreen::ShowScreen(const ShowContext &context, QWidget &window)
    : QWidget(&window), m_context(context), m_editor(*this, context.OpenProject)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Element *ShowScreen::ElementFor(const NumberRecord &record)
{
    const Pool *pool = PoolOf(record);
    if (!pool)
        return nullptr;
    const QString name = pool->CopyName(record.Page);
    Copy &copy = m_copies[name];
    if (!copy.Shown) {
        copy.Shown = pool->MakeElement(m_context);
        copy.Shown->Widget().setObjectName(name);
        copy.Shown->Widget().setParent(this);
        copy.Input = std::make_unique<ElementInput>(*copy.Shown, m_editor);
    }
    return copy.Shown.get();
}

void ShowScreen::SetBackground(const Background &background)
{
    m_background = background;
    update();
}

void ShowScreen::Clear(const NumberRecord &record)
{
    if (record.Kind() == FileKind::BackColor)
        SetBackground(ClearedBackground);
    for (Element *element : ElementsInPlaceOf(record))
        element->Reset();
}

void ShowScreen::ClearAll()
{
    SetBackground(ClearedBackground);
    for (const auto &[name, copy] : m_copies)
        copy.Shown->Reset();
}

void ShowScreen::ChangeLayer(const NumberRecord &record, Layer layer)
{
    const QList<Element *> elements = ElementsInPlaceOf(record);
    if (elements.isEmpty() && PoolOf(record) && record.Kind() != FileKind::Database)
        throw Failure("The number has not been shown.");
    for (Element *element : elements) {
        if (layer == Layer::Front)
            element->Widget().raise();
        else
            element->Widget().lower();
    }
}

void ShowScreen::ShutDown()
{
    m_editor.Drop();
    for (auto &[name, copy] : m_copies)
        copy.Input.reset();
    hide();
    ClearAll();
}

void ShowScreen::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background.Color);
    PaintGradient(painter, m_background.Shading);
}

// A video page has two elements, which are cleared and layered together.
QList<Element *> ShowScreen::ElementsInPlaceOf(const NumberRecord &record) const
{
    QList<Element *> elements;
    for (const Pool &pool : Pools) {
        if (pool.Kind != record.Kind())
            continue;
        if (const auto copy = m_copies.find(pool.CopyName(record.Page)); copy != m_copies.end())
            elements.append(copy->second.Shown.get());
    }
    return elements;
}

} // namespace vantrell
