#include "platform/pictures/effects/effect_label.h"

#include "support/printers.h"

#include <gtest/gtest.h>

namespace vantrell {

namespace {

QFont Font()
{
    return {"Arial", 20};
}

QSize SizeOf(const QString &text)
{
    EffectLabel label;
    label.SetText(text, Font(), Qt::red);
    return label.size();
}

QImage Look(EffectLabel &label)
{
    QImage look(label.size(), QImage::Format_ARGB32);
    look.fill(Qt::transparent);
    label.render(&look, {}, {}, {});
    return look;
}

QRect BoundsOf(const QColor &color, const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == color)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

TEST(EffectLabel, TakesTheSizeOfItsLiteralText)
{
    EXPECT_EQ(SizeOf("wide line\r\nx").width(), SizeOf("wide line").width());
    EXPECT_EQ(SizeOf("a\r\nb"), SizeOf("a\nb"));
    EXPECT_GE(SizeOf("a\nb").height(), 2 * SizeOf("a").height() - 1);
    EXPECT_EQ(SizeOf("a\tx"), SizeOf("abc\tx"));
    EXPECT_GT(SizeOf("&a").width(), SizeOf("a").width());
    EXPECT_GT(SizeOf("<b>a</b>").width(), 3 * SizeOf("a").width());
}

TEST(EffectLabel, ShowsTextOverNothingOrAPictureOverEverything)
{
    QImage page(3, 3, QImage::Format_RGB32);
    page.fill(Qt::blue);
    EffectLabel label;
    label.SetPicture(page);
    label.SetText("\r\nH", Font(), Qt::red);
    const QSize size = label.size();
    const QImage text = Look(label);
    const QRect ink = BoundsOf(Qt::red, text);
    EXPECT_GT(ink.top(), size.height() / 2);
    EXPECT_GT(ink.height(), size.height() / 5);
    EXPECT_EQ(text.pixelColor(0, 0).alpha(), 0);

    label.SetPicture(page);
    EXPECT_EQ(Look(label), page.scaled(size).convertedTo(QImage::Format_ARGB32));
}

} // namespace vantrell
