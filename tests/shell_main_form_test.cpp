// The main window's game side: start-up, routing of paint, clicks and
// cursors to the screens, the sound switch, closing and the menu commands.

#include "shell/main_form.h"

#include "core/game_state.h"
#include "duel/effect_frames.h"
#include "support/fake_host.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct MainFormTest : testing::Test {
    TGameState g;
    FakeHost host;
    MainForm form{g, host};

    int ClickSounds() const { return static_cast<int>(std::count(host.Sounds.begin(), host.Sounds.end(), "klick.wav")); }
};

TEST_F(MainFormTest, FormCreateSeedsThenDrawsTheTwoAmbientIntervalsInOrder)
{
    form.FormCreate(12345);

    Random expected(12345);
    const int town = expected.Draw() % 5000 + 7000;
    const int shop = expected.Draw() % 5000 + 5000;
    EXPECT_EQ(host.AmbientIntervals[AmbientTimer::Town], town);
    EXPECT_EQ(host.AmbientIntervals[AmbientTimer::Shop], shop);
    EXPECT_EQ(g.Rng.State(), expected.State());
    EXPECT_EQ(host.Sounds, std::vector<std::string>{"start.wav"});
    EXPECT_EQ(g.CurrentScreen, scTitle);
}

TEST_F(MainFormTest, PaintDrawsTheCurrentScreenOnly)
{
    // The first picture each of these screens draws.
    const struct {
        TScreenId Screen;
        int Bitmap;
    } cases[] = {{scTitle, 150}, {scTown, 1}, {scCalendar, 3}, {scShop, 151}, {scDuel, 4}};
    form.FormCreate(1);
    for (const auto& c : cases) {
        NullCanvas canvas;
        g.CurrentScreen = c.Screen;
        form.FormPaint(canvas);
        ASSERT_FALSE(canvas.Bitmaps.empty()) << c.Screen;
        EXPECT_EQ(canvas.Bitmaps.front(), c.Bitmap) << c.Screen;
    }
}

TEST_F(MainFormTest, OnlyTheLeftButtonClicks)
{
    g.CurrentScreen = scTown;
    form.FormMouseDown(MouseButton::Right, 90, 90);
    form.FormMouseDown(MouseButton::Middle, 90, 90);
    EXPECT_EQ(g.CurrentScreen, scTown);
    EXPECT_EQ(ClickSounds(), 0);
    EXPECT_EQ(host.Repaints, 0);

    form.FormMouseDown(MouseButton::Left, 90, 90);
    EXPECT_EQ(g.CurrentScreen, scShop);
    EXPECT_EQ(ClickSounds(), 1);
    EXPECT_EQ(host.Repaints, 1);
}

TEST_F(MainFormTest, AClickIsTestedOnlyAgainstTheScreenCurrentWhenItArrived)
{
    // "Shop" on the town leads to the shop; the same point on the shop is
    // no button, so a second click there does nothing.
    g.CurrentScreen = scTown;
    form.FormMouseDown(MouseButton::Left, 90, 90);
    form.FormMouseDown(MouseButton::Left, 90, 90);
    EXPECT_EQ(g.CurrentScreen, scShop);
    EXPECT_EQ(ClickSounds(), 1);
}

TEST_F(MainFormTest, TheCursorIsSetOnlyWhenItsIndexChanges)
{
    g.CurrentScreen = scTitle;
    host.Cursor = -1;
    form.FormMouseMove(300, 520);
    EXPECT_EQ(host.Cursor, 1);
    EXPECT_EQ(g.CursorState, 1);

    host.Cursor = -1;  // a second move within the button sets nothing
    form.FormMouseMove(301, 521);
    EXPECT_EQ(host.Cursor, -1);

    form.FormMouseMove(300, 100);
    EXPECT_EQ(host.Cursor, 0);
    EXPECT_EQ(g.CursorState, 0);
}

TEST_F(MainFormTest, AfterALoadTheFirstMoveSetsTheCursorAgain)
{
    // The pointer rests on "Open Game", showing the up arrow; the load resets
    // CursorState without touching the window's cursor. The first movement
    // corrects the cursor, onto a button of the town or off every button.
    const struct {
        int X, Y, Cursor;
    } firstMoves[] = {{90, 90, 1}, {300, 300, 0}};
    for (const auto& move : firstMoves) {
        g.CurrentScreen = scTitle;
        form.FormMouseMove(490, 520);
        ASSERT_EQ(host.Cursor, 1);
        g.CurrentScreen = scTown;
        g.CursorState = 0;
        form.FormMouseMove(move.X, move.Y);
        EXPECT_EQ(g.CursorState, move.Cursor) << move.X << "," << move.Y;
        EXPECT_EQ(host.Cursor, move.Cursor) << move.X << "," << move.Y;
    }
}

