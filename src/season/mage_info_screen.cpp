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
    Translatable Label;
};

constexpr TInfoRow kTalentRows[] = {
    {220, TR_TEXT("MageInfo", "Fire:")}, {240, TR_TEXT("MageInfo", "Water:")},     {260, TR_TEXT("MageInfo", "Ground:")}, {280, TR_TEXT("MageInfo", "Air:")},
    {300, TR_TEXT("MageInfo", "Other:")}, {350, TR_TEXT("MageInfo", "Elemental:")}, {370, TR_TEXT("MageInfo", "Level-based:")}, {390, TR_TEXT("MageInfo", "Other:")},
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
    {.FaceRect = {50, 475, 170, 535}, .Label = {94, 492, Untranslated("<<")},
     .Click = {50, 475, 171, 533}, .Hover = {50, 475, 171, 533}, .Press = PageBack, .Key = {TKeyCode::Home},
     .Tip = TR_TEXT("Tooltips", "32 places back in the ranking.")},
    {.FaceRect = {180, 475, 300, 535}, .Label = {226, 492, Untranslated("<")},
     .Click = {180, 475, 301, 536}, .Hover = {180, 475, 301, 533}, .Press = ShowPrevious, .Key = {TKeyCode::Left},
     .Tip = TR_TEXT("Tooltips", "The mage ranked one place higher.")},
    {.FaceRect = {310, 475, 430, 535}, .Label = {356, 492, Untranslated(">")},
     .Click = {310, 475, 431, 533}, .Hover = {310, 475, 431, 533}, .Press = ShowNext, .Key = {TKeyCode::Right},
     .Tip = TR_TEXT("Tooltips", "The mage ranked one place lower.")},
    {.FaceRect = {440, 475, 570, 535}, .Label = {484, 492, Untranslated(">>")},
     .Click = {440, 475, 561, 536}, .Hover = {440, 475, 561, 533}, .Press = PageForward, .Key = {TKeyCode::End},
     .Tip = TR_TEXT("Tooltips", "32 places on in the ranking.")},
    {.FaceRect = {650, 475, 770, 535}, .Label = {682, 492, TR_TEXT("MageInfo", "Back")},
     .Click = {650, 475, 771, 533}, .Hover = {650, 475, 771, 533}, .Press = ReturnToTown,
     .Key = {TKeyCode::Escape},
     .Tip = TR_TEXT("Tooltips", "Back to the town.")},
    {.Face = TButtonFace::Small, .FaceRect = {650, 440, 770, 460}, .Label = {655, 442, TR_TEXT("MageInfo", "Show next opponent")},
     .Click = {650, 440, 771, 461}, .Hover = {650, 440, 771, 461}, .Shown = NextOpponentShown,
     .Press = ShowNextOpponent, .SoundsWhenHidden = true, .Key = {TKeyCode::O},
     .Tip = TR_TEXT("Tooltips", "The mage you meet in your next match.")},
};
static_assert(RegionsApart(kButtons));

// The labels stand at x 30, their values at x 230 (the player's points of
// their maxima at 205): a longer label stops a few pixels before its value.
constexpr int kLabelX = 30;
constexpr int kValueX = 230;
constexpr int kPointsX = 205;
constexpr int kValueGap = 5;

void DrawLabel(Canvas& canvas, int y, Translatable label, int valueX = kValueX)
{
    const std::string text = canvas.Text(label);
    canvas.TextOut(kLabelX, y, ColumnText(canvas, text, text != label.source, valueX - kLabelX - kValueGap));
}

// A text of a column (a spell's name, a heading) in the player's language.
std::string InColumn(Canvas& canvas, Translatable name, int width)
{
    const std::string text = canvas.Text(name);
    return ColumnText(canvas, text, text != name.source, width);
}

// The spell columns: attacks at x 300 and 450, defences at 600; a long name
// stops before the next column or the stage's edge.
constexpr int kSpellNameWidth = 150 - 5;
constexpr int kDefenceNameWidth = 800 - 600 - 5;

std::string OfText(int value, int maximum, const TextSource& texts)
{
    return texts.Text(TR_TEXT("MageInfo", "%1 of %2"), {std::to_string(value), std::to_string(maximum)});
}

