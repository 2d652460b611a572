// The glyphs of the game's texts drawn ahead, a scale and a font height at a
// time, for the stage's scale and those the View menu leads to: a glyph at a
// size new to the font is most of a screen's first paint at a new scale.

#include "core/drawing_kit.h"
#include "platform/qt/main_window.h"

std::optional<std::pair<double, int>> MainWindow::NextGlyphsToPrepare() const
{
    // The scale shown first, and at each the game's font heights first,
    // then the heights labels were shrunk to.
    for (const double scale : ScalesAhead()) {
        for (const int height : kFontHeights)
            if (!canvas_.GlyphsPrepared(scale, height))
                return std::pair(scale, height);
        for (const int height : canvas_.CellHeightsDrawn())
            if (!canvas_.GlyphsPrepared(scale, height))
                return std::pair(scale, height);
    }
    return std::nullopt;
}

void MainWindow::PrepareGlyphsSoon()
{
    // Not before the first screen has shown: the start would wait for it.
    if (firstShown_ && !glyphsAhead_.isActive() && NextGlyphsToPrepare())
        glyphsAhead_.start();
}

void MainWindow::PrepareNextGlyphs()
{
    // One scale and height at a time (a few milliseconds): the window stays
    // ready for the player's next click.
    if (const auto next = NextGlyphsToPrepare())
        canvas_.PrepareGlyphs(next->first, next->second);
    PrepareGlyphsSoon();
}

void MainWindow::PrepareGlyphsDue()
{
    if (!glyphsAhead_.isActive())
        return;
    glyphsAhead_.stop();
    while (const auto next = NextGlyphsToPrepare())
        canvas_.PrepareGlyphs(next->first, next->second);
}
