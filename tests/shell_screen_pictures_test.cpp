// The table of the pictures each screen draws and the screens next to it,
// held against the screens themselves: what each one draws, and where each
// of its buttons leads.

#include "core/game_state.h"
#include "core/screen_button.h"
#include "shell/main_form.h"
#include "shell/screen_pictures.h"
#include "support/career_fixture.h"
#include "support/fake_host.h"
#include "support/screen_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Records every picture drawn, whole or in part.
struct PictureCanvas : NullCanvas {
    void CopyBitmapRect(int id, int, int, int, int, int, int, int, int) override { Bitmaps.push_back(id); }
};

constexpr struct {
    const char* Name;  // as in the button tables
    TScreenId Screen;
} kScreens[] = {
    {"title", scTitle},         {"town", scTown},       {"calendar", scCalendar},     {"ranking", scRanking},
    {"shop", scShop},           {"tournament", scTournament}, {"mage info", scMageInfo}, {"duel", scDuel},
};

// A career on each screen, the duel's with the player's first match started
// (the tournament's "Fast Play", then "Play").
GamePtr CareerOn(CareerHost& host, TScreenId screen)
{
    GamePtr g = NewCareer(host, 8);
    g->CurrentScreen = screen == scDuel ? scTournament : screen;
    if (screen == scDuel) {
        MainForm form(*g, host);
        form.FormMouseDown(MouseButton::Left, 450, 500);
        form.FormMouseDown(MouseButton::Left, 580, 535);
    }
    return g;
}

TEST(ScreenPictures, EachScreenDrawsExactlyThePicturesItsRowNames)
{
    for (const auto& s : kScreens) {
        CareerHost host;
        GamePtr g = CareerOn(host, s.Screen);
        ASSERT_EQ(g->CurrentScreen, s.Screen) << s.Name;
        PictureCanvas canvas;
        MainForm::PaintState(*g, canvas);
        const std::set<int> drawn(canvas.Bitmaps.begin(), canvas.Bitmaps.end());
        const std::span<const TPictureId> listed = PicturesOfScreen(s.Screen);
        EXPECT_EQ(drawn, std::set<int>(listed.begin(), listed.end())) << s.Name;
    }
}

TEST(ScreenPictures, EveryButtonLeadsToTheScreenOrOneNamedNextToIt)
{
    for (const auto& s : kScreens) {
        const auto table = std::find_if(std::begin(kScreenTables), std::end(kScreenTables),
                                        [&](const ScreenTable& t) { return std::string(t.Name) == s.Name; });
        ASSERT_NE(table, std::end(kScreenTables)) << s.Name;
        const std::span<const TScreenId> next = ScreensNextTo(s.Screen);
        for (const TScreenButton& button : table->Buttons()) {
            CareerHost host;
            GamePtr g = CareerOn(host, s.Screen);
            // The title's "New Game" goes on to a career.
            host.NewGameAnswers.push_back(NewGameChoice{"Ann", false});
            MainForm(*g, host).FormMouseDown(MouseButton::Left, (button.Click.Left + button.Click.Right) / 2,
                                             (button.Click.Top + button.Click.Bottom) / 2);
            EXPECT_TRUE(g->CurrentScreen == s.Screen ||
                        std::find(next.begin(), next.end(), g->CurrentScreen) != next.end())
                << s.Name << ": a button at " << button.Click.Left << "," << button.Click.Top << " leads to screen "
                << g->CurrentScreen;
        }
    }
}

// Its own pictures first, then the next screens', each once: both screens
// next to the tournament draw the band.
TEST(ScreenPictures, AroundAScreenItsOwnComeFirstAndNoneTwice)
{
    EXPECT_EQ(PicturesAround(scTitle), (std::vector<TPictureId>{picTitle, picTown, picBand}));
    EXPECT_EQ(PicturesAround(scTown), (std::vector<TPictureId>{picTown, picBand, picShop, picCalendarHeading}));
    const std::vector<TPictureId> tournament = PicturesAround(scTournament);
    EXPECT_EQ(std::count(tournament.begin(), tournament.end(), picBand), 1);
    EXPECT_EQ(tournament.front(), picArena);
}

}  // namespace
