#include "player/hypertext/hypertext_layout.h"

#include "platform/desktop/failure.h"
#include "platform/desktop/twips.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextCharFormat>

#include <algorithm>

namespace vantrell {

namespace {

constexpr qsizetype MostLinks = 100;

// Beyond any sheet, and small enough to be counted in twips.
constexpr qreal FarthestPixel = 100'000;

enum Style { PlainStyle, LinkStyle, TitleStyle };

QRect AreaInTwips(const QRectF &pixels)
{
    const auto twips = [](qreal length) {
        return qRound(std::clamp(length, 0.0, FarthestPixel) * TwipsPerPixel);
    };
    return {twips(pixels.x()), twips(pixels.y()), twips(pixels.width()), twips(pixels.height())};
}

/// Sets a page word by word. The words of a line hang from its top.
class Typesetter
{
public:
    Typesetter(const PageHeader &header, const HypertextSheet &sheet, QPainter &painter)
        : m_header(header), m_sheet(sheet), m_painter(painter)
    {
        m_format.setFontFamilies({"Arial"});
        m_format.setFontPointSize(8.25);
        m_format.setForeground(Qt::black);
    }

    QList<Hotspot> SetPage(QStringView page)
    {
        while (!page.isEmpty() && m_position.y() <= m_sheet.Size.height())
            SetToken(NextHypertextToken(page));
        return m_hotspots;
    }

private:
    void SetToken(QStringView token)
    {
        if (token.startsWith(TitleMarks)) {
            m_lineHeight = 0;
            UseStyle(TitleStyle);
            SetLink(token.sliced(TitleMarks.size()).toString());
        } else if (token.startsWith(LinkMarks)) {
            UseStyle(LinkStyle);
            SetLink(token.sliced(LinkMarks.size()).toString());
        } else {
            UseStyle(PlainStyle);
            SetPlain(token.toString());
        }
    }

    // What a style leaves out stays as the style before it had it.
    void UseStyle(Style style)
    {
        if (m_style != style) {
            m_style = style;
            m_format.merge(FormatOf(m_header.Styles[style]));
            m_painter.setFont(m_format.font());
            m_painter.setPen(m_format.foreground().color());
            m_metrics = QFontMetricsF(m_painter.font());
        }
        m_lineHeight = std::max(m_lineHeight, m_metrics.height());
    }

    void SetLink(const QString &word)
    {
        if (m_hotspots.size() == MostLinks)
            throw Failure(QString("A page may have %1 links.").arg(MostLinks));
        const QString text = word.section('|', 0, 0).replace('@', ' ');
        if (MustWrap(text))
            FeedLine();
        const QRectF area(m_position, QSizeF(WidthOf(text), m_metrics.height()));
        m_hotspots.append({AreaInTwips(area), HypertextLink::FromTarget(word.section('|', 1))});
        Draw(text);
    }

    void SetPlain(QString text)
    {
        if (text == u"\r") {
            FeedLine();
            m_lineHeight = 0;
            return;
        }
        if (MustWrap(text)) {
            FillLine(text);
            FeedLine();
        }
        Draw(text);
    }

    void FillLine(QString &text)
    {
        while (!text.isEmpty() && m_position.x() + WidthOf("A") < m_sheet.Size.width()) {
            const QString letter = text.left(text.front().isHighSurrogate() ? 2 : 1);
            Draw(letter);
            text.remove(0, letter.size());
        }
    }

    void Draw(const QString &text)
    {
        if (m_position.x() < m_sheet.Size.width())
            m_painter.drawText(m_position + QPointF(0, m_metrics.ascent()), text);
        m_position.rx() += WidthOf(text);
    }

    void FeedLine() { m_position = {0, qreal(qRound(m_position.y() + m_lineHeight))}; }
    qreal WidthOf(const QString &text) const { return m_metrics.horizontalAdvance(text); }

    bool MustWrap(const QString &text) const
    {
        return m_sheet.Wraps && m_position.x() + WidthOf(text) > m_sheet.Size.width();
    }

    const PageHeader &m_header;
    const HypertextSheet &m_sheet;
    QPainter &m_painter;
    QTextCharFormat m_format;
    QFontMetricsF m_metrics{QFont()};
    std::optional<Style> m_style;
    QPointF m_position;
    qreal m_lineHeight = 0;
    QList<Hotspot> m_hotspots;
};

} // namespace

HypertextPage RenderHypertext(const PageHeader &header, const QString &body,
                              const QString &pageName, const HypertextSheet &sheet)
{
    const QStringView text = GetHypertextPage(body, pageName);
    QImage picture(sheet.Size * sheet.PixelRatio, QImage::Format_RGB32);
    if (picture.isNull())
        return {};
    picture.setDevicePixelRatio(sheet.PixelRatio);
    picture.fill(header.BackColor.value_or(Qt::white));

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPoint(), sheet.BackPicture);
    const QList<Hotspot> hotspots = Typesetter(header, sheet, painter).SetPage(text);
    painter.end();
    return {picture, hotspots};
}

} // namespace vantrell
