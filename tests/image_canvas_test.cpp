// The canvas on QImage: each of the kit's font heights fills a text cell of
// that height, opaque text paints exactly its cell, and text drawn from its
// glyphs prepared once is the text QPainter draws; glyphs drawn ahead stay
// drawn.

#include "platform/image_canvas.h"
#include "support/gui_application.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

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

// The size search measures on a raw copy of the face; what it finds must be
// what the font's own measures give, at every cell height a scaled stage
// asks for (the kit's heights up to a 5x zoom).
TEST(ImageCanvas, EveryCellHeightGetsTheLargestFontThatFits)
{
    EnsureGuiApplication();
    for (int cell = 1; cell <= 120; ++cell) {
        const QFont font = ImageCanvas::GameFont(cell);
        // (The smallest size is taken even when its line is too high.)
        if (font.pixelSize() > 1) {
            EXPECT_LE(QFontMetrics(font).height(), cell) << cell;
        }
        QFont larger = font;
        larger.setPixelSize(font.pixelSize() + 1);
        EXPECT_GT(QFontMetrics(larger).height(), cell) << cell;
    }
}

// Plain text is measured from the face's advances, without shaping; the
// widths must be the font's own, also for texts its layout shapes
// (a soft hyphen, a ligature, characters from other faces and scripts).
TEST(ImageCanvas, WidthsAtHeightsNotDrawnYetAreTheFontsOwn)
{
    EnsureGuiApplication();
    const char* texts[] = {"Open Game",   "Tournament", "jWfy, Quinn's gift!", "\u00c4rger \u00fcber \u00d6l",
                           "soft\u00adhyphen", "\ufb01ne \u20ac", "\u540d\u524d", " ", "", "1234 $ available"};
    QImage image(100, 60, QImage::Format_RGB32);
    ImageCanvas canvas(image);
    canvas.SetFontHeight(16);
    canvas.TextOut(0, 0, "x");  // the first font loaded
    for (int cell = 10; cell <= 48; ++cell) {
        const QFontMetrics metrics(ImageCanvas::GameFont(cell));
        canvas.SetFontHeight(cell);
        for (const char* text : texts)
            EXPECT_EQ(canvas.TextWidth(text), metrics.horizontalAdvance(QString::fromUtf8(text))) << cell << " " << text;
    }
}

// The canvas draws each text once on its own and copies it after that; at
// the stage's own scale the pixels are exactly those of drawing the text
// straight on the stage, the first time and every time after, also for
// glyphs that reach past their cell and for texts without ink.
TEST(ImageCanvas, PreparedTextIsTheTextQPainterDraws)
{
    EnsureGuiApplication();
    const char* texts[] = {"Tournament", "jWfy, Quinn's gift!", "\u00c4rger \u00fcber \u00d6l", " ", "", "1234 $ available"};
    const struct {
        Rgb Brush, Ink;
    } colours[] = {{{192, 192, 192}, {0, 0, 0}}, {{227, 207, 119}, {255, 0, 0}}};
    for (const int cell : {14, 16, 24})
        for (const char* text : texts)
            for (const auto& c : colours) {
                QImage direct(300, 80, QImage::Format_RGB32);
                direct.fill(qRgb(10, 20, 30));
                QImage drawn = direct;
                {
                    const QFont font = ImageCanvas::GameFont(cell);
                    const QFontMetrics metrics(font);
                    QPainter painter(&direct);
                    for (const QPoint at : {QPoint(3, 5), QPoint(150, 41)}) {
                        painter.fillRect(QRect(at.x(), at.y(), metrics.horizontalAdvance(QString::fromUtf8(text)), cell),
                                         QColor(c.Brush.R, c.Brush.G, c.Brush.B));
                        painter.setFont(font);
                        painter.setPen(QColor(c.Ink.R, c.Ink.G, c.Ink.B));
                        painter.drawText(at.x(), at.y() + metrics.ascent(), QString::fromUtf8(text));
                    }
                }
                ImageCanvas canvas(drawn);
                canvas.SetFontHeight(cell);
                canvas.SetBrushColor(c.Brush);
                canvas.SetFontColor(c.Ink);
                canvas.TextOut(3, 5, text);
                canvas.TextOut(150, 41, text);  // from the prepared glyphs
                EXPECT_EQ(drawn, direct) << cell << " " << text;
            }
}

