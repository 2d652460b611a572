// The duel screen's spell list, apart from the arena and the score board
// around it: a grid of cells (a column for each group of the current
// phase's spells) with its own geometry, the mouse over it, and the
// keyboard's focus frame, whose rules (a focus for each phase, the nearest
// cell with a spell) concern the grid alone.

#include "duel/spell_grid.h"

#include "core/drawing_kit.h"
#include "duel/duel_turn.h"
#include "duel/spell_tips.h"
#include "world/spell_catalogue.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr int kSpellRows = 6;
constexpr int kAttackGroups = 5;   // Fire, Water, Ground, Air, Other
constexpr int kDefenceGroups = 3;  // Elemental, Level-based, Other

// The spell cells are a grid rather than rows of the button table: the cell
// of group g, row j is drawn as its face, and clicks and hovers one pixel
// beyond the face's right and bottom edges.
constexpr TRect SpellCellFace(int group, int row)
{
    return {154 * group + 20, 21 * row + 430, 154 * group + 159, 21 * row + 446};
}

// The room of a spell's line: from 2 pixels into its cell to its edge.
constexpr int kSpellTextWidth = SpellCellFace(0, 0).Width() - 2;

constexpr TRect SpellCellRegion(int group, int row)
{
    const TRect face = SpellCellFace(group, row);
    return {face.Left, face.Top, face.Right + 1, face.Bottom + 1};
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
            if (SpellCellRegion(group, row).Contains(x, y))
                return TCell{group, row};
    return std::nullopt;
}

bool KnowsCellSpell(const TGameState& g, int group, int row)
{
    return g.Player().KnownSpell[CellSpell(g, group, row)] == 1;
}

// Each phase's list keeps a focus of its own: the frame that moved to a
// cheap attack spell must not land on whatever defence spell shares its
// place on the screen.
int& PhaseFocus(TGameState& g) { return g.FirstAttacksNext ? g.DuelAttackFocus : g.DuelDefenceFocus; }
int PhaseFocus(const TGameState& g) { return g.FirstAttacksNext ? g.DuelAttackFocus : g.DuelDefenceFocus; }

// Once a key has shown the frame it shows in both phases.
bool KeyboardInUse(const TGameState& g) { return g.DuelAttackFocus >= 0 || g.DuelDefenceFocus >= 0; }

// The focus of the keyboard in the current phase's grid: the cell last used
// in this phase, else the first spell; the nearest cell with a spell when
// the remembered one has none (a savegame of other spells loaded).
std::optional<TCell> FocusedCell(const TGameState& g)
{
    if (!KeyboardInUse(g) || g.MatchDecided)
        return std::nullopt;
    const int remembered = std::max(PhaseFocus(g), 0);
    const TCell wanted{remembered / kSpellRows, remembered % kSpellRows};
    std::optional<TCell> best;
    int bestDistance = 0;
    for (int group = 0; group < GroupCount(g); ++group)
        for (int row = 0; row < kSpellRows; ++row) {
            if (!KnowsCellSpell(g, group, row))
                continue;
            const int distance = kSpellRows * std::abs(group - wanted.Group) + std::abs(row - wanted.Row);
            if (!best || distance < bestDistance) {
                best = TCell{group, row};
                bestDistance = distance;
            }
        }
    return best;
}

// The cell an arrow leads to from `from`: up and down within the group,
// left and right to the nearest group with a spell, on the row nearest to
// the one left (the upper one of two as near). None: the frame stays.
std::optional<TCell> CellBeside(const TGameState& g, TCell from, TKeyCode arrow)
{
    if (arrow == TKeyCode::Up || arrow == TKeyCode::Down) {
        const int step = arrow == TKeyCode::Up ? -1 : 1;
        for (int row = from.Row + step; row >= 0 && row < kSpellRows; row += step)
            if (KnowsCellSpell(g, from.Group, row))
                return TCell{from.Group, row};
        return std::nullopt;
    }
    if (arrow != TKeyCode::Left && arrow != TKeyCode::Right)
        return std::nullopt;
    const int step = arrow == TKeyCode::Left ? -1 : 1;
    for (int group = from.Group + step; group >= 0 && group < GroupCount(g); group += step)
        for (int offset = 0; offset < kSpellRows; ++offset)
            for (const int row : {from.Row - offset, from.Row + offset})
                if (row >= 0 && row < kSpellRows && KnowsCellSpell(g, group, row))
                    return TCell{group, row};
    return std::nullopt;
}

// The frame: two pixels wide, just outside the cell's face, in the gaps
// between the cells (the white ground below the arena).
void DrawFocusFrame(Canvas& canvas, TCell cell, Rgb colour)
{
    const TRect face = SpellCellFace(cell.Group, cell.Row);
    const TRect outer{face.Left - 2, face.Top - 2, face.Right + 2, face.Bottom + 2};
    // Straight to the canvas: the game's own brush colours have no white.
    canvas.SetBrushColor(colour);
    canvas.FillRect(outer.Left, outer.Top, outer.Right, face.Top);
    canvas.FillRect(outer.Left, face.Bottom, outer.Right, outer.Bottom);
    canvas.FillRect(outer.Left, face.Top, face.Left, face.Bottom);
    canvas.FillRect(face.Right, face.Top, outer.Right, face.Bottom);
}

