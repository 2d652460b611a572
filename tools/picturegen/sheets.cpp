/*
 * Turns the studio's finished pictures into sheets for people to look at, and into warnings.
 * WriteContactSheet shelf-packs every catalogued picture under its id. WriteDuelSheets replays
 * each spell's frame steps on one cast duel screen and crops the hit mage's half after every step
 * into a strip. CheckSeams first replays the frames again in CheckFrameEdges, then compares fixed
 * rows, columns and panels of several pictures with the fills the screens expect, reporting
 * through Studio::Warn. Pictures are read through Studio::Picture, which throws for an id not yet
 * finished, so these run after the painting; only the contact sheet skips missing ones.
 */
#include "sheets.h"

#include "art_kit.h"
#include "catalogue.h"
#include "duel_layout.h"
#include "duel_scene.h"
#include "studio.h"

#include <QDir>
#include <QFont>
#include <QPainter>

#include <algorithm>
#include <set>

namespace {

// Sets the black pen and the font on every call, so callers never restore them between image
// draws; at is the text's baseline, not its top.
void Label(QPainter& p, QPointF at, const QString& text)
{
    p.setPen(Qt::black);
    QFont font("Liberation Sans");
    font.setPixelSize(12);
    p.setFont(font);
    p.drawText(at, text);
}

}  // namespace

bool WriteContactSheet(const Studio& studio, const QString& path)
{
    // Shelf packing: pictures in catalogue order, rows as wide as the sheet.
    const int width = 1700, gap = 10, labelHeight = 14;
    struct Spot { int Id; QPoint At; };
    std::vector<Spot> spots;
    int x = gap, y = gap, rowHeight = 0;
    for (const auto& size : PictureCatalogue()) {
        // A picture starts a new row when it and the gap after it would pass the sheet's width: at
        // x 1500 a 200-wide picture needs 1710 > 1700, so it moves to x 10 and y drops by the
        // row's tallest picture plus label band and gap.
        if (x + size.Width + gap > width) {
            x = gap;
            y += rowHeight + labelHeight + gap;
            rowHeight = 0;
        }
        spots.push_back({size.Id, QPoint(x, y + labelHeight)});
        // Narrow pictures still take 30 pixels, so their id labels don't run into the next one.
        x += std::max(size.Width, 30) + gap;
        rowHeight = std::max(rowHeight, size.Height);
    }
    const int height = y + rowHeight + labelHeight + gap;
    QImage sheet = NewPicture(width, height, C(200, 200, 210));
    QPainter p(&sheet);
    for (const auto& s : spots) {
        Label(p, s.At + QPoint(0, -3), QString::number(s.Id));
        // A missing picture leaves only its label on the grey sheet; Has keeps Picture from
        // throwing.
        if (studio.Has(s.Id))
            p.drawImage(s.At, studio.Picture(s.Id));
    }
    p.end();
    // QImage picks the file format from the path's suffix; false means the save failed.
    return sheet.save(path);
}

bool WriteDuelSheets(const Studio& studio, const QString& folder)
{
    QDir().mkpath(folder);
    const QImage casting = DuelScreenCasting(studio, true, true);
    for (const auto& anim : SpellAnimations()) {
        // The hit mage's half of the screen at each moment a frame appears.
        const QRect view = anim.Target == Side::Opponent ? QRect(480, 90, 320, 310) : QRect(0, 90, 320, 310);
        // One panel more than there are steps: the first shows the screen before any frame.
        const int n = static_cast<int>(anim.Steps.size()) + 1;
        QImage strip = NewPicture(n * (view.width() + 6), view.height() + 20, kWhite);
        QPainter p(&strip);
        // A fresh copy per spell, while within a spell the steps pile up on it, so each panel
        // shows every frame drawn so far.
        QImage screen = casting;
        p.drawImage(0, 20, screen.copy(view));
        Label(p, {4, 14}, QString::fromStdString(anim.Name) + ", 400 ms");
        for (int i = 0; i < n - 1; ++i) {
            const FrameStep& step = anim.Steps[static_cast<std::size_t>(i)];
            DrawFrameStep(screen, studio, step);
            // Panels are 326 pixels apart (320 wide plus a 6-pixel gap), so step 0 lands at x 326,
            // after the untouched first panel.
            const int x = (i + 1) * (view.width() + 6);
            p.drawImage(x, 20, screen.copy(view));
            Label(p, {x + 4.0, 14}, QString("%1 ms: %2").arg(step.DelayMs).arg(step.Bitmap));
        }
        p.end();
        // For example spell 7 aimed at the opponent gives folder/spell-07-by-player.png; the spell
        // number is zero-padded to two digits.
        const QString name = QString("%1/spell-%2-%3.png")
                                 .arg(folder)
                                 .arg(anim.Spell, 2, 10, QChar('0'))
                                 .arg(anim.Target == Side::Opponent ? "by-player" : "by-opponent");
        // Stops at the first failed save; strips written before it stay in the folder.
        if (!strip.save(name))
            return false;
    }
    return true;
}

