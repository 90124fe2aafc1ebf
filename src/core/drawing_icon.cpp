#include "core/drawing_icon.h"

#include "core/drawing.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <map>
#include <tuple>

namespace vantrell {

namespace {

class DrawingIconEngine : public QIconEngine
{
public:
    explicit DrawingIconEngine(QString path) : m_path(std::move(path)), m_drawing(m_path) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        QPixmap &drawn = m_drawn[{size.width(), size.height(), mode}];
        if (drawn.isNull() && mode == QIcon::Normal)
            drawn = Draw(size);
        else if (drawn.isNull())
            drawn = StyledAs(mode, pixmap(size, QIcon::Normal, QIcon::Off));
        return drawn;
    }

    QIconEngine *clone() const override { return new DrawingIconEngine(m_path); }

private:
    QPixmap Draw(const QSize &size)
    {
        return QPixmap::fromImage(m_drawing.At(m_drawing.Size().scaled(size, Qt::KeepAspectRatio)));
    }

    // As the style greys out or highlights any other picture.
    static QPixmap StyledAs(QIcon::Mode mode, const QPixmap &picture)
    {
        if (picture.isNull())
            return {};
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }

    QString m_path;
    Drawing m_drawing;
    std::map<std::tuple<int, int, QIcon::Mode>, QPixmap> m_drawn;
};

} // namespace

QIcon DrawingIcon(const QString &path)
{
    return QIcon(new DrawingIconEngine(path));
}

} // namespace vantrell
