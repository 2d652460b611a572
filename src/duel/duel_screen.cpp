#include "duel/duel_screen.h"

#include "core/drawing_kit.h"
#include "core/screen_region.h"
#include "core/sound.h"
#include "duel/duel_turn.h"
#include "duel/match_result.h"
#include "world/spell_catalogue.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

// "Retreat" / "Continue": clicks and hovers on the whole drawn button.
constexpr TScreenRegion kButton{636, 775, 400, 420};

constexpr int kSpellRows = 6;
constexpr int kAttackGroups = 5;   // Fire, Water, Ground, Air, Other
constexpr int kDefenceGroups = 3;  // Elemental, Level-based, Other

// The spell cell of group g, row j, as drawn and as clicked (inclusive).
constexpr TScreenRegion SpellCell(int group, int row)
{
    return {154 * group + 20, 154 * group + 159, 21 * row + 430, 21 * row + 446};
}

// The phase decides the grid: attack spells while the player attacks,
// defence spells while it defends.
int GroupCount(const TGameState& g) { return g.FirstAttacksNext ? kAttackGroups : kDefenceGroups; }

// The catalogue index of the spell in a cell of the current phase's grid.
int CellSpell(const TGameState& g, int group, int row)
{
    const int spell = kSpellRows * group + row;
    return g.FirstAttacksNext ? spell : kFirstDefenceSpell + spell;
}

struct TCell {
    int Group, Row;
};

std::optional<TCell> CellAt(const TGameState& g, int x, int y)
{
    for (int group = 0; group < GroupCount(g); ++group)
        for (int row = 0; row < kSpellRows; ++row)
            if (SpellCell(group, row).Contains(x, y))
                return TCell{group, row};
    return std::nullopt;
}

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
        FillBox(canvas, left, top, right, bottom, colour);
}

// Both bars of one side: LP in the upper frame, MP in the lower.
void DrawBars(Canvas& canvas, int left, const TMageRecord& mage)
{
    DrawBar(canvas, left, 6, 14, mage.LP, mage.MaxLP);
    DrawBar(canvas, left, 21, 29, mage.MP, mage.MaxMP);
}

std::string OverText(int value, int maximum) { return std::to_string(value) + " / " + std::to_string(maximum); }

void DrawSpellList(const TGameState& g, Canvas& canvas)
{
    const TMageRecord& player = g.Player();
    for (int group = 0; group < GroupCount(g); ++group) {
        for (int row = 0; row < kSpellRows; ++row) {
            const int spell = CellSpell(g, group, row);
            if (player.KnownSpell[spell] != 1)
                continue;
            const TSpell& info = Spell(spell);
            const TScreenRegion cell = SpellCell(group, row);
            // FillBox excludes its right and bottom edges.
            FillBox(canvas, cell.Left, cell.Top, cell.Right, cell.Bottom, kButtonGrey);
            canvas.SetFontColor(info.Cost > player.MP ? kFontRed : kWhite);
            canvas.TextOut(cell.Left + 2, cell.Top + 1, std::string(info.Name) + ", " + std::to_string(info.Cost) + " MP");
        }
    }
}

}  // namespace

