#include "season/mage_info_screen.h"

#include "core/drawing_kit.h"
#include "core/screen_button.h"
#include "season/tournament.h"
#include "world/ranking.h"
#include "world/spell_catalogue.h"

#include <cstdint>
#include <string>

namespace {

// The talent rows, by talent index: the label at x 30, the value at x 230.
struct TInfoRow {
    int Y;
    const char* Label;
};

constexpr TInfoRow kTalentRows[] = {
    {220, "Fire:"}, {240, "Water:"},     {260, "Ground:"}, {280, "Air:"},
    {300, "Other:"}, {350, "Elemental:"}, {370, "Level-based:"}, {390, "Other:"},
};

constexpr int kSpellColumnLength = 15;  // attack spells beyond the 15th go to the second column
// The mage's name under the heading keeps a margin of the heading's own
// 30 pixels from the stage's right edge.
constexpr int kTitleNameWidth = 800 - 2 * 30;

bool ShowsPlayer(const TGameState& g)
{
    return g.InfoPosition >= 0 && g.InfoPosition < kMageCount && g.RankingOrder[g.InfoPosition] == kPlayer;
}

// The button is there only while the player's mage is shown and has a match
// of the current round still ahead of it.
bool NextOpponentShown(const TGameState& g) { return ShowsPlayer(g) && NextOpponent(g) != 0; }

void PageBack(TGameState& g, Host& host)
{
    g.InfoPosition -= 32;
    if (g.InfoPosition < 0)
        g.InfoPosition += kMageCount;
    host.Repaint();
}

void ShowPrevious(TGameState& g, Host& host)
{
    g.InfoPosition = g.InfoPosition - 1 < 0 ? kMageCount - 1 : g.InfoPosition - 1;
    host.Repaint();
}

void ShowNext(TGameState& g, Host& host)
{
    g.InfoPosition = g.InfoPosition + 1 > kMageCount - 1 ? 0 : g.InfoPosition + 1;
    host.Repaint();
}

void PageForward(TGameState& g, Host& host)
{
    g.InfoPosition += 32;
    if (g.InfoPosition > kMageCount - 1)
        g.InfoPosition -= kMageCount;
    host.Repaint();
}

void ShowNextOpponent(TGameState& g, Host& host)
{
    g.InfoPosition = RankingPositionOf(g, NextOpponent(g));
    host.Repaint();
}

// In the order they are drawn. The large buttons click and hover one pixel
// beyond their faces on the right, and on their upper 58 rows; "<" and ">>"
// click down to one row beyond the face. ">>" is drawn ten pixels wider (to
// x 569) than it clicks. The place of "Show next opponent" answers a click
// with the click sound even when the button is not there.
constexpr TScreenButton kButtons[] = {
    {.FaceRect = {50, 475, 170, 535}, .Label = {94, 492, "<<"},
     .Click = {50, 475, 171, 533}, .Hover = {50, 475, 171, 533}, .Press = PageBack, .Key = {TKeyCode::Home},
     .Tip = "32 places back in the ranking."},
    {.FaceRect = {180, 475, 300, 535}, .Label = {226, 492, "<"},
     .Click = {180, 475, 301, 536}, .Hover = {180, 475, 301, 533}, .Press = ShowPrevious, .Key = {TKeyCode::Left},
     .Tip = "The mage ranked one place higher."},
    {.FaceRect = {310, 475, 430, 535}, .Label = {356, 492, ">"},
     .Click = {310, 475, 431, 533}, .Hover = {310, 475, 431, 533}, .Press = ShowNext, .Key = {TKeyCode::Right},
     .Tip = "The mage ranked one place lower."},
    {.FaceRect = {440, 475, 570, 535}, .Label = {484, 492, ">>"},
     .Click = {440, 475, 561, 536}, .Hover = {440, 475, 561, 533}, .Press = PageForward, .Key = {TKeyCode::End},
     .Tip = "32 places on in the ranking."},
    {.FaceRect = {650, 475, 770, 535}, .Label = {682, 492, "Back"},
     .Click = {650, 475, 771, 533}, .Hover = {650, 475, 771, 533}, .Press = ReturnToTown,
     .Key = {TKeyCode::Escape},
     .Tip = "Back to the town."},
    {.Face = TButtonFace::Small, .FaceRect = {650, 440, 770, 460}, .Label = {655, 442, "Show next opponent"},
     .Click = {650, 440, 771, 461}, .Hover = {650, 440, 771, 461}, .Shown = NextOpponentShown,
     .Press = ShowNextOpponent, .SoundsWhenHidden = true, .Key = {TKeyCode::O},
     .Tip = "The mage you meet in your next match."},
};
static_assert(RegionsApart(kButtons));

std::string OfText(int value, int maximum) { return std::to_string(value) + " of " + std::to_string(maximum); }

void DrawPlayerExtras(Canvas& canvas, const TMageRecord& mage)
{
    canvas.TextOut(30, 420, "Money:");
    canvas.TextOut(230, 420, std::to_string(mage.Money) + " $");
    canvas.TextOut(30, 440, "Experience for next level:");
    // In 64 bits: a loaded career may hold a level far beyond any reached in play.
    const std::int64_t level = mage.Level;
    canvas.TextOut(230, 440, std::to_string(25 * level * level + 75 * level - mage.Experience));

    canvas.TextOut(300, 90, "Known Attack Spells:");
    int shown = 0;
    for (int a = 0; a < kAttackSpellCount; ++a) {
        if (mage.KnownSpell[a] != 1)
            continue;
        const int x = shown < kSpellColumnLength ? 300 : 450;
        const int y = 110 + 20 * (shown % kSpellColumnLength);
        canvas.TextOut(x, y, AttackSpell(a).Name);
        ++shown;
    }

    canvas.TextOut(600, 90, "Known Defence Spells:");
    shown = 0;
    for (int d = 0; d < kDefenceSpellCount; ++d) {
        if (mage.KnownSpell[kFirstDefenceSpell + d] != 1)
            continue;
        canvas.TextOut(600, 110 + 20 * shown, DefenceSpell(d).Name);
        ++shown;
    }
}

}  // namespace

