#include "shell/town_screen.h"

#include "core/drawing_kit.h"
#include "core/screen_region.h"
#include "core/sound.h"
#include "season/calendar_advance.h"
#include "world/calendar.h"
#include "world/ranking.h"

#include <string>

namespace {

// The six buttons, each with the region that a click and a hover take.
struct TTownButton {
    int Left, Top;
    TScreenRegion Region;
};

constexpr TTownButton kShop{30, 60, {30, 150, 60, 120}};
constexpr TTownButton kCalendar{30, 460, {30, 150, 460, 520}};
constexpr TTownButton kRanking{640, 60, {640, 760, 60, 120}};
constexpr TTownButton kNext{640, 460, {640, 760, 460, 520}};
constexpr TTownButton kTournament{240, 490, {240, 360, 490, 550}};
constexpr TTownButton kPlayerData{430, 490, {430, 550, 490, 550}};

// In the order they are drawn.
constexpr TTownButton kButtons[] = {kShop, kCalendar, kRanking, kNext, kTournament, kPlayerData};

struct TLabel {
    int X, Y;
    const char* Text;
};

constexpr TLabel kLabels[] = {
    {62, 77, "Shop"},          {48, 477, "Calendar"},      {662, 77, "Ranking"},
    {678, 467, "Next"},        {645, 487, "Tournament"},   {245, 507, "Tournament"},
    {435, 507, "Player data"},
};

// The centre of the town's two lines of text.
constexpr int kTextCentre = 390;

void ShowScreen(TGameState& g, Host& host, TScreenId screen)
{
    g.CurrentScreen = screen;
    PlaySoundEffect(g, host, sndClick);
    host.Repaint();
}

// "1st of April", "22nd of May", "11th of June".
std::string DateText(const TCalendarEntry& tournament)
{
    return DayOrdinal(tournament.Day) + " of " + std::string(MonthName(tournament.Month));
}

}  // namespace

void PaintTownScreen(const TGameState& g, Canvas& canvas)
{
    FillBox(canvas, 0, 0, 800, 600, kTownGreen);
    DrawResourceBitmap(canvas, 1, 80, 100);
    DrawResourceBitmap(canvas, 2, 0, 0);
    SetGameFont(canvas, 1);
    SetBrushRGB(canvas, kTownGreen);

    // A loaded game always has a current tournament; the guard only keeps a
    // broken state from reading outside the calendar.
    if (g.CurrentTournament >= 0 && g.CurrentTournament < kTournamentCount) {
        const TCalendarEntry& tournament = CalendarEntry(g.CurrentTournament);
        TextOutCentred(canvas, kTextCentre, 50, DateText(tournament));
        TextOutCentred(canvas, kTextCentre, 80, tournament.Name);
    }

    for (const auto& button : kButtons)
        DrawLargeButtonFrame(canvas, button.Left, button.Top);
    // The last face fill left the brush grey, the ground of the labels.
    for (const auto& label : kLabels)
        canvas.TextOut(label.X, label.Y, label.Text);
}

void ClickTownScreen(TGameState& g, Host& host, int x, int y)
{
    if (kShop.Region.Contains(x, y))
        ShowScreen(g, host, scShop);
    if (kCalendar.Region.Contains(x, y))
        ShowScreen(g, host, scCalendar);
    if (kRanking.Region.Contains(x, y))
        ShowScreen(g, host, scRanking);
    if (kNext.Region.Contains(x, y)) {
        // Moves the calendar on; the screen stays the town's.
        PlaySoundEffect(g, host, sndClick);
        NextTournament(g, host);
        host.Repaint();
    }
    if (kTournament.Region.Contains(x, y))
        ShowScreen(g, host, scTournament);
    if (kPlayerData.Region.Contains(x, y)) {
        // Always the player's own line, whatever the info screen showed last.
        g.InfoPosition = RankingPositionOf(g, kPlayer);
        ShowScreen(g, host, scMageInfo);
        return;
    }
}

int TownScreenCursor(const TGameState&, int x, int y)
{
    for (const auto& button : kButtons)
        if (button.Region.Contains(x, y))
            return crArrowUp;
    return crDefault;
}