void DrawPlayerExtras(Canvas& canvas, const TMageRecord& mage)
{
    DrawLabel(canvas, 420, TR_TEXT("MageInfo", "Money:"));
    canvas.TextOut(kValueX, 420, canvas.Text(TR_TEXT("MageInfo", "%1 $"), {std::to_string(mage.Money)}));
    DrawLabel(canvas, 440, TR_TEXT("MageInfo", "Experience for next level:"));
    // In 64 bits: a loaded career may hold a level far beyond any reached in play.
    const std::int64_t level = mage.Level;
    canvas.TextOut(kValueX, 440, std::to_string(25 * level * level + 75 * level - mage.Experience));

    canvas.TextOut(300, 90, canvas.Text(TR_TEXT("MageInfo", "Known Attack Spells:")));
    int shown = 0;
    for (int a = 0; a < kAttackSpellCount; ++a) {
        if (mage.KnownSpell[a] != 1)
            continue;
        const int x = shown < kSpellColumnLength ? 300 : 450;
        const int y = 110 + 20 * (shown % kSpellColumnLength);
        canvas.TextOut(x, y, InColumn(canvas, AttackSpell(a).Name, kSpellNameWidth));
        ++shown;
    }

    canvas.TextOut(600, 90, InColumn(canvas, TR_TEXT("MageInfo", "Known Defence Spells:"), kDefenceNameWidth));
    shown = 0;
    for (int d = 0; d < kDefenceSpellCount; ++d) {
        if (mage.KnownSpell[kFirstDefenceSpell + d] != 1)
            continue;
        canvas.TextOut(600, 110 + 20 * shown, InColumn(canvas, DefenceSpell(d).Name, kDefenceNameWidth));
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
    canvas.TextOut(30, 20, canvas.Text(TR_TEXT("MageInfo", "Zandrel Player Info:")));
    canvas.TextOut(30, 60, FitToWidth(canvas, mage.Name, kTitleNameWidth));

    SetGameFont(canvas, 2);
    canvas.TextOut(30, 90, canvas.Text(TR_TEXT("MageInfo", "Official data:")));
    DrawLabel(canvas, 110, TR_TEXT("MageInfo", "Ranking:"));
    canvas.TextOut(kValueX, 110, std::to_string(g.InfoPosition + 1));
    DrawLabel(canvas, 130, TR_TEXT("MageInfo", "Experience Level:"));
    canvas.TextOut(kValueX, 130, std::to_string(mage.Level));
    // Only the player sees its current points; of the others just the maxima.
    DrawLabel(canvas, 150, TR_TEXT("MageInfo", "Hitpoints:"), isPlayer ? kPointsX : kValueX);
    if (isPlayer)
        canvas.TextOut(kPointsX, 150, OfText(mage.LP, mage.MaxLP, canvas));
    else
        canvas.TextOut(kValueX, 150, std::to_string(mage.MaxLP));
    DrawLabel(canvas, 170, TR_TEXT("MageInfo", "Magic Points:"), isPlayer ? kPointsX : kValueX);
    if (isPlayer)
        canvas.TextOut(kPointsX, 170, OfText(mage.MP, mage.MaxMP, canvas));
    else
        canvas.TextOut(kValueX, 170, std::to_string(mage.MaxMP));

    canvas.TextOut(30, 200, canvas.Text(TR_TEXT("MageInfo", "Attack talents:")));
    for (int t = 0; t < kTalentCount; ++t) {
        if (t == tElemental)
            canvas.TextOut(30, 330, canvas.Text(TR_TEXT("MageInfo", "Defence talents:")));
        DrawLabel(canvas, kTalentRows[t].Y, kTalentRows[t].Label);
        canvas.TextOut(kValueX, kTalentRows[t].Y, std::to_string(mage.Talent[t]));
    }

    if (isPlayer)
        DrawPlayerExtras(canvas, mage);
}

void ClickMageInfoScreen(TGameState& g, Host& host, int x, int y) { ClickButtons(kButtons, g, host, x, y); }

std::span<const TScreenButton> MageInfoScreenButtons() { return kButtons; }

int MageInfoScreenCursor(const TGameState& g, int x, int y) { return ButtonCursor(kButtons, g, x, y); }

std::optional<TStageTip> MageInfoScreenTip(const TGameState& g, const TextSource& texts, int x, int y) { return ButtonTipAt(kButtons, g, texts, x, y); }
