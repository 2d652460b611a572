/*
 * Draws the ranking screen, 32 mages to a page in two columns of 16 over four pages, and answers
 * its clicks, cursor and tips. Painting and tips read g.RankingPage (1..4) and g.RankingOrder; the
 * buttons only turn the page and ask the host to repaint. Clicks, cursor and keys all go through
 * the one kButtons table.
 */
#include "world/ranking_screen.h"

#include "core/drawing_kit.h"
#include "core/screen_button.h"
#include "world/ranking.h"

#include <string>
#include <utility>

namespace {

// Four pages of 32 entries hold all 128 mages; page p (1..4) starts at ranking position 32 x (p -
// 1).
constexpr int kRankingPages = 4;
constexpr int kLinesPerColumn = 16;
constexpr int kMagesPerPage = 2 * kLinesPerColumn;

void TurnPageUp(TGameState& g, Host& host)
{
    // Wraps from page 4 to page 1; the repaint shows the new page at once.
    g.RankingPage = g.RankingPage + 1 > kRankingPages ? 1 : g.RankingPage + 1;
    host.Repaint();
}

void TurnPageDown(TGameState& g, Host& host)
{
    // Wraps from page 1 back to page 4.
    g.RankingPage = g.RankingPage - 1 < 1 ? kRankingPages : g.RankingPage - 1;
    host.Repaint();
}

// In the order they are drawn. Each clicks and hovers one pixel beyond its
// face on the right, and on its upper 58 rows only; but "Down" clicks down
// to the face's last row and one beyond it. "Up" turns to the next page, so
// it is Page Down's, as in any list; "Down" is Page Up's.
constexpr TScreenButton kButtons[] = {
    {.FaceRect = {50, 475, 170, 535}, .Label = {92, 492, TR_TEXT("Ranking", "Up")},
     .Click = {50, 475, 171, 533}, .Hover = {50, 475, 171, 533}, .Press = TurnPageUp, .Key = {TKeyCode::PageDown},
     .Tip = TR_TEXT("Tooltips", "The next page of the ranking.")},
    {.FaceRect = {180, 475, 300, 535}, .Label = {212, 492, TR_TEXT("Ranking", "Down")},
     .Click = {180, 475, 301, 536}, .Hover = {180, 475, 301, 533}, .Cursor = crArrowDown, .Press = TurnPageDown,
     .Key = {TKeyCode::PageUp},
     .Tip = TR_TEXT("Tooltips", "The previous page of the ranking.")},
    {.FaceRect = {650, 475, 770, 535}, .Label = {682, 492, TR_TEXT("Ranking", "Back")},
     .Click = {650, 475, 771, 533}, .Hover = {650, 475, 771, 533}, .Press = ReturnToTown,
     .Key = {TKeyCode::Escape},
     .Tip = TR_TEXT("Tooltips", "Back to the town.")},
};
// RegionsApart is checked at compile time, so an edit to a button's regions that fails it stops
// the build.
static_assert(RegionsApart(kButtons));

// The widest an entry's "position. name" may be: it stops before the total.
constexpr int kTotalGap = 8;
// Lines are 22 pixels apart from y = 70, so the sixteenth starts at 70 + 22 x 15 = 400.
constexpr int kFirstLineY = 70;
constexpr int kLineHeight = 22;
constexpr int kLeftColumnX = 30;
constexpr int kRightColumnX = 380;
constexpr int kColumnWidth = 340;

// One entry of the list: "position. name" and the total, the player's mage in red.
void DrawEntry(const TGameState& g, Canvas& canvas, int position, int nameX, int totalX, int y)
{
    if (position < 0 || position >= kMageCount)
        return;
    const int mage = g.RankingOrder[position];
    // A position outside 0..127, or a roster place outside the roster, draws nothing rather than
    // reading past either array.
    if (mage < 0 || mage >= kMageCount)
        return;
    const TMageRecord& record = g.Roster[mage];
    const bool isPlayer = mage == kPlayer;
    if (isPlayer)
        canvas.SetFontColor(kFontRed);
    const std::string number = std::to_string(position + 1) + ". ";
    // The name gets what is left between nameX and the total once the gap and the "N. " prefix are
    // taken off: in the left column, 280 - 8 - 30 = 242 pixels less the width of "12. ".
    canvas.TextOut(nameX, y, number + FitToWidth(canvas, record.Name, totalX - kTotalGap - nameX - canvas.TextWidth(number)));
    canvas.TextOut(totalX, y, std::to_string(record.RankingTotal));
    // Black again after the player's line, so the entries drawn after it are not red.
    if (isPlayer)
        canvas.SetFontColor(kBlack);
}

}  // namespace

void PaintRankingScreen(const TGameState& g, Canvas& canvas)
{
    FillBox(canvas, kStage, kPageColour);
    SetGameFont(canvas, 1);
    PaintButtons(kButtons, g, canvas);

    SetBrushRGB(canvas, kPageColour);
    canvas.TextOut(30, 20, canvas.Text(TR_TEXT("Ranking", "Zandrel Ranking")));
    SetGameFont(canvas, 2);
    canvas.TextOut(320, 25, canvas.Text(TR_TEXT("Ranking", "Page %1 of %2"),
                                        {std::to_string(g.RankingPage), std::to_string(kRankingPages)}));

    for (int k = 0; k < kLinesPerColumn; ++k) {
        const int y = kFirstLineY + kLineHeight * k;
        const int p = kMagesPerPage * (g.RankingPage - 1) + k;
        DrawEntry(g, canvas, p, kLeftColumnX, 280, y);
        DrawEntry(g, canvas, p + kLinesPerColumn, kRightColumnX, 630, y);
    }
    canvas.SetFontColor(kBlack);
}

// Only the buttons take clicks; the entries answer the pointer with tips alone.
void ClickRankingScreen(TGameState& g, Host& host, int x, int y) { ClickButtons(kButtons, g, host, x, y); }

std::span<const TScreenButton> RankingScreenButtons() { return kButtons; }

int RankingScreenCursor(const TGameState& g, int x, int y) { return ButtonCursor(kButtons, g, x, y); }

std::optional<TStageTip> RankingScreenTip(const TGameState& g, const TextSource& texts, int x, int y)
{
    if (auto tip = ButtonTipAt(kButtons, g, texts, x, y))
        return tip;
    for (int k = 0; k < kLinesPerColumn; ++k) {
        const int p = kMagesPerPage * (g.RankingPage - 1) + k;
        const int top = kFirstLineY + kLineHeight * k;
        const std::pair<int, int> columns[] = {{kLeftColumnX, p}, {kRightColumnX, p + kLinesPerColumn}};
        for (const auto& [left, position] : columns) {
            const TRect line{left, top, left + kColumnWidth, top + kLineHeight};
            // A line under the pointer whose position lies outside 0..127 is passed over.
            if (!line.Contains(x, y) || position < 0 || position >= kMageCount)
                continue;
            const int mage = g.RankingOrder[position];
            if (mage < 0 || mage >= kMageCount)
                return std::nullopt;
            // Two lines, the mage's tip line and its total, pinned to the entry's rectangle.
            return TStageTip{MageTipLine(g, mage, texts) + "\n" +
                                 texts.Text(TR_TEXT("Tooltips", "%1 ranking points in the last thirty tournaments"),
                                            {std::to_string(g.Roster[mage].RankingTotal)}),
                             line};
        }
    }
    return std::nullopt;
}