void PaintDuelScreen(const TGameState& g, Canvas& canvas)
{
    const TMageRecord& player = g.Player();

    DrawResourceBitmap(canvas, 4, 200, 100);
    FillBox(canvas, 0, 0, 200, 90, kSky);
    FillBox(canvas, 200, 0, 600, 10, kSky);
    FillBox(canvas, 600, 0, 800, 90, kSky);
    FillBox(canvas, 0, 90, 200, 330, kTownGreen);
    FillBox(canvas, 600, 90, 800, 330, kTownGreen);
    FillBox(canvas, 200, 317, 600, 330, kTownGreen);
    FillBox(canvas, 0, 330, 800, 393, kGroundBand);
    FillBox(canvas, 0, 393, 800, 396, kBlack);

    SetGameFont(canvas, 3);
    canvas.SetFontColor(kBlack);
    SetBrushRGB(canvas, kSky);
    canvas.TextOut(10, 3, "LP");
    canvas.TextOut(140, 3, OverText(player.LP, player.MaxLP));
    FillBox(canvas, 30, 5, 130, 15, kBlack);
    SetBrushRGB(canvas, kSky);
    canvas.TextOut(10, 18, "MP");
    canvas.TextOut(140, 18, OverText(player.MP, player.MaxMP));
    FillBox(canvas, 30, 20, 130, 30, kBlack);
    DrawBars(canvas, 31, player);

    // The opponent's points are shown only as bars, never as numbers.
    SetBrushRGB(canvas, kSky);
    canvas.TextOut(610, 3, "LP");
    FillBox(canvas, 630, 5, 730, 15, kBlack);
    SetBrushRGB(canvas, kSky);
    canvas.TextOut(610, 18, "MP");
    FillBox(canvas, 630, 20, 730, 30, kBlack);
    const TMageRecord* opponent = MageAt(g, g.SecondMage);
    if (opponent)
        DrawBars(canvas, 631, *opponent);

    canvas.CopyBitmapRect(2, 100, 0, 300, 44, 0, 46, 200, 90);
    canvas.CopyBitmapRect(2, 295, 0, 486, 44, 609, 46, 800, 90);

    FillBox(canvas, 200, 10, 600, 100, kGroundBand);
    DrawResourceBitmap(canvas, 5, 200, 10);
    DrawResourceBitmap(canvas, 6, 596, 10);
    DrawResourceBitmap(canvas, 7, 204, 10);
    DrawResourceBitmap(canvas, 8, 50, 150);
    DrawResourceBitmap(canvas, 11, 600, 150);

    SetGameFont(canvas, 2);
    SetBrushRGB(canvas, kGroundBand);
    canvas.SetFontColor(kWhite);
    if (const TMageRecord* first = MageAt(g, g.FirstMage))
        TextOutCentred(canvas, 300, 25, first->Name);
    if (opponent)
        TextOutCentred(canvas, 500, 25, opponent->Name);
    canvas.TextOut(380, 50, "Attacks");
    canvas.TextOut(385, 75, "Points");
    canvas.TextOut(290, 50, std::to_string(g.FirstAttacks));
    canvas.TextOut(490, 50, std::to_string(g.SecondAttacks));
    canvas.TextOut(290, 75, std::to_string(g.FirstPoints));
    canvas.TextOut(490, 75, std::to_string(g.SecondPoints));

    SetGameFont(canvas, 3);
    FillBox(canvas, 636, 400, 775, 420, kBlack);
    FillBox(canvas, 638, 402, 773, 418, kButtonGrey);
    canvas.SetFontColor(kBlack);
    if (g.MatchDecided)
        canvas.TextOut(675, 402, "Continue");
    else
        canvas.TextOut(680, 402, "Retreat");
    canvas.SetFontColor(kWhite);

    if (!g.MatchDecided)
        DrawSpellList(g, canvas);
    canvas.SetFontColor(kBlack);
}

TDuelClickReport ClickDuelScreen(TGameState& g, Host& host, int x, int y)
{
    TDuelClickReport report;
    if (kButton.Contains(x, y)) {
        PlaySoundEffect(g, host, sndClick);
        if (g.MatchDecided) {
            g.CurrentScreen = scTournament;
            host.Repaint();
        } else {
            // Decides the match and repaints.
            report.Retreat = ForfeitMatch(g, host, kPlayer, TMatchEnd::Retreat);
        }
    }
    if (g.MatchDecided)
        return report;

    // A click is read against the current phase, even while the screen still
    // shows the list of the previous one (the repaint comes 2.2 s after a turn).
    const std::optional<TCell> cell = CellAt(g, x, y);
    if (!cell)
        return report;
    const int spell = CellSpell(g, cell->Group, cell->Row);
    const TMageRecord& player = g.Player();
    if (player.KnownSpell[spell] == 1 && Spell(spell).Cost <= player.MP)
        report.Exchange = PlayDuelTurn(g, host, kSpellRows * cell->Group + cell->Row);
    return report;
}

int DuelScreenCursor(const TGameState& g, int x, int y)
{
    if (kButton.Contains(x, y))
        return crArrowUp;
    if (g.MatchDecided)
        return crDefault;
    const std::optional<TCell> cell = CellAt(g, x, y);
    if (!cell)
        return crDefault;
    const int spell = CellSpell(g, cell->Group, cell->Row);
    const TMageRecord& player = g.Player();
    if (player.KnownSpell[spell] != 1)
        return crDefault;
    return Spell(spell).Cost > player.MP ? crWandBlocked : crWand;
}
