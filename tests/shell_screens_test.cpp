// The title and town screens: their drawing, their click and hover regions
// (every edge pixel answers, nothing one pixel outside) and the town's date line.

#include "core/game_state.h"
#include "core/screen_region.h"
#include "shell/main_form.h"
#include "shell/title_screen.h"
#include "shell/town_screen.h"
#include "support/fake_host.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Records where each text goes and on which ground.
struct TextCanvas : NullCanvas {
    struct Placed {
        int X, Y;
        std::string Text;
        Rgb Ground;
    };
    void SetBrushColor(Rgb c) override { brush = c; }
    void TextOut(int x, int y, std::string_view text) override { Placed_.push_back({x, y, std::string(text), brush}); }
    Rgb brush;
    std::vector<Placed> Placed_;
};

struct ScreensTest : testing::Test {
    TGameState g;
    FakeHost host;

    int ClickSounds() const { return static_cast<int>(std::count(host.Sounds.begin(), host.Sounds.end(), "klick.wav")); }
};

// A region's corners are inside; one pixel beyond any edge is not.
std::vector<std::pair<int, int>> Inside(const TRect& r)
{
    return {{r.Left, r.Top}, {r.Right - 1, r.Bottom - 1}, {r.Left, r.Bottom - 1}, {r.Right - 1, r.Top}};
}

std::vector<std::pair<int, int>> JustOutside(const TRect& r)
{
    const int midX = (r.Left + r.Right - 1) / 2, midY = (r.Top + r.Bottom - 1) / 2;
    return {{r.Left - 1, midY}, {r.Right, midY}, {midX, r.Top - 1}, {midX, r.Bottom}};
}

// x 240..360 and 430..550, y 490..550, both ends included.
constexpr TRect kTitleButtons[] = {{240, 490, 361, 551}, {430, 490, 551, 551}};

TEST_F(ScreensTest, TitleButtonsAnswerOnTheirWholeAreaAndNotBeyond)
{
    for (const auto& r : kTitleButtons) {
        for (auto [x, y] : Inside(r)) {
            EXPECT_EQ(TitleScreenCursor(g, x, y), 1) << x << "," << y;
            const int before = ClickSounds();
            ClickTitleScreen(g, host, x, y);
            EXPECT_EQ(ClickSounds(), before + 1) << x << "," << y;
        }
        for (auto [x, y] : JustOutside(r)) {
            EXPECT_EQ(TitleScreenCursor(g, x, y), 0) << x << "," << y;
            const int before = ClickSounds();
            ClickTitleScreen(g, host, x, y);
            EXPECT_EQ(ClickSounds(), before) << x << "," << y;
        }
    }
    // Both buttons open their dialogs, which were cancelled: no game yet.
    EXPECT_EQ(g.CurrentScreen, scTitle);
    EXPECT_EQ(host.Repaints, 0);
}

TEST_F(ScreensTest, TitleNewGameStartsACareer)
{
    host.NewGameAnswers.push_back(NewGameChoice{"Ann Example", true});
    ClickTitleScreen(g, host, 300, 520);
    EXPECT_EQ(g.CurrentScreen, scTown);
    EXPECT_EQ(host.Caption, "Zandrel Championships - Ann Example, 1st year");
    EXPECT_EQ(host.Sounds.front(), "klick.wav");
}

TEST_F(ScreensTest, TitleDrawsItsPictureAndLabelsOnGrey)
{
    TextCanvas canvas;
    PaintTitleScreen(g, canvas);
    EXPECT_EQ(canvas.Bitmaps, std::vector<int>{150});
    ASSERT_EQ(canvas.Placed_.size(), 2u);
    EXPECT_EQ(canvas.Placed_[0].Text, "New Game");
    EXPECT_EQ(canvas.Placed_[0].X, 248);
    // Laid out a pixel from its face's edge, "Open Game" is centred in the face.
    EXPECT_EQ(canvas.Placed_[1].Text, "Open Game");
    EXPECT_EQ(canvas.Placed_[1].X, 433 + (114 - 9 * 8) / 2);
    for (const auto& t : canvas.Placed_) {
        EXPECT_EQ(t.Y, 507);
        EXPECT_EQ(t.Ground, (Rgb{192, 192, 192}));
    }
}

struct TownButton {
    TRect Area;
    TScreenId Leads;  // scTown: "Next", which stays on the town
};

// Each reaches one pixel beyond its drawn face on the right and bottom.
constexpr TownButton kTownButtons[] = {
    {{30, 60, 151, 121}, scShop},      {{30, 460, 151, 521}, scCalendar}, {{640, 60, 761, 121}, scRanking},
    {{640, 460, 761, 521}, scTown},    {{240, 490, 361, 551}, scTournament}, {{430, 490, 551, 551}, scMageInfo},
};

