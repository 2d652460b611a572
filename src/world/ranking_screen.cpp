#include "world/ranking_screen.h"

#include "core/drawing_kit.h"
#include "core/screen_region.h"
#include "core/sound.h"

#include <string>

namespace {

constexpr int kRankingPages = 4;
constexpr int kLinesPerColumn = 16;
constexpr int kMagesPerPage = 2 * kLinesPerColumn;

// Click regions, tested in this order. "Down" reaches three rows lower than
// the other two: its click region covers the whole drawn button.
constexpr TScreenRegion kBackClick{650, 770, 475, 532};
constexpr TScreenRegion kUpClick{50, 170, 475, 532};
constexpr TScreenRegion kDownClick{180, 300, 475, 535};

// Hover regions: all three end at y 532.
constexpr TScreenRegion kBackHover{650, 770, 475, 532};
constexpr TScreenRegion kUpHover{50, 170, 475, 532};
constexpr TScreenRegion kDownHover{180, 300, 475, 532};

// One entry of the list: "position. name" and the total, the player's mage in red.
void DrawEntry(const TGameState& g, Canvas& canvas, int position, int nameX, int totalX, int y)
{
    if (position < 0 || position >= kMageCount)
        return;
    const int mage = g.RankingOrder[position];
    if (mage < 0 || mage >= kMageCount)
        return;
    const TMageRecord& record = g.Roster[mage];
    const bool isPlayer = mage == kPlayer;
    if (isPlayer)
        canvas.SetFontColor(kFontRed);
    canvas.TextOut(nameX, y, std::to_string(position + 1) + ". " + record.Name);
    canvas.TextOut(totalX, y, std::to_string(record.RankingTotal));
    if (isPlayer)
        canvas.SetFontColor(kBlack);
}

}  // namespace

void PaintRankingScreen(const TGameState& g, Canvas& canvas)
{
    DrawPageFrame(canvas);
    SetBrushRGB(canvas, kButtonGrey);
    canvas.TextOut(92, 492, "Up");
    DrawLargeButton(canvas, 180, 475, 212, "Down");
    DrawLargeButton(canvas, 650, 475, 682, "Back");

    SetBrushRGB(canvas, kPageColour);
    canvas.TextOut(30, 20, "Zandrel Ranking");
    SetGameFont(canvas, 2);
    canvas.TextOut(320, 25, "Page " + std::to_string(g.RankingPage) + " of 4");

    for (int k = 0; k < kLinesPerColumn; ++k) {
        const int y = 70 + 22 * k;
        const int p = kMagesPerPage * (g.RankingPage - 1) + k;
        DrawEntry(g, canvas, p, 30, 280, y);
        DrawEntry(g, canvas, p + kLinesPerColumn, 380, 630, y);
    }
    canvas.SetFontColor(kBlack);
}

void ClickRankingScreen(TGameState& g, Host& host, int x, int y)
{
    if (kBackClick.Contains(x, y)) {
        PlaySoundEffect(g, host, sndClick);
        g.CurrentScreen = scTown;
        host.Repaint();
    } else if (kUpClick.Contains(x, y)) {
        PlaySoundEffect(g, host, sndClick);
        g.RankingPage = g.RankingPage + 1 > kRankingPages ? 1 : g.RankingPage + 1;
        host.Repaint();
    } else if (kDownClick.Contains(x, y)) {
        PlaySoundEffect(g, host, sndClick);
        g.RankingPage = g.RankingPage - 1 < 1 ? kRankingPages : g.RankingPage - 1;
        host.Repaint();
    }
}

int RankingScreenCursor(const TGameState&, int x, int y)
{
    if (kBackHover.Contains(x, y) || kUpHover.Contains(x, y))
        return crArrowUp;
    if (kDownHover.Contains(x, y))
        return crArrowDown;
    return crDefault;
}
