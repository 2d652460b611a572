#include "season/mage_info_screen.h"

#include "core/drawing_kit.h"
#include "core/screen_region.h"
#include "core/sound.h"
#include "season/tournament.h"
#include "world/ranking.h"
#include "world/spell_catalogue.h"

#include <cstdint>
#include <string>

namespace {

// Click regions, tested in this order. "<" and ">>" reach three rows lower
// than the others; ">>" is drawn ten pixels wider (to x 569) than it clicks.
constexpr TScreenRegion kBackClick{650, 770, 475, 532};
constexpr TScreenRegion kPageBackClick{50, 170, 475, 532};      // "<<"
constexpr TScreenRegion kPreviousClick{180, 300, 475, 535};     // "<"
constexpr TScreenRegion kNextClick{310, 430, 475, 532};         // ">"
constexpr TScreenRegion kPageForwardClick{440, 560, 475, 535};  // ">>"
constexpr TScreenRegion kNextOpponentButton{650, 770, 440, 460};

// Hover regions of the five large buttons: the click ranges' x, y 475..532.
constexpr TScreenRegion kButtonHovers[] = {
    {650, 770, 475, 532}, {50, 170, 475, 532}, {180, 300, 475, 532}, {310, 430, 475, 532}, {440, 560, 475, 532},
};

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

bool ShowsPlayer(const TGameState& g)
{
    return g.InfoPosition >= 0 && g.InfoPosition < kMageCount && g.RankingOrder[g.InfoPosition] == kPlayer;
}

// The button is there only while the player's mage is shown and has a match
// of the current round still ahead of it.
bool NextOpponentShown(const TGameState& g) { return ShowsPlayer(g) && NextOpponent(g) != 0; }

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
    DrawPageFrame(canvas);
    SetBrushRGB(canvas, kButtonGrey);
    canvas.TextOut(94, 492, "<<");
    DrawLargeButton(canvas, 180, 475, 226, "<");
    DrawLargeButton(canvas, 310, 475, 356, ">");
    // ">>" is the one large button 130 pixels wide.
    FillBox(canvas, 440, 475, 570, 535, kBlack);
    FillBox(canvas, 443, 478, 567, 532, kButtonGrey);
    canvas.TextOut(484, 492, ">>");
    DrawLargeButton(canvas, 650, 475, 682, "Back");

    if (NextOpponentShown(g)) {
        SetGameFont(canvas, 3);
        DrawSmallButton(canvas, 650, 440, 770, 460, "Show next opponent");
    }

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
    canvas.TextOut(30, 60, mage.Name);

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

void ClickMageInfoScreen(TGameState& g, Host& host, int x, int y)
{
    if (kBackClick.Contains(x, y)) {
        PlaySoundEffect(g, host, sndClick);
        g.CurrentScreen = scTown;
        host.Repaint();
    } else if (kPageBackClick.Contains(x, y)) {
        PlaySoundEffect(g, host, sndClick);
        g.InfoPosition -= 32;
        if (g.InfoPosition < 0)
            g.InfoPosition += kMageCount;
        host.Repaint();
    } else if (kPreviousClick.Contains(x, y)) {
        PlaySoundEffect(g, host, sndClick);
        g.InfoPosition = g.InfoPosition - 1 < 0 ? kMageCount - 1 : g.InfoPosition - 1;
        host.Repaint();
    } else if (kNextClick.Contains(x, y)) {
        PlaySoundEffect(g, host, sndClick);
        g.InfoPosition = g.InfoPosition + 1 > kMageCount - 1 ? 0 : g.InfoPosition + 1;
        host.Repaint();
    } else if (kPageForwardClick.Contains(x, y)) {
        PlaySoundEffect(g, host, sndClick);
        g.InfoPosition += 32;
        if (g.InfoPosition > kMageCount - 1)
            g.InfoPosition -= kMageCount;
        host.Repaint();
    } else if (kNextOpponentButton.Contains(x, y)) {
        // The place of the button clicks even when the button is not drawn:
        // the sound always, the jump only to an opponent that exists.
        PlaySoundEffect(g, host, sndClick);
        if (NextOpponentShown(g)) {
            g.InfoPosition = RankingPositionOf(g, NextOpponent(g));
            host.Repaint();
        }
    }
}

int MageInfoScreenCursor(const TGameState& g, int x, int y)
{
    for (const TScreenRegion& button : kButtonHovers)
        if (button.Contains(x, y))
            return crArrowUp;
    if (kNextOpponentButton.Contains(x, y) && NextOpponentShown(g))
        return crArrowUp;
    return crDefault;
}
