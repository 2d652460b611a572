// The stage and the scaled pictures live in memory of their own (huge
// pages from a megabyte on): each must still be an ordinary image to Qt,
// whatever its size and format, with lines padded as Qt pads them, and a
// copy changed must leave it as it was.

#include "platform/large_image.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(LargeImage, IsAnOrdinaryImageOfItsSizeAndFormat)
{
    const struct {
        QSize Size;
        QImage::Format Format;
    } cases[] = {
        {{40, 30}, QImage::Format_RGB32},                     // small: an ordinary allocation
        {{800, 600}, QImage::Format_RGB32},                   // the stage at 1x: one huge page
        {{2829, 2122}, QImage::Format_ARGB32_Premultiplied},  // a picture at a 4K full screen
        {{801, 601}, QImage::Format_RGB888},                  // lines of 2403 bytes, padded
    };
    for (const auto& c : cases) {
        QImage image = NewLargeImage(c.Size, c.Format);
        const QImage ordinary(c.Size, c.Format);
        ASSERT_EQ(image.size(), c.Size);
        ASSERT_EQ(image.format(), c.Format);
        ASSERT_EQ(image.bytesPerLine(), ordinary.bytesPerLine()) << c.Size.width();
        image.fill(Qt::white);
        const QPoint far(c.Size.width() - 1, c.Size.height() - 1);
        image.setPixel(far, qRgb(10, 20, 30));
        QImage copy = image;
        copy.setPixel(far, qRgb(200, 100, 50));
        EXPECT_EQ(image.pixel(far), qRgb(10, 20, 30)) << c.Size.width();
        EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255)) << c.Size.width();
        EXPECT_EQ(copy.pixel(far), qRgb(200, 100, 50)) << c.Size.width();
    }
    EXPECT_TRUE(NewLargeImage(QSize(0, 0), QImage::Format_RGB32).isNull());
}

}  // namespace
