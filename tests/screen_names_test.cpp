// Names in the screens' columns: a name too long for its column is cut, with
// "...", where it would run over the next text; a name that fits is drawn
// whole, as before. The recording canvas measures eight pixels a byte.

#include "core/drawing_kit.h"
#include "shell/main_form.h"
#include "support/recording_canvas.h"
#include "support/screen_state.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kLong(59, 'W');  // the longest name a mage may have
// As long, in letters of two bytes: sixteen pixels each here.
const std::string kWide = [] {
    std::string wide;
    for (int i = 0; i < 59; ++i)
        wide += "\xC5\xB4";  // W with circumflex
    return wide;
}();
const std::string kShort = "Ann";

struct NameCase {
    const char* What;
    TScreenId Screen;
    const std::string* Long;  // a name too long for the column
    int Letter;               // the width of one of its letters
    int X, Y;                 // where the name's text starts; for a centred one, its centre
    bool Centred;
    std::string Lead;  // what stands before the name in the same text
    int Room;          // the widest the text may be
};

TGameState StateWithPlayerNamed(const std::string& name, const std::string& opponent)
{
    TGameState g = ScreenTestState();
    g.Player().Name = name;
    g.Roster[1].Name = opponent;
    // The player first in the ranking, first in the draw, first in the duel.
    g.RankingOrder[0] = kPlayer;
    g.RankingOrder[kPlayer] = 0;
    g.RankingPage = 1;
    g.InfoPosition = 0;
    g.RoundCounter = 7;
    g.TournamentPage = 1;
    g.CurrentMatch = -1;
    g.LastMatchIndex = 31;
    g.DrawSlots[0] = kPlayer;
    g.DrawSlots[1] = 1;
    g.FirstMage = kPlayer;
    g.SecondMage = 1;
    return g;
}

const RecordingCanvas::Text* TextStartingWith(const RecordingCanvas& canvas, const std::string& lead, int y)
{
    for (const auto& text : canvas.Texts)
        if (text.Y == y && text.Value.rfind(lead, 0) == 0)
            return &text;
    return nullptr;
}

TEST(ScreenNames, ALongNameIsCutToItsColumnAndAShortOneDrawnWhole)
{
    const NameCase cases[] = {
        {"ranking line, the player's red one", scRanking, &kLong, 8, 30, 70, false, "1. ", 280 - 8 - 30},
        {"mage info title", scMageInfo, &kWide, 16, 30, 60, false, "", 800 - 2 * 30},
        {"duel, the player's name over the counters", scDuel, &kLong, 8, 300, 25, true, "", 184},
        {"tournament line", scTournament, &kLong, 8, 20, 80, false, "", 400 - 8 - 20},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.What);
        for (const bool longName : {true, false}) {
            const std::string name = longName ? *c.Long : kShort;
            TGameState g = StateWithPlayerNamed(name, kLong + "X");
            g.CurrentScreen = c.Screen;
            RecordingCanvas canvas;
            MainForm::PaintState(g, canvas);
            const RecordingCanvas::Text* text = TextStartingWith(canvas, c.Lead + name.substr(0, 3), c.Y);
            ASSERT_NE(text, nullptr) << "no text of the name at y " << c.Y;
            const int width = 8 * static_cast<int>(text->Value.size());
            if (!longName) {
                // As before: whole, where it always stood.
                if (c.Screen == scTournament)
                    EXPECT_EQ(text->Value.rfind(c.Lead + name + " vs. ", 0), 0u) << text->Value;
                else
                    EXPECT_EQ(text->Value, c.Lead + name);
                EXPECT_EQ(text->X, c.Centred ? c.X - width / 2 : c.X);
                continue;
            }
            EXPECT_NE(text->Value.find("..."), std::string::npos) << text->Value;
            EXPECT_EQ(text->X, c.Centred ? c.X - width / 2 : c.X);
            EXPECT_LE(width, c.Room) << text->Value;
            // Cut no shorter than needed: one more letter would not fit.
            EXPECT_GT(width + c.Letter, c.Room) << text->Value;
        }
    }
}

TEST(ScreenNames, TheRedLineOfTheRankingIsCutAsTheOthers)
{
    TGameState g = StateWithPlayerNamed(kLong, kLong);
    g.RankingOrder[1] = 1;
    g.CurrentScreen = scRanking;
    RecordingCanvas canvas;
    MainForm::PaintState(g, canvas);
    const RecordingCanvas::Text* player = TextStartingWith(canvas, "1. WWW", 70);
    const RecordingCanvas::Text* other = TextStartingWith(canvas, "2. WWW", 92);
    ASSERT_TRUE(player && other);
    EXPECT_EQ(player->Colour, kFontRed);
    EXPECT_EQ(player->Value.substr(1), other->Value.substr(1));
}

TEST(ScreenNames, BothNamesOfAMatchGiveWayOnlyAsFarAsTheLineNeeds)
{
    const struct {
        std::string First, Second;
        std::string Line;
    } cases[] = {
        // 372 pixels: 46 letters, " vs. " takes 5 of them.
        {"Ann", kLong, "Ann vs. " + std::string(35, 'W') + "..."},
        {kLong, "Bo", std::string(36, 'W') + "... vs. Bo"},
        {kLong, kLong, std::string(17, 'W') + "... vs. " + std::string(18, 'W') + "..."},
    };
    for (const auto& c : cases) {
        TGameState g = StateWithPlayerNamed(c.First, c.Second);
        g.CurrentScreen = scTournament;
        RecordingCanvas canvas;
        MainForm::PaintState(g, canvas);
        const RecordingCanvas::Text* line = canvas.TextAt(20, 80);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->Value, c.Line);
    }
}

TEST(ScreenNames, TheCalendarsLongestNamesStopBeforeTheirClassLetter)
{
    // At eight pixels a letter the longest lines reach their class letter.
    TGameState g = ScreenTestState();
    g.CurrentScreen = scCalendar;
    RecordingCanvas canvas;
    MainForm::PaintState(g, canvas);
    int cut = 0;
    for (const auto& text : canvas.Texts) {
        // The tournaments' lines, indented 10 from their column (x 100 or 450).
        if (text.X != 110 && text.X != 460)
            continue;
        const int classLetter = text.X == 110 ? 315 : 675;
        EXPECT_LE(text.X + 8 * static_cast<int>(text.Value.size()), classLetter - 1) << text.Value;
        if (text.Value.find("...") != std::string::npos)
            ++cut;
        else
            EXPECT_NE(text.Value.find(": "), std::string::npos) << text.Value;
    }
    EXPECT_GT(cut, 0);
    const RecordingCanvas::Text* lakeWet = canvas.TextAt(110, 369);
    ASSERT_NE(lakeWet, nullptr);
    EXPECT_EQ(lakeWet->Value, "22nd: Lake Wet Champio...");
}

}  // namespace