TEST_F(MainFormTest, EitherSoundItemFlipsTheSwitch)
{
    ASSERT_TRUE(g.SoundOn);
    form.On1Click();  // "On" while on turns sound off
    EXPECT_FALSE(g.SoundOn);
    EXPECT_FALSE(host.SoundMenuOn);
    form.Off1Click();  // "Off" while off turns it on
    EXPECT_TRUE(g.SoundOn);
    EXPECT_TRUE(host.SoundMenuOn);
    form.Off1Click();
    EXPECT_FALSE(g.SoundOn);
    form.On1Click();
    EXPECT_TRUE(g.SoundOn);
    EXPECT_TRUE(host.SoundMenuOn);
}

TEST_F(MainFormTest, SwitchingOffKeepsNewSoundsFromStartingOnly)
{
    g.CurrentScreen = scTown;
    form.FormMouseDown(MouseButton::Left, 90, 470);  // "Calendar"
    ASSERT_EQ(host.Sounds.size(), 1u);
    const std::uint32_t playing = g.SoundDevice;
    form.Off1Click();
    form.FormMouseDown(MouseButton::Left, 700, 500);  // the calendar's "Back"
    EXPECT_EQ(host.Sounds.size(), 1u);
    EXPECT_EQ(g.CurrentScreen, scTown);
    // The sound that was playing still ends normally.
    form.SoundNotice();
    EXPECT_EQ(g.SoundDevice, 0u);
    EXPECT_EQ(host.Closed, std::vector<std::uint32_t>{playing});
}

TEST_F(MainFormTest, TheClosingQuestionDecides)
{
    EXPECT_FALSE(form.FormCloseQuery());  // nothing answered: No
    EXPECT_EQ(host.HelpQuits, 0);
    host.Answers.push_back(MsgAnswer::Yes);
    EXPECT_TRUE(form.FormCloseQuery());
    EXPECT_EQ(host.HelpQuits, 1);

    ASSERT_EQ(host.Messages.size(), 2u);
    for (const auto& m : host.Messages) {
        EXPECT_EQ(m.Text, "Do you want to cancel the current game ?");
        EXPECT_EQ(m.Caption, "");
        EXPECT_EQ(m.Buttons, MsgButtons::YesNo);
        EXPECT_EQ(m.Icon, MsgIcon::Question);
    }
}

TEST_F(MainFormTest, MenuCommandsOfTheShell)
{
    form.Close1Click();
    EXPECT_EQ(host.CloseRequests, 1);
    EXPECT_TRUE(host.Messages.empty());  // the question comes from the close itself
    form.Contents1Click();
    form.Spellbook1Click();
    EXPECT_EQ(host.HelpOpened, (std::vector<HelpBook>{HelpBook::Game, HelpBook::Spellbook}));
    form.About1Click();
    form.About1Click();
    EXPECT_EQ(host.AboutShown, 2);
}

TEST_F(MainFormTest, TheWindowsTimersReachTheirHandlers)
{
    form.TimerFired(kRepaintTimer);
    EXPECT_EQ(host.Repaints, 1);
    EXPECT_EQ(host.TimersKilled, std::vector<int>{kRepaintTimer});

    // The town's ambient sound only plays on the town screen.
    g.CurrentScreen = scShop;
    form.FiepTick();
    EXPECT_TRUE(host.Sounds.empty());
    form.LadTick();
    EXPECT_EQ(host.Sounds, std::vector<std::string>{"shop.wav"});
    EXPECT_GE(host.AmbientIntervals[AmbientTimer::Town], 7000);
    EXPECT_GE(host.AmbientIntervals[AmbientTimer::Shop], 5000);
}

}  // namespace

namespace {

// The tooltip over the stage names the button under the pointer and its key,
// then what it does.
TEST_F(MainFormTest, TheTooltipNamesTheButtonUnderThePointerAndItsKey)
{
    const struct {
        TScreenId Screen;
        bool MatchDecided;
        int X, Y;
        const char* Tip;
    } cases[] = {
        {scTitle, false, 300, 520, "New Game (key: N)\nStart a new career: name your mage and choose Standard or Hard."},
        {scTown, false, 90, 90, "Shop (key: S)\nThe shop: potions, and this tournament's spell."},
        {scTown, false, 700, 490,
         "Next Tournament (key: N)\nClose this tournament (what is left of it is played out) and move on to the "
         "next."},
        {scTown, false, 400, 300, ""},
        {scCalendar, false, 710, 500, "Back (key: Esc)\nBack to the town."},
        {scShop, false, 710, 460,
         "Buy Life Potion (key: L)\nLife Potion, 50 $: 50 to 99 LP at once, up to your maximum\nYou: 0 / 0 LP now, "
         "0 after"},
        {scDuel, false, 700, 410, "Retreat (key: Ctrl+R)\nGive this match up: your opponent wins it."},
        {scDuel, true, 700, 410, "Continue (key: Enter or Space)\nBack to the tournament."},
        {scDuel, false, 200, 435, ""},
    };
    for (const auto& c : cases) {
        g.CurrentScreen = c.Screen;
        g.MatchDecided = c.MatchDecided;
        const std::optional<TStageTip> tip = form.TipAt(c.X, c.Y);
        EXPECT_EQ(tip ? tip->Text : "", c.Tip) << c.Screen << " at " << c.X << "," << c.Y;
    }
}

}  // namespace
