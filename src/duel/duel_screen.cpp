#include "duel/duel_screen.h"

#include "core/drawing_kit.h"
#include "core/screen_button.h"
#include "duel/duel_turn.h"
#include "duel/match_result.h"
#include "duel/spell_tips.h"
#include "world/spell_catalogue.h"

#include <algorithm>
#include <cmath>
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

    // The frame before the list, so that the list's brush stays the last.
    if (const std::optional<TCell> focus = FocusedCell(g))
        DrawFocusFrame(canvas, *focus, kBlack);
    if (!g.MatchDecided)
        DrawSpellList(g, canvas);
    canvas.SetFontColor(kBlack);
}

TDuelClickReport ClickDuelScreen(TGameState& g, Host& host, int x, int y)
{
    TDuelClickReport report;
    // "Retreat" has no press of its own in the table: its report is the click's.
    const TScreenButton* pressed = ClickButtons(kButtons, g, host, x, y);
    if (pressed == &kButtons[kRetreatRow])
        report.Retreat = ForfeitMatch(g, host, kPlayer, TMatchEnd::Retreat);  // decides the match and repaints
    if (pressed || g.MatchDecided)
        return report;

    // A click is read against the current phase, even while the screen still
    // shows the list of the previous one (the repaint comes 2.2 s after a turn).
    const std::optional<TCell> cell = CellAt(g, x, y);
    if (!cell)
        return report;
    const int spell = CellSpell(g, cell->Group, cell->Row);
    const TMageRecord& player = g.Player();
    if (player.KnownSpell[spell] == 1 && Spell(spell).Cost <= player.MP) {
        // The spell cast is the one the frame comes back to in this phase,
        // whether a key or the mouse cast it.
        if (KeyboardInUse(g))
            PhaseFocus(g) = kSpellRows * cell->Group + cell->Row;
        report.Exchange = PlayDuelTurn(g, host, kSpellRows * cell->Group + cell->Row);
    }
    // The list of the new phase at once, so that the next click casts the
    // spell its cell shows; the points and counters wait for the repaint.
    if (report.Exchange && !g.MatchDecided)
        RedrawSpellList(g, host.WindowCanvas());
    return report;
}

int DuelScreenCursor(const TGameState& g, int x, int y)
{
    if (const int cursor = ButtonCursor(kButtons, g, x, y); cursor != crDefault)
        return cursor;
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

std::span<const TScreenButton> DuelScreenButtons() { return kButtons; }

std::optional<TStageTip> DuelScreenTip(const TGameState& g, const TextSource& texts, int x, int y)
{
    if (auto tip = ButtonTipAt(kButtons, g, texts, x, y))
        return tip;
    if (kPlayerPoints.Contains(x, y))
        return TStageTip{PointsTip(g.Player(), texts.Text(TR_TEXT("Tooltips", "You")), texts), kPlayerPoints};
    if (const TMageRecord* opponent = MageAt(g, g.SecondMage); opponent && kOpponentPoints.Contains(x, y))
        return TStageTip{PointsTip(*opponent, opponent->Name, texts), kOpponentPoints};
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

std::optional<TPoint> FocusedSpellPoint(const TGameState& g)
{
    const std::optional<TCell> focus = FocusedCell(g);
    if (!focus)
        return std::nullopt;
    return SpellCellRegion(focus->Group, focus->Row).Centre();
}
