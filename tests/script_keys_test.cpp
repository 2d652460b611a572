// The keyboard in the script mode: every screen's keys against the clicks
// they stand for. A key and its click, run after the same steps, must give
// the same log, the same game state and the same picture; keys that press
// nothing leave everything as it was.

#include "support/read_file.h"
#include "support/script_runner.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Seed 8: the player's first match comes after a computer match of the
// first round, and the player knows "Drizzle" (attack group 1, row 0), "The
// Flood" (group 1, row 5) and "Fireproof" (defence group 0, row 0).
constexpr unsigned kSeed = 8;

const std::string kTown = "newgame standard Tester\nclick 300 520\n";
const std::string kTournament = kTown + "click 300 520\n";
const std::string kDuel = kTournament + "click 450 500\nclick 580 500\n";
const std::string kDecidedDuel = kDuel + "click 700 410\nwait 3000\n";

struct Outcome {
    ScriptRun Result;
    std::string State;
    QImage Picture;
};

// The steps, then what is tried, then time for every timer it started; the
// state and the picture at the end.
Outcome RunSteps(const std::string& steps, const std::string& tried)
{
    TempDir config, work;
    const std::string script =
        steps + tried + "wait 3000\nstate " + work / "end.sav" + "\nscreenshot " + work / "end.png" + "\n";
    Outcome run;
    run.Result = RunScript(script, kSeed, config, work);
    run.State = Read(work / "end.sav");
    run.Picture = QImage(QString::fromStdString(work / "end.png")).convertToFormat(QImage::Format_RGB32);
    return run;
}

struct KeyCase {
    const char* What;
    const std::string* Steps;
    std::string Keys;    // key lines
    std::string Clicks;  // the click lines they stand for; empty: nothing at all
    bool SamePicture = true;  // false where the duel's focus frame shows
};