void DrawSpellList(const TGameState& g, Canvas& canvas)
{
    const TMageRecord& player = g.Player();
    for (int group = 0; group < GroupCount(g); ++group) {
        for (int row = 0; row < kSpellRows; ++row) {
            const int spell = CellSpell(g, group, row);
            if (player.KnownSpell[spell] != 1)
                continue;
            const TSpell& info = Spell(spell);
            const TRect cell = SpellCellFace(group, row);
            FillBox(canvas, cell, kButtonGrey);
            canvas.SetFontColor(info.Cost > player.MP ? kFontRed : kWhite);
            // A long translation stops at the cell's edge.
            constexpr Translatable kLine = TR_TEXT("Duel", "%1, %2 MP");
            const std::string name = canvas.Text(info.Name), pattern = canvas.Text(kLine);
            canvas.TextOut(cell.Left + 2, cell.Top + 1,
                           ColumnText(canvas, FillArgs(pattern, {name, std::to_string(info.Cost)}),
                                      name != info.Name.source || pattern != kLine.source, kSpellTextWidth));
        }
    }
}

// The list's area: every cell of both phases' grids with the room of the
// focus frame around them, on the window's white ground.
constexpr TRect kSpellListArea{0, SpellCellFace(0, 0).Top - 2, 800, SpellCellFace(0, kSpellRows - 1).Bottom + 2};

// The spell list drawn again over what the window shows, as the full paint
// draws it.
void RedrawSpellList(const TGameState& g, Canvas& canvas)
{
    canvas.SetBrushColor(kWhite);
    canvas.FillRect(kSpellListArea.Left, kSpellListArea.Top, kSpellListArea.Right, kSpellListArea.Bottom);
    SetGameFont(canvas, 3);
    if (const std::optional<TCell> focus = FocusedCell(g))
        DrawFocusFrame(canvas, *focus, kBlack);
    DrawSpellList(g, canvas);
    canvas.SetFontColor(kBlack);
}

}  // namespace

void PaintSpellGrid(const TGameState& g, Canvas& canvas)
{
    // The frame before the list, so that the list's brush stays the last.
    if (const std::optional<TCell> focus = FocusedCell(g))
        DrawFocusFrame(canvas, *focus, kBlack);
    if (!g.MatchDecided)
        DrawSpellList(g, canvas);
}

std::optional<TExchangeReport> ClickSpellGrid(TGameState& g, Host& host, int x, int y)
{
    if (g.MatchDecided)
        return std::nullopt;
    // A click is read against the current phase, even while the screen still
    // shows the list of the previous one (the repaint comes 2.2 s after a turn).
    const std::optional<TCell> cell = CellAt(g, x, y);
    if (!cell)
        return std::nullopt;
    std::optional<TExchangeReport> exchange;
    const int spell = CellSpell(g, cell->Group, cell->Row);
    const TMageRecord& player = g.Player();
    if (player.KnownSpell[spell] == 1 && Spell(spell).Cost <= player.MP) {
        // The spell cast is the one the frame comes back to in this phase,
        // whether a key or the mouse cast it.
        if (KeyboardInUse(g))
            PhaseFocus(g) = kSpellRows * cell->Group + cell->Row;
        exchange = PlayDuelTurn(g, host, kSpellRows * cell->Group + cell->Row);
    }
    // The list of the new phase at once, so that the next click casts the
    // spell its cell shows; the points and counters wait for the repaint.
    if (exchange && !g.MatchDecided)
        RedrawSpellList(g, host.WindowCanvas());
    return exchange;
}

int SpellGridCursor(const TGameState& g, int x, int y)
{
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

std::optional<TStageTip> SpellGridTip(const TGameState& g, const TextSource& texts, int x, int y)
{
    // The cells as drawn: none once the match is decided, and only the
    // spells the player knows.
    if (g.MatchDecided)
        return std::nullopt;
    const std::optional<TCell> cell = CellAt(g, x, y);
    if (!cell)
        return std::nullopt;
    const int spell = CellSpell(g, cell->Group, cell->Row);
    if (g.Player().KnownSpell[spell] != 1)
        return std::nullopt;
    return TStageTip{SpellTip(g, spell, texts), SpellCellRegion(cell->Group, cell->Row)};
}

void MoveDuelFocus(TGameState& g, Host& host, TKeyCode arrow)
{
    if (g.MatchDecided)
        return;
    const std::optional<TCell> shown = FocusedCell(g);
    std::optional<TCell> next;
    if (!shown) {
        PhaseFocus(g) = 0;
        next = FocusedCell(g);
    } else {
        next = CellBeside(g, *shown, arrow);
    }
    if (!next)
        return;
    PhaseFocus(g) = kSpellRows * next->Group + next->Row;
    Canvas& canvas = host.WindowCanvas();
    if (shown)
        DrawFocusFrame(canvas, *shown, kWhite);
    DrawFocusFrame(canvas, *next, kBlack);
}

std::optional<int> FocusedSpell(const TGameState& g)
{
    const std::optional<TCell> focus = g.CurrentScreen == scDuel ? FocusedCell(g) : std::nullopt;
    if (!focus)
        return std::nullopt;
    return CellSpell(g, focus->Group, focus->Row);
}

std::optional<TPoint> FocusedSpellPoint(const TGameState& g)
{
    const std::optional<TCell> focus = FocusedCell(g);
    if (!focus)
        return std::nullopt;
    return SpellCellRegion(focus->Group, focus->Row).Centre();
}