namespace {

// Every pixel of the rectangle's border (or a given row or column) of
// picture id must be the colour.
void ExpectEdge(Studio& studio, int id, QRect pixels, QColor colour, const char* where)
{
    const QImage& pic = studio.Picture(id);
    int wrong = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            // Only red, green and blue are compared; alpha is masked off on both sides.
            if ((pic.pixel(x, y) & 0xffffff) != (colour.rgb() & 0xffffff))
                ++wrong;
        }
    }
    if (wrong > 0)
        studio.Warn("picture " + std::to_string(id) + ": " + std::to_string(wrong) + " pixels of " + where +
                    " are not the screen's fill");
}

void ExpectBorder(Studio& studio, int id, QColor colour)
{
    const QImage& pic = studio.Picture(id);
    const int w = pic.width(), h = pic.height();
    ExpectEdge(studio, id, QRect(0, 0, w, 1), colour, "the top row");
    ExpectEdge(studio, id, QRect(0, h - 1, w, 1), colour, "the bottom row");
    ExpectEdge(studio, id, QRect(0, 0, 1, h), colour, "the left column");
    ExpectEdge(studio, id, QRect(w - 1, 0, 1, h), colour, "the right column");
}

}  // namespace

// Plays every spell's frames on the duel screen and looks at each frame's
// edge: where it differs from what the screen showed there just before, the
// effect is cut off by the edge of its picture. A few frames cover their
// place whole on purpose (the candle's wax, the flame's ball, the brick, the
// weight with its own grass, the fan's gust that takes the hat).
void CheckFrameEdges(Studio& studio)
{
    // Bitmap ids excused from the cut-edge warning below; they are still checked for changes
    // around the figures.
    const std::set<int> whole = {16, 17, 18, 85, 88, 96, 98, 100, 101, 104, 105, 106, 107};
    const QImage casting = DuelScreenCasting(studio);
    for (const auto& anim : SpellAnimations()) {
        QImage screen = casting;
        for (const auto& step : anim.Steps) {
            const QImage before = screen;
            const QImage& frame = studio.Picture(step.Bitmap);
            // The step is first drawn without its wipe (an empty rectangle), so only the frame's
            // own pixels are judged.
            DrawFrameStep(screen, studio, {step.DelayMs, step.Bitmap, step.Left, step.Top, QRect()});
            int cut = 0;
            QPoint firstCut;
            for (int y = 0; y < frame.height(); ++y) {
                for (int x = 0; x < frame.width(); ++x) {
                    // Only the frame's outer one-pixel ring counts: a ring pixel that changed the
                    // screen means the effect reaches the frame's edge.
                    const bool edge = x == 0 || y == 0 || x == frame.width() - 1 || y == frame.height() - 1;
                    const QPoint at(step.Left + x, step.Top + y);
                    if (edge && screen.pixel(at) != before.pixel(at) && cut++ == 0)
                        firstCut = at;
                }
            }
            // A frame followed by grass is judged with its grass (by eye).
            if (cut > 0 && !whole.count(step.Bitmap) && step.Wipe.isEmpty())
                studio.Warn(anim.Name + ": frame " + std::to_string(step.Bitmap) + " at " + std::to_string(step.Left) +
                            "," + std::to_string(step.Top) + " is cut at " + std::to_string(cut) + " pixels of its edge, first at " +
                            std::to_string(firstCut.x()) + "," + std::to_string(firstCut.y()));
            // Drawn again, now with its wipe, so the figure check below and the next step see the
            // whole step.
            if (!step.Wipe.isEmpty())
                DrawFrameStep(screen, studio, step);
            // The figures' own edges and the ground round them stay as they
            // were, but where a grass wipe clears the figure on purpose.
            int outside = 0;
            QPoint first;
            auto changed = [&](int x, int y) {
                // A pixel counts only when it lies outside the wipe and differs from before; first
                // keeps the earliest such pixel.
                const bool c = !step.Wipe.contains(x, y) && screen.pixel(x, y) != before.pixel(x, y);
                if (c && outside == 0)
                    first = QPoint(x, y);
                return c;
            };
            // Columns 49, 50 and 199 on the left and 600, 749 and 750 on the right, each over rows
            // 149 to 391; where they meet the rows below, the pixel is counted twice.
            for (int y = 149; y <= 391; ++y) {
                for (int x : {49, 50, 199, 600, 749, 750})
                    outside += changed(x, y);
            }
            // Rows 149, 150 and 391 along x 50 to 199 and 600 to 749; the stretch between the two
            // places is skipped.
            for (int x = 50; x < 750; ++x) {
                if (x >= 200 && x < 600)
                    continue;
                outside += changed(x, 149) + changed(x, 150) + changed(x, 391);
            }
            if (outside > 0)
                studio.Warn(anim.Name + ": frame " + std::to_string(step.Bitmap) + " changes the edge of the figure's place at " +
                            std::to_string(outside) + " pixels, first at " + std::to_string(first.x()) + "," +
                            std::to_string(first.y()));
        }
    }
}