TEST(ScriptKeys, EveryKeyDoesWhatTheClickOnItsButtonDoes)
{
    const std::string kTitle;
    const std::string kShop = kTown + "click 90 90\n";
    const std::string kRanking = kTown + "click 700 90\n";
    const std::string kCalendar = kTown + "click 90 490\n";
    const std::string kInfo = kTown + "click 490 520\n";
    const std::string kInfoInRound = kTournament + "click 710 500\nclick 490 520\n";
    const std::string kNewGameQueued = "newgame standard Tester\n";
    const std::string kPoorShop = kShop + "click 710 400\nclick 710 400\n";

    const KeyCase cases[] = {
        {"title: N is New Game", &kNewGameQueued, "key N\n", "click 300 520\n"},
        {"title: O is Open Game", &kTitle, "key o\n", "click 490 520\n"},
        {"title: Escape is nothing", &kTitle, "key Escape\n", ""},
        {"town: S is Shop", &kTown, "key S\n", "click 90 90\n"},
        {"town: C is Calendar", &kTown, "key C\n", "click 90 490\n"},
        {"town: R is Ranking", &kTown, "key R\n", "click 700 90\n"},
        {"town: T is Tournament", &kTown, "key T\n", "click 300 520\n"},
        {"town: P is Player data", &kTown, "key P\n", "click 490 520\n"},
        {"town: N is Next", &kTown, "key N\n", "click 700 490\n"},
        {"town: Escape is nothing", &kTown, "key Esc\n", ""},
        {"town: Ctrl+S is the menu's Save", &kTown, "file cancel\nkey ctrl+s\n", "file cancel\nmenu save\n"},
        {"town: Ctrl+Shift+S is Save as", &kTown, "file cancel\nkey Ctrl+Shift+S\n", "file cancel\nmenu saveas\n"},
        {"town: F1 is Help", &kTown, "key F1\n", "menu contents\n"},
        {"shop: L buys a life potion", &kShop, "key L\n", "click 710 460\n"},
        {"shop: M buys a magic potion", &kShop, "key M\n", "click 710 430\n"},
        {"shop: B buys the spell", &kShop, "key B\n", "click 710 400\n"},
        {"shop: B again, spell known", &kPoorShop, "key B\n", "click 710 400\n"},
        {"shop: Escape is Back", &kShop, "key Escape\n", "click 710 500\n"},
        {"ranking: PgDown is Up", &kRanking, "key PgDown\n", "click 110 500\n"},
        {"ranking: PgUp is Down", &kRanking, "key PgUp\n", "click 240 500\n"},
        {"ranking: Escape is Back", &kRanking, "key Escape\n", "click 710 500\n"},
        {"calendar: Escape is Back", &kCalendar, "key Escape\n", "click 710 500\n"},
        {"calendar: S is nothing", &kCalendar, "key S\n", ""},
        {"tournament: Return is Play", &kTournament, "key Return\n", "click 580 500\n"},
        {"tournament: Space is Play", &kTournament, "key Space\n", "click 580 500\n"},
        {"tournament: F is Fast Play", &kTournament, "key F\n", "click 450 500\n"},
        {"tournament: PgDown is Up", &kTournament, "key PgDown\n", "click 110 500\n"},
        {"tournament: PgUp is Down", &kTournament, "key PgUp\n", "click 240 500\n"},
        {"tournament: Escape is Back", &kTournament, "key Escape\n", "click 710 500\n"},
        {"mage info: Left is <", &kInfo, "key Left\n", "click 240 500\n"},
        {"mage info: Right is >", &kInfo, "key Right\n", "click 370 500\n"},
        {"mage info: Home is <<", &kInfo, "key Home\n", "click 110 500\n"},
        {"mage info: End is >>", &kInfo, "key End\n", "click 500 500\n"},
        {"mage info: Escape is Back", &kInfo, "key Escape\n", "click 710 500\n"},
        {"mage info: O, no opponent yet", &kInfo, "key O\n", "click 710 450\n"},
        {"mage info: O shows the next opponent", &kInfoInRound, "key O\n", "click 710 450\n"},
        {"duel: Ctrl+R is Retreat", &kDuel, "key ctrl+r\n", "click 700 410\n"},
        {"duel: R alone is nothing", &kDuel, "key R\n", ""},
        {"duel: Escape is nothing", &kDuel, "key Escape\n", ""},
        {"duel decided: Return is Continue", &kDecidedDuel, "key Return\n", "click 700 410\n"},
        {"duel decided: Space is Continue", &kDecidedDuel, "key Space\n", "click 700 410\n"},
        {"duel decided: Ctrl+R is nothing", &kDecidedDuel, "key ctrl+r\n", ""},
        {"duel: the first Return only shows the frame", &kDuel, "key Return\n", "", false},
        {"duel: Down, Down, Return casts The Flood", &kDuel, "key Down\nkey Down\nkey Return\n", "click 200 540\n",
         false},
        {"duel: Right, Down, Up, Space casts Drizzle", &kDuel, "key Right\nkey Down\nkey Up\nkey Space\n",
         "click 200 435\n", false},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.What);
        const Outcome keys = RunSteps(*c.Steps, c.Keys);
        const Outcome clicks = RunSteps(*c.Steps, c.Clicks);
        ASSERT_EQ(keys.Result.ExitCode, 0) << keys.Result.Errors;
        ASSERT_EQ(clicks.Result.ExitCode, 0) << clicks.Result.Errors;
        EXPECT_EQ(keys.Result.Log, clicks.Result.Log);
        EXPECT_EQ(keys.State, clicks.State);
        ASSERT_FALSE(keys.Picture.isNull());
        if (c.SamePicture) {
            EXPECT_TRUE(keys.Picture == clicks.Picture);
        }
    }
}

bool Black(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); }