// Plain text is drawn as a glyph run of the face, without shaping; at every
// scale the window uses, and on both sides of the size up to which Qt draws
// glyphs from its cache, the pixels must be those the font itself draws at
// its size on the device, the first time and from the
// prepared glyphs. Drawn at the stage's size and scaled, the font's glyphs
// of the device's size would stand at scaled advances of the stage's size:
// at 1.5 "MP" touches and "Drizzle" crowds.
TEST(ImageCanvas, TextIsTheFontsOwnAtEveryScale)
{
    EnsureGuiApplication();
    QString ascii;
    for (char c = ' '; c < 0x7f; ++c)
        ascii += QLatin1Char(c);
    const QString texts[] = {ascii, QString::fromUtf8("\u00c4rger \u00fcber \u00d6l \u00a9 \u00bd \u00df"),
                             QStringLiteral("office fluffy affine"), QStringLiteral("1234 $ available")};
    const Rgb brush{227, 207, 119}, ink{255, 0, 0};
    // The window's scales, from a small window's fitted stage up to a 4K
    // full screen's, the desktop's fractional factors among them; each past
    // the cell height whose glyphs Qt no longer draws from its cache (but the
    // one below 1x, whose text never gets that large).
    const struct {
        double Scale;
        int LargestCell;
    } scales[] = {{0.75, 40}, {1.0, 40}, {1.25, 60}, {1.5, 50}, {1.75, 44}, {2.0, 40}, {2.5, 32}, {3.6, 24}};
    for (const auto [scale, largestCell] : scales)
        for (int cell = 6; cell <= largestCell; ++cell) {
            const QFont font = ImageCanvas::GameFont(cell);
            const QFontMetrics metrics(font);
            // Large letters are drawn as the font at the stage's size scaled.
            const int deviceSize = PixelSizeOnDevice(font.pixelSize(), scale);
            const bool scaled = deviceSize >= kLargestDeviceGlyph;
            const int widest = metrics.horizontalAdvance(ascii) + 4;
            // Each text twice, one line below the other.
            const int lines = 2 * static_cast<int>(std::size(texts));
            QImage drawn(static_cast<int>(std::ceil(widest * scale)), static_cast<int>(std::ceil(cell * lines * scale)),
                         QImage::Format_RGB32);
            drawn.fill(qRgb(10, 20, 30));
            QImage direct = drawn;
            ImageCanvas canvas(drawn);
            canvas.SetScale(scale, PictureFilter::Sharp);
            canvas.SetFontHeight(cell);
            canvas.SetBrushColor(brush);
            canvas.SetFontColor(ink);
            QPainter painter(&direct);
            int top = 0;
            for (const QString& text : texts) {
                const int width = metrics.horizontalAdvance(text);
                ASSERT_EQ(canvas.TextWidth(text.toStdString()), width) << scale << " " << cell;
                // The font at the device's size, or smaller where its line
                // would be wider there than the stage's line scaled.
                QFont onDevice = font;
                onDevice.setPixelSize(deviceSize);
                while (onDevice.pixelSize() > 1 &&
                       QFontMetrics(onDevice).horizontalAdvance(text) > static_cast<int>(std::floor(width * scale)))
                    onDevice.setPixelSize(onDevice.pixelSize() - 1);
                for (int time = 0; time < 2; ++time, top += cell) {
                    canvas.TextOut(2, top, text.toStdString());  // the second time from the prepared glyphs
                    const QRect area = canvas.ToDevice(2, top, 2 + width, top + cell);
                    painter.fillRect(area, QColor(brush.R, brush.G, brush.B));
                    painter.save();
                    painter.translate(area.topLeft());
                    if (scaled)
                        painter.scale(scale, scale);
                    painter.setFont(scaled ? font : onDevice);
                    painter.setPen(QColor(ink.R, ink.G, ink.B));
                    painter.drawText(0, QFontMetrics(scaled ? font : onDevice).ascent(), text);
                    painter.restore();
                }
            }
            painter.end();
            EXPECT_EQ(drawn, direct) << scale << " " << cell;
        }
}

// What the canvas reports as changed holds every pixel it drew.
TEST(ImageCanvas, ReportsTheDevicePixelsItTouched)
{
    EnsureGuiApplication();
    for (const double scale : {1.0, 2.0}) {
        QImage image(static_cast<int>(800 * scale), static_cast<int>(600 * scale), QImage::Format_RGB32);
        image.fill(Qt::white);
        QRegion reported;
        ImageCanvas canvas(image, [&](const QRegion& changed) { reported += changed; });
        canvas.SetScale(scale, PictureFilter::Sharp);
        const QImage before = image;
        canvas.SetFontHeight(24);
        canvas.SetBrushColor({0, 128, 0});
        canvas.TextOut(100, 100, "jWfy Tournament");
        canvas.FillRect(300, 300, 340, 320);
        canvas.DrawBitmap(150, 500, 200);
        canvas.CopyBitmapRect(1, 10, 10, 60, 40, 20, 400, 70, 430);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != before.pixel(x, y)) {
                    ASSERT_TRUE(reported.contains(QPoint(x, y))) << scale << " at " << x << "," << y;
                }
        // A batch reports once, at its end, only inside its clip.
        int reports = 0;
        QRegion batch;
        ImageCanvas clipped(image, [&](const QRegion& changed) {
            ++reports;
            batch = changed;
        });
        clipped.SetScale(scale, PictureFilter::Sharp);
        const QImage unclipped = image;
        clipped.BeginBatch(QRegion(0, 0, 50, 50));
        clipped.FillRect(0, 0, 800, 600);
        clipped.FillRect(10, 10, 20, 20);
        EXPECT_EQ(reports, 0);
        clipped.EndBatch();
        EXPECT_EQ(reports, 1);
        EXPECT_EQ(batch, QRegion(0, 0, 50, 50));
        EXPECT_EQ(image.pixel(60, 60), unclipped.pixel(60, 60));
    }
}

// The window draws glyphs ahead, one scale and height at a time, until every
// scale and height it may need is done: were some forgotten when many are
// done, it would start over again and again and never be idle.
TEST(ImageCanvas, GlyphsDrawnAheadStayDrawnForEveryScaleAndHeight)
{
    EnsureGuiApplication();
    QImage image(800, 600, QImage::Format_RGB32);
    ImageCanvas canvas(image);
    const double scales[] = {1.0, 1.25, 1.5, 1.7583333, 2.0, 2.5, 3.0, 3.5366667};
    for (const double scale : scales)
        for (int height = 10; height <= 24; ++height)
            canvas.PrepareGlyphs(scale, height);
    for (const double scale : scales)
        for (int height = 10; height <= 24; ++height)
            EXPECT_TRUE(canvas.GlyphsPrepared(scale, height)) << scale << " " << height;
    EXPECT_FALSE(canvas.GlyphsPrepared(4.0, 24));
}

}  // namespace
