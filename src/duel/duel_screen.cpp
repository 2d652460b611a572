#include "duel/duel_screen.h"

#include "core/drawing_kit.h"
#include "core/screen_button.h"
#include "duel/match_result.h"
#include "duel/spell_grid.h"
#include "world/spell_catalogue.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

const TMageRecord* MageAt(const TGameState& g, int mage)
{
    return mage >= 0 && mage < kMageCount ? &g.Roster[mage] : nullptr;
}

// A bar's length follows the share of the maximum, its colour the absolute
// value: a mage with few points is in danger however small its maximum.
void DrawBar(Canvas& canvas, int left, int normalTop, int bottom, int value, int maximum)
{
    if (maximum <= 0)
        return;
    // A value above its maximum (only a damaged career holds one) keeps to the frame.
    const int p = static_cast<int>(std::floor(std::min(100.0 * value / maximum, 100.0)));
    int top = normalTop;
    Rgb colour = kBarGreen;
    if (value < 100) {
        colour = kBarRed;
        top = normalTop + 1;
    } else if (value < 200) {
        colour = kBarYellow;
    }
    const int right = left - 2 + p;  // a full bar ends two pixels short of the frame's inner edge
    if (right > left)
        FillBox(canvas, {left, top, right, bottom}, colour);
}

// Both bars of one side: LP in the upper frame, MP in the lower.
void DrawBars(Canvas& canvas, int left, const TMageRecord& mage)
{
    DrawBar(canvas, left, 6, 14, mage.LP, mage.MaxLP);
    DrawBar(canvas, left, 21, 29, mage.MP, mage.MaxMP);
}

std::string OverText(int value, int maximum) { return std::to_string(value) + " / " + std::to_string(maximum); }

// The names over the counters are centred at x 300 and 500 on the score
// board (x 204 to 596): each keeps to its half, clear of the posts.
constexpr int kBoardNameWidth = 184;
// The middle of the English words between the two counters.
constexpr int kBoardCentre = 405;

// Each side's LP and MP: the labels, frames and (the player's) numbers.
constexpr TRect kPlayerPoints{0, 0, 200, 34};
constexpr TRect kOpponentPoints{600, 0, 800, 34};

std::string PointsTip(const TMageRecord& mage, const std::string& who, const TextSource& texts)
{
    return texts.Text(TR_TEXT("Tooltips", "%1: %2 LP, %3 MP"),
                      {who, OverText(mage.LP, mage.MaxLP), OverText(mage.MP, mage.MaxMP)});
}

bool MatchOpen(const TGameState& g) { return !g.MatchDecided; }
bool MatchOver(const TGameState& g) { return g.MatchDecided; }

void ContinueToTournament(TGameState& g, Host& host)
{
    g.CurrentScreen = scTournament;
    host.Repaint();
}

// One button in two guises: "Retreat" while the match is open, "Continue"
// once it is decided. Both click and hover on the face and one pixel beyond
// its right and bottom edges. Retreat loses the match, so no single key
// presses it.
constexpr int kRetreatRow = 0;
constexpr TScreenButton kButtons[] = {
    {.Face = TButtonFace::Small, .FaceRect = {636, 400, 775, 420}, .Label = {680, 402, TR_TEXT("Duel", "Retreat")},
     .Click = {636, 400, 776, 421}, .Hover = {636, 400, 776, 421}, .Shown = MatchOpen,
     .Key = {TKeyCode::R, true},
     .Tip = TR_TEXT("Tooltips", "Give this match up: your opponent wins it.")},
    {.Face = TButtonFace::Small, .FaceRect = {636, 400, 775, 420}, .Label = {675, 402, TR_TEXT("Duel", "Continue")},
     .Click = {636, 400, 776, 421}, .Hover = {636, 400, 776, 421}, .Shown = MatchOver,
     .Press = ContinueToTournament, .Key = {TKeyCode::Enter}, .OtherKey = {TKeyCode::Space},
     .Tip = TR_TEXT("Tooltips", "Back to the tournament.")},
};

}  // namespace