// The frame is the keyboard's alone: it shows after the first key, moves
// with the arrows, stays on cells with a spell, and is wiped where it was.
TEST(ScriptKeys, TheDuelsFocusFrameFollowsTheArrowsOverTheSpells)
{
    TempDir config, work;
    std::string script = kDuel + "screenshot " + work / "mouse.png" + "\n";
    // The first key shows the frame on the spell nearest the top left.
    script += "key Left\nscreenshot " + work / "first.png" + "\n";
    // Down to the group's last spell; Left finds no spell beside it.
    script += "key Down\nkey Left\nscreenshot " + work / "moved.png" + "\n";
    const ScriptRun run = RunScript(script, kSeed, config, work);
    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    const auto shot = [&](const char* name) {
        return QImage(QString::fromStdString(work / name)).convertToFormat(QImage::Format_RGB32);
    };
    const QImage mouse = shot("mouse.png"), first = shot("first.png"), moved = shot("moved.png");
    ASSERT_EQ(mouse.size(), QSize(800, 600));

    // Drizzle's cell is x 174-312, y 430-445; The Flood's y 535-550. The
    // frame is two pixels wide, just outside the face.
    struct Spot {
        int X, Y;
    };
    const Spot drizzleFrame[] = {{172, 428}, {173, 438}, {314, 447}, {250, 446}};
    const Spot floodFrame[] = {{172, 533}, {173, 540}, {314, 552}, {250, 551}};
    for (const Spot& s : drizzleFrame) {
        EXPECT_FALSE(Black(mouse, s.X, s.Y)) << "a frame without a key at " << s.X << "," << s.Y;
        EXPECT_TRUE(Black(first, s.X, s.Y)) << "no frame around Drizzle at " << s.X << "," << s.Y;
        EXPECT_FALSE(Black(moved, s.X, s.Y)) << "the old frame stayed at " << s.X << "," << s.Y;
    }
    for (const Spot& s : floodFrame) {
        EXPECT_FALSE(Black(first, s.X, s.Y)) << s.X << "," << s.Y;
        EXPECT_TRUE(Black(moved, s.X, s.Y)) << "no frame around The Flood at " << s.X << "," << s.Y;
    }
    // Nothing else of the stage changed.
    EXPECT_TRUE(mouse.copy(0, 0, 800, 420) == moved.copy(0, 0, 800, 420));
}

// Whether the focus frame stands around the spell cell of group g, row r
// (the cells are 154 pixels apart from x 20, 21 from y 430, 139 x 16).
bool FrameAround(const QImage& image, int group, int row)
{
    const int left = 154 * group + 20, top = 21 * row + 430, right = left + 139, bottom = top + 16;
    return Black(image, left - 2, top - 2) && Black(image, left - 1, (top + bottom) / 2) &&
           Black(image, right + 1, bottom + 1) && Black(image, (left + right) / 2, bottom);
}

// Each phase's list has a frame of its own: after a cast it shows at once on
// the list the next key casts from, on the spell last cast in that phase or
// else its first, never on whatever spell of the new list shares the old
// cell's place.
TEST(ScriptKeys, TheDuelsFocusFrameStartsEachPhaseOnItsOwnSpell)
{
    TempDir config, work;
    const auto shoot = [&](const char* name) { return "screenshot " + work / name + "\n"; };
    // The Flood (attack group 1, row 5) cast from the keys; the defence list
    // has Greater Prevent, 17 MP, in that place and Fireproof first.
    std::string script = kDuel + "key Down\nkey Down\nkey Return\n" + shoot("exchange.png");
    script += "wait 3000\n" + shoot("defence.png");
    // Midlevel-Blocker (defence group 1, row 1) cast; the attack list comes
    // back with The Flood, not its first spell, Drizzle.
    script += "key Right\nkey Return\n" + shoot("next-exchange.png") + "wait 3000\n" + shoot("attack.png");
    script += "key Return\nwait 3000\n" + shoot("defence-again.png");
    const ScriptRun run = RunScript(script, kSeed, config, work);
    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    const auto shot = [&](const char* name) {
        return QImage(QString::fromStdString(work / name)).convertToFormat(QImage::Format_RGB32);
    };
    for (const char* name : {"exchange.png", "defence.png"}) {
        const QImage image = shot(name);
        EXPECT_TRUE(FrameAround(image, 0, 0)) << name << ": no frame on Fireproof";
        EXPECT_FALSE(FrameAround(image, 1, 5)) << name << ": the frame kept its place";
    }
    for (const char* name : {"next-exchange.png", "attack.png"}) {
        const QImage image = shot(name);
        EXPECT_TRUE(FrameAround(image, 1, 5)) << name << ": no frame on The Flood";
        EXPECT_FALSE(FrameAround(image, 1, 0)) << name << ": the frame went to the spell nearest its old place";
    }
    const QImage again = shot("defence-again.png");
    EXPECT_TRUE(FrameAround(again, 1, 1)) << "no frame on Midlevel-Blocker, the defence last cast";
    EXPECT_FALSE(FrameAround(again, 0, 0));
}

}  // namespace