struct TownTest : ScreensTest {
    TownTest()
    {
        // A real career, so that "Next" and "Player data" have a game to work on.
        host.NewGameAnswers.push_back(NewGameChoice{"Ann", false});
        MainForm(g, host).New1Click();
        host.Sounds.clear();
        host.Repaints = 0;
    }
};

TEST_F(TownTest, EachButtonAnswersOnItsWholeAreaAndNotBeyond)
{
    for (const auto& b : kTownButtons) {
        for (auto [x, y] : Inside(b.Area)) {
            g.CurrentScreen = scTown;
            EXPECT_EQ(TownScreenCursor(g, x, y), 1) << x << "," << y;
            const int before = ClickSounds();
            ClickTownScreen(g, host, x, y);
            EXPECT_EQ(ClickSounds(), before + 1) << x << "," << y;
            EXPECT_EQ(g.CurrentScreen, b.Leads) << x << "," << y;
        }
        for (auto [x, y] : JustOutside(b.Area)) {
            g.CurrentScreen = scTown;
            EXPECT_EQ(TownScreenCursor(g, x, y), 0) << x << "," << y;
            const int before = ClickSounds();
            const int repaints = host.Repaints;
            ClickTownScreen(g, host, x, y);
            EXPECT_EQ(ClickSounds(), before) << x << "," << y;
            EXPECT_EQ(host.Repaints, repaints) << x << "," << y;
            EXPECT_EQ(g.CurrentScreen, scTown);
        }
    }
}

TEST_F(TownTest, NextAsksTheCalendarToMoveOn)
{
    // The first tournament has just opened with the player drawn.
    ClickTownScreen(g, host, 700, 490);
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"You are still in the tournament!"});
    EXPECT_EQ(g.CurrentTournament, 0);
    EXPECT_EQ(host.Repaints, 1);
}

TEST_F(TownTest, PlayerDataAlwaysShowsThePlayersOwnLine)
{
    const auto own = std::find(g.RankingOrder.begin(), g.RankingOrder.end(), kPlayer) - g.RankingOrder.begin();
    g.InfoPosition = own == 5 ? 6 : 5;
    ClickTownScreen(g, host, 490, 520);
    EXPECT_EQ(g.CurrentScreen, scMageInfo);
    EXPECT_EQ(g.InfoPosition, own);
}

TEST_F(ScreensTest, TheDateLineTakesTheOrdinalOfItsDayAndTheMonthsName)
{
    const struct {
        int Tournament;
        const char* Line;
    } cases[] = {
        {0, "7th of April"},   {2, "30th of April"},     {8, "21st of June"},        {10, "2nd of July"},
        {12, "11th of July"},  {13, "22nd of July"},     {17, "12th of August"},     {23, "13th of September"},
        {24, "23rd of September"}, {26, "1st of October"}, {29, "22nd of October"},
    };
    for (const auto& c : cases) {
        g.CurrentTournament = c.Tournament;
        TextCanvas canvas;
        PaintTownScreen(g, canvas);
        ASSERT_FALSE(canvas.Placed_.empty());
        EXPECT_EQ(canvas.Placed_[0].Text, c.Line);
    }
}

TEST_F(ScreensTest, TownDrawsCentredLinesOnGreenAndLabelsOnGrey)
{
    g.CurrentTournament = 3;  // "Bramrock Castle", 9th of May
    TextCanvas canvas;
    PaintTownScreen(g, canvas);
    EXPECT_EQ(canvas.Bitmaps, (std::vector<int>{1, 2}));
    ASSERT_EQ(canvas.Placed_.size(), 9u);
    // NullCanvas measures 8 pixels a byte: x = 390 - width / 2.
    EXPECT_EQ(canvas.Placed_[0].Text, "9th of May");
    EXPECT_EQ(canvas.Placed_[0].X, 390 - 80 / 2);
    EXPECT_EQ(canvas.Placed_[0].Y, 50);
    EXPECT_EQ(canvas.Placed_[1].Text, "Bramrock Castle");
    EXPECT_EQ(canvas.Placed_[1].X, 390 - 120 / 2);
    EXPECT_EQ(canvas.Placed_[1].Y, 80);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(canvas.Placed_[i].Ground, (Rgb{0, 128, 0}));
    const std::vector<std::string> labels = {"Shop", "Calendar", "Ranking", "Next", "Tournament", "Tournament",
                                             "Player data"};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(canvas.Placed_[i + 2].Text, labels[i]);
        EXPECT_EQ(canvas.Placed_[i + 2].Ground, (Rgb{192, 192, 192}));
    }
}

}  // namespace