void CheckSeams(Studio& studio)
{
    CheckFrameEdges(studio);
    ExpectBorder(studio, 150, kWhite);
    ExpectBorder(studio, 1, kGrass);
    ExpectBorder(studio, 3, kPagePaper);
    ExpectEdge(studio, 2, QRect(0, 44, 800, 6), kGrass, "the meadow under the hills");
    ExpectEdge(studio, 2, QRect(100, 0, 386, 1), kSkyBlue, "the sky over the duel's pieces");
    ExpectEdge(studio, 2, QRect(100, 43, 386, 1), kGrass, "the foot of the duel's pieces");
    ExpectEdge(studio, 2, QRect(295, 0, 1, 43), kSkyBlue, "the piece's edge beside the duel's sky");
    ExpectEdge(studio, 4, QRect(4, 0, 392, 1), kGroundBand, "the row under the score board");
    ExpectEdge(studio, 4, QRect(0, 216, 400, 1), kGrass, "the bottom row");
    ExpectEdge(studio, 4, QRect(0, 180, 1, 37), kGrass, "the left column below the post");
    ExpectEdge(studio, 4, QRect(399, 180, 1, 37), kGrass, "the right column below the post");
    ExpectEdge(studio, 151, QRect(618, 86, 178, 144), kShopPanel, "the price list");
    ExpectEdge(studio, 151, QRect(520, 503, 280, 28), kMoneyPlaque, "the money plaque");
    // Pictures 8 and 11 are held to one layout: grass above row 180 and the ground band from row
    // 180 to 240.
    for (int id : {8, 11}) {
        ExpectEdge(studio, id, QRect(0, 0, 150, 1), kGrass, "the top row");
        ExpectEdge(studio, id, QRect(0, 0, 1, 180), kGrass, "the left column over the ground");
        ExpectEdge(studio, id, QRect(149, 0, 1, 180), kGrass, "the right column over the ground");
        ExpectEdge(studio, id, QRect(0, 180, 1, 61), kGroundBand, "the left column on the ground");
        ExpectEdge(studio, id, QRect(149, 180, 1, 61), kGroundBand, "the right column on the ground");
        ExpectEdge(studio, id, QRect(0, 240, 150, 1), kGroundBand, "the bottom row");
    }
}