void PaintDuelScreen(const TGameState& g, Canvas& canvas)
{
    const TMageRecord& player = g.Player();

    DrawResourceBitmap(canvas, picArena, 200, 100);
    FillBox(canvas, {0, 0, 200, 90}, kSky);
    FillBox(canvas, {200, 0, 600, 10}, kSky);
    FillBox(canvas, {600, 0, 800, 90}, kSky);
    FillBox(canvas, {0, 90, 200, 330}, kTownGreen);
    FillBox(canvas, {600, 90, 800, 330}, kTownGreen);
    FillBox(canvas, {200, 317, 600, 330}, kTownGreen);
    FillBox(canvas, {0, 330, 800, 393}, kGroundBand);
    FillBox(canvas, {0, 393, 800, 396}, kBlack);

    SetGameFont(canvas, 3);
    canvas.SetFontColor(kBlack);
    SetBrushRGB(canvas, kSky);
    const std::string lp = canvas.Text(kLifePoints), mp = canvas.Text(kMagicPoints);
    canvas.TextOut(10, 3, lp);
    canvas.TextOut(140, 3, OverText(player.LP, player.MaxLP));
    FillBox(canvas, {30, 5, 130, 15}, kBlack);
    SetBrushRGB(canvas, kSky);
    canvas.TextOut(10, 18, mp);
    canvas.TextOut(140, 18, OverText(player.MP, player.MaxMP));
    FillBox(canvas, {30, 20, 130, 30}, kBlack);
    DrawBars(canvas, 31, player);

    // The opponent's points are shown only as bars, never as numbers.
    SetBrushRGB(canvas, kSky);
    canvas.TextOut(610, 3, lp);
    FillBox(canvas, {630, 5, 730, 15}, kBlack);
    SetBrushRGB(canvas, kSky);
    canvas.TextOut(610, 18, mp);
    FillBox(canvas, {630, 20, 730, 30}, kBlack);
    const TMageRecord* opponent = MageAt(g, g.SecondMage);
    if (opponent)
        DrawBars(canvas, 631, *opponent);

    canvas.CopyBitmapRect(picBand, 100, 0, 300, 44, 0, 46, 200, 90);
    canvas.CopyBitmapRect(picBand, 295, 0, 486, 44, 609, 46, 800, 90);

    FillBox(canvas, {200, 10, 600, 100}, kGroundBand);
    DrawResourceBitmap(canvas, picScoreBoardLeftPost, 200, 10);
    DrawResourceBitmap(canvas, picScoreBoardRightPost, 596, 10);
    DrawResourceBitmap(canvas, picScoreBoardBar, 204, 10);
    DrawResourceBitmap(canvas, picPlayerFigure, 50, 150);
    DrawResourceBitmap(canvas, picOpponentFigure, 600, 150);

    SetGameFont(canvas, 2);
    SetBrushRGB(canvas, kGroundBand);
    canvas.SetFontColor(kWhite);
    if (const TMageRecord* first = MageAt(g, g.FirstMage))
        TextOutCentred(canvas, 300, 25, FitToWidth(canvas, first->Name, kBoardNameWidth));
    if (opponent)
        TextOutCentred(canvas, 500, 25, FitToWidth(canvas, opponent->Name, kBoardNameWidth));
    // The English words stand where they were laid out; a translation is
    // centred between the two counters.
    const TLabelLine boardWords[] = {{380, 50, TR_TEXT("Duel", "Attacks")}, {385, 75, TR_TEXT("Duel", "Points")}};
    for (const TLabelLine& word : boardWords) {
        const std::string text = canvas.Text(word.Text);
        canvas.TextOut(text == word.Text.source ? word.X : kBoardCentre - canvas.TextWidth(text) / 2, word.Y, text);
    }
    canvas.TextOut(290, 50, std::to_string(g.FirstAttacks));
    canvas.TextOut(490, 50, std::to_string(g.SecondAttacks));
    canvas.TextOut(290, 75, std::to_string(g.FirstPoints));
    canvas.TextOut(490, 75, std::to_string(g.SecondPoints));

    SetGameFont(canvas, 3);
    canvas.SetFontColor(kBlack);
    PaintButtons(kButtons, g, canvas);
    canvas.SetFontColor(kWhite);

    PaintSpellGrid(g, canvas);
    canvas.SetFontColor(kBlack);
}

TDuelClickReport ClickDuelScreen(TGameState& g, Host& host, int x, int y)
{
    TDuelClickReport report;
    // "Retreat" has no press of its own in the table: its report is the click's.
    const TScreenButton* pressed = ClickButtons(kButtons, g, host, x, y);
    if (pressed == &kButtons[kRetreatRow])
        report.Retreat = ForfeitMatch(g, host, kPlayer, TMatchEnd::Retreat);  // decides the match and repaints
    if (!pressed)
        report.Exchange = ClickSpellGrid(g, host, x, y);
    return report;
}

int DuelScreenCursor(const TGameState& g, int x, int y)
{
    if (const int cursor = ButtonCursor(kButtons, g, x, y); cursor != crDefault)
        return cursor;
    return SpellGridCursor(g, x, y);
}

std::span<const TScreenButton> DuelScreenButtons() { return kButtons; }

std::optional<TStageTip> DuelScreenTip(const TGameState& g, const TextSource& texts, int x, int y)
{
    if (auto tip = ButtonTipAt(kButtons, g, texts, x, y))
        return tip;
    if (kPlayerPoints.Contains(x, y))
        return TStageTip{PointsTip(g.Player(), texts.Text(TR_TEXT("Tooltips", "You")), texts), kPlayerPoints};
    if (const TMageRecord* opponent = MageAt(g, g.SecondMage); opponent && kOpponentPoints.Contains(x, y))
        return TStageTip{PointsTip(*opponent, opponent->Name, texts), kOpponentPoints};
    return SpellGridTip(g, texts, x, y);
}