void PaintMageInfoScreen(const TGameState& g, Canvas& canvas)
{
    FillBox(canvas, kStage, kPageColour);
    SetGameFont(canvas, 1);
    PaintButtons(kButtons, g, canvas);

    if (g.InfoPosition < 0 || g.InfoPosition >= kMageCount)
        return;
    const int mageIndex = g.RankingOrder[g.InfoPosition];
    if (mageIndex < 0 || mageIndex >= kMageCount)
        return;
    const TMageRecord& mage = g.Roster[mageIndex];
    const bool isPlayer = mageIndex == kPlayer;

    SetGameFont(canvas, 1);
    SetBrushRGB(canvas, kPageColour);
    canvas.TextOut(30, 20, "Zandrel Player Info:");
    canvas.TextOut(30, 60, FitToWidth(canvas, mage.Name, kTitleNameWidth));

    SetGameFont(canvas, 2);
    canvas.TextOut(30, 90, "Official data:");
    canvas.TextOut(30, 110, "Ranking:");
    canvas.TextOut(230, 110, std::to_string(g.InfoPosition + 1));
    canvas.TextOut(30, 130, "Experience Level:");
    canvas.TextOut(230, 130, std::to_string(mage.Level));
    // Only the player sees its current points; of the others just the maxima.
    canvas.TextOut(30, 150, "Hitpoints:");
    if (isPlayer)
        canvas.TextOut(205, 150, OfText(mage.LP, mage.MaxLP));
    else
        canvas.TextOut(230, 150, std::to_string(mage.MaxLP));
    canvas.TextOut(30, 170, "Magic Points:");
    if (isPlayer)
        canvas.TextOut(205, 170, OfText(mage.MP, mage.MaxMP));
    else
        canvas.TextOut(230, 170, std::to_string(mage.MaxMP));

    canvas.TextOut(30, 200, "Attack talents:");
    for (int t = 0; t < kTalentCount; ++t) {
        if (t == tElemental)
            canvas.TextOut(30, 330, "Defence talents:");
        canvas.TextOut(30, kTalentRows[t].Y, kTalentRows[t].Label);
        canvas.TextOut(230, kTalentRows[t].Y, std::to_string(mage.Talent[t]));
    }

    if (isPlayer)
        DrawPlayerExtras(canvas, mage);
}

void ClickMageInfoScreen(TGameState& g, Host& host, int x, int y) { ClickButtons(kButtons, g, host, x, y); }

std::span<const TScreenButton> MageInfoScreenButtons() { return kButtons; }

int MageInfoScreenCursor(const TGameState& g, int x, int y) { return ButtonCursor(kButtons, g, x, y); }

std::optional<TStageTip> MageInfoScreenTip(const TGameState& g, int x, int y) { return ButtonTipAt(kButtons, g, x, y); }
