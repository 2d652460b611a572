/*
 * Draws the town and serves its six buttons to clicks, keys, cursor and tooltips from one table.
 * Each handler changes the game state and asks for a repaint. Most switch CurrentScreen through
 * ShowScreen, while Next tournament moves the calendar on and keeps the town on screen. Painting
 * goes in this order: the ground, the pictures, the current tournament's date and name, then the
 * buttons.
 */
#include "shell/town_screen.h"

#include "core/drawing_kit.h"
#include "core/screen_button.h"
#include "season/calendar_advance.h"
#include "world/calendar.h"
#include "world/ranking.h"

#include <string>

namespace {

// The screen is set before the repaint is asked for, so the repaint draws the new screen.
void ShowScreen(TGameState& g, Host& host, TScreenId screen)
{
    g.CurrentScreen = screen;
    host.Repaint();
}

// There is one wrapper per screen, since a button's Press takes only the state and the host.
void ShowShop(TGameState& g, Host& host) { ShowScreen(g, host, scShop); }
void ShowCalendar(TGameState& g, Host& host) { ShowScreen(g, host, scCalendar); }
void ShowRanking(TGameState& g, Host& host) { ShowScreen(g, host, scRanking); }
void ShowTournament(TGameState& g, Host& host) { ShowScreen(g, host, scTournament); }

// Moves the calendar on; the screen stays the town's.
void MoveToNextTournament(TGameState& g, Host& host)
{
    NextTournament(g, host);
    host.Repaint();
}

// Always the player's own line, whatever the info screen showed last.
void ShowPlayerData(TGameState& g, Host& host)
{
    g.InfoPosition = RankingPositionOf(g, kPlayer);
    ShowScreen(g, host, scMageInfo);
}

// The six buttons, in the order they are drawn. Each clicks and hovers on
// its face and one pixel beyond its right and bottom edges.
constexpr TScreenButton kButtons[] = {
    {.FaceRect = {30, 60, 150, 120}, .Label = {62, 77, TR_TEXT("Town", "Shop")},
     .Click = {30, 60, 151, 121}, .Hover = {30, 60, 151, 121}, .Press = ShowShop, .Key = {TKeyCode::S},
     .Tip = TR_TEXT("Tooltips", "The shop: potions, and this tournament's spell.")},
    {.FaceRect = {30, 460, 150, 520}, .Label = {48, 477, TR_TEXT("Town", "Calendar")},
     .Click = {30, 460, 151, 521}, .Hover = {30, 460, 151, 521}, .Press = ShowCalendar, .Key = {TKeyCode::C},
     .Tip = TR_TEXT("Tooltips", "The season's thirty tournaments: dates, classes and points.")},
    {.FaceRect = {640, 60, 760, 120}, .Label = {662, 77, TR_TEXT("Town", "Ranking")},
     .Click = {640, 60, 761, 121}, .Hover = {640, 60, 761, 121}, .Press = ShowRanking, .Key = {TKeyCode::R},
     .Tip = TR_TEXT("Tooltips", "The ranking of all 128 mages by their points of the last thirty tournaments.")},
    {.FaceRect = {640, 460, 760, 520}, .Label = {678, 467, TR_TEXT("Town", "Next")}, .SecondLine = {645, 487, TR_TEXT("Town", "Tournament")},
     .Click = {640, 460, 761, 521}, .Hover = {640, 460, 761, 521}, .Press = MoveToNextTournament,
     .Key = {TKeyCode::N},
     .Tip = TR_TEXT("Tooltips", "Close this tournament (what is left of it is played out) and move on to the next.")},
    {.FaceRect = {240, 490, 360, 550}, .Label = {245, 507, TR_TEXT("Town", "Tournament")},
     .Click = {240, 490, 361, 551}, .Hover = {240, 490, 361, 551}, .Press = ShowTournament, .Key = {TKeyCode::T},
     .Tip = TR_TEXT("Tooltips", "The draw of this tournament: play your matches there.")},
    {.FaceRect = {430, 490, 550, 550}, .Label = {435, 507, TR_TEXT("Town", "Player data")},
     .Click = {430, 490, 551, 551}, .Hover = {430, 490, 551, 551}, .Press = ShowPlayerData, .Key = {TKeyCode::P},
     .Tip = TR_TEXT("Tooltips", "Your mage: talents, LP, MP, spells, money and experience.")},
};
// This is checked at compile time: moving a rectangle so that RegionsApart fails stops the build.
static_assert(RegionsApart(kButtons));

// The centre of the town's two lines of text.
constexpr int kTextCentre = 390;

}  // namespace

void PaintTownScreen(const TGameState& g, Canvas& canvas)
{
    // The green ground is drawn first, then the town picture, then the band at the top-left
    // corner, after both.
    FillBox(canvas, kStage, kTownGreen);
    DrawResourceBitmap(canvas, picTown, 80, 100);
    DrawResourceBitmap(canvas, picBand, 0, 0);
    SetGameFont(canvas, 1);
    SetBrushRGB(canvas, kTownGreen);

    // A loaded game always has a current tournament; the guard only keeps a
    // broken state from reading outside the calendar.
    if (g.CurrentTournament >= 0 && g.CurrentTournament < kTournamentCount) {
        // Both lines are centred on x 390, with the date at y 50 and the name at y 80. In English,
        // tournament 0 reads 7th of April over Darkland Spring Festival.
        const TCalendarEntry& tournament = CalendarEntry(g.CurrentTournament);
        TextOutCentred(canvas, kTextCentre, 50, DateText(tournament, canvas));
        TextOutCentred(canvas, kTextCentre, 80, canvas.Text(tournament.Name));
    }

    // Buttons are drawn last, with labels after all faces, so no face is drawn over a label.
    PaintButtons(kButtons, g, canvas, TLabelOrder::AfterAllFaces);
}

// Clicks, cursor and tips read the same table, so a button moved there moves for each of them.
void ClickTownScreen(TGameState& g, Host& host, int x, int y) { ClickButtons(kButtons, g, host, x, y); }

std::span<const TScreenButton> TownScreenButtons() { return kButtons; }

int TownScreenCursor(const TGameState& g, int x, int y) { return ButtonCursor(kButtons, g, x, y); }

std::optional<TStageTip> TownScreenTip(const TGameState& g, const TextSource& texts, int x, int y) { return ButtonTipAt(kButtons, g, texts, x, y); }
