// The canvas on QImage: each of the kit's font heights fills a text cell of
// that height, and opaque text paints exactly its cell.

#include "platform/image_canvas.h"
#include "support/gui_application.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(ImageCanvas, TextFillsACellOfTheKitsHeight)
{
    EnsureGuiApplication();
    // The face's own line height: 14 and 16 exactly, 23 for 24 (25 is next).
    const struct {
        int Cell, Line;
    } fonts[] = {{24, 23}, {16, 16}, {14, 14}};
    for (const auto& f : fonts) {
        const QFont font = ImageCanvas::GameFont(f.Cell);
        EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");
        EXPECT_EQ(QFontMetrics(font).height(), f.Line) << f.Cell;
        QFont larger = font;
        larger.setPixelSize(font.pixelSize() + 1);
        EXPECT_GT(QFontMetrics(larger).height(), f.Cell) << f.Cell;

        // Opaque text: its whole cell, kit height by text width, takes the brush.
        QImage image(100, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        ImageCanvas canvas(image);
        canvas.SetFontHeight(f.Cell);
        canvas.SetBrushColor({0, 128, 0});
        canvas.TextOut(10, 10, "  ");
        const int width = canvas.TextWidth("  ");
        ASSERT_GT(width, 2);
        EXPECT_EQ(image.pixel(10, 10), qRgb(0, 128, 0));
        EXPECT_EQ(image.pixel(10 + width - 1, 10 + f.Cell - 1), qRgb(0, 128, 0)) << f.Cell;
        EXPECT_EQ(image.pixel(10 + width, 10), qRgb(255, 255, 255)) << f.Cell;
        EXPECT_EQ(image.pixel(10, 10 + f.Cell), qRgb(255, 255, 255)) << f.Cell;
    }
}

}  // namespace
