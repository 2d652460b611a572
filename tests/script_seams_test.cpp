// Where the pictures meet the fills of their screens, the screens show no
// seam: checked on the script mode's screenshots of the title, town, shop,
// calendar and duel screens, and of the duel at every moment a spell's
// frames are drawn, along the edges of the pictures and the frames.

#include "support/read_file.h"
#include "support/script_runner.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kGrass = qRgb(0, 128, 0);
const QRgb kSky = qRgb(62, 184, 242);
const QRgb kGroundBand = qRgb(170, 139, 111);
const QRgb kPage = qRgb(230, 209, 117);
const QRgb kShopPanel = qRgb(253, 220, 164);
const QRgb kMoneyPlaque = qRgb(215, 183, 117);
const QRgb kButtonGrey = qRgb(192, 192, 192);
const QRgb kRed = qRgb(255, 0, 0);

// Every pixel of the rectangle (inclusive corners) must be the colour; the
// count of those that are not is the size of the seam (and the first of them
// says where to look).
struct Seam {
    int Pixels = 0;
    int FirstX = -1, FirstY = -1;
};

Seam Mismatches(const QImage& image, int left, int top, int right, int bottom, QRgb colour)
{
    Seam seam;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if ((image.pixel(x, y) | 0xff000000u) == colour)
                continue;
            if (seam.Pixels++ == 0) {
                seam.FirstX = x;
                seam.FirstY = y;
            }
        }
    }
    return seam;
}

#define EXPECT_FILL(image, l, t, r, b, colour, what)                                                         \
    do {                                                                                                     \
        const Seam seam = Mismatches(image, l, t, r, b, colour);                                             \
        EXPECT_EQ(seam.Pixels, 0) << what << " (" << l << "," << t << ")-(" << r << "," << b << "), first at " \
                                  << seam.FirstX << "," << seam.FirstY;                                      \
    } while (false)

QImage Load(const TempDir& dir, const std::string& name)
{
    return QImage(QString::fromStdString(dir / name)).convertToFormat(QImage::Format_RGB32);
}

// The border of a picture drawn at (left, top) of the given size, but for
// the parts that buttons drawn over the picture hide.
void ExpectBorder(const QImage& screen, int left, int top, int width, int height, QRgb fill, const char* what,
                  const std::vector<QRect>& buttons = {})
{
    const int right = left + width - 1, bottom = top + height - 1;
    Seam seam;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (x != left && x != right && y != top && y != bottom)
                continue;
            bool hidden = false;
            for (const QRect& b : buttons)
                hidden = hidden || b.contains(x, y);
            if (hidden || (screen.pixel(x, y) | 0xff000000u) == fill)
                continue;
            if (seam.Pixels++ == 0) {
                seam.FirstX = x;
                seam.FirstY = y;
            }
        }
    }
    EXPECT_EQ(seam.Pixels, 0) << what << ", first at " << seam.FirstX << "," << seam.FirstY;
}

// The duel screen's seams, also while spell frames are drawn: the figures'
// edges and the ground just outside them are grass above y 330 and ground
// band below, the band's pieces meet sky and grass, the arena meets the
// score board and the grass.
void ExpectDuelSeams(const QImage& duel, const std::string& when)
{
    SCOPED_TRACE("duel " + when);
    for (int x : {49, 50, 199, 600, 749, 750}) {
        EXPECT_FILL(duel, x, 150, x, 329, kGrass, "a figure's side over the grass");
        EXPECT_FILL(duel, x, 330, x, 390, kGroundBand, "a figure's side on the ground band");
    }
    for (int x : {200, 599})
        EXPECT_FILL(duel, x, 317, x, 329, kGrass, "the grass between arena and figure");
    EXPECT_FILL(duel, 50, 149, 199, 150, kGrass, "above the player's figure");
    EXPECT_FILL(duel, 600, 149, 749, 150, kGrass, "above the opponent's figure");
    EXPECT_FILL(duel, 50, 391, 199, 392, kGroundBand, "below the player's figure");
    EXPECT_FILL(duel, 600, 391, 749, 392, kGroundBand, "below the opponent's figure");
    EXPECT_FILL(duel, 0, 45, 199, 46, kSky, "the sky over the left piece of the band");
    EXPECT_FILL(duel, 609, 45, 799, 46, kSky, "the sky over the right piece of the band");
    EXPECT_FILL(duel, 600, 46, 609, 88, kSky, "the sky beside the right piece");
    EXPECT_FILL(duel, 0, 89, 199, 90, kGrass, "the grass under the left piece");
    EXPECT_FILL(duel, 609, 89, 799, 90, kGrass, "the grass under the right piece");
    EXPECT_FILL(duel, 204, 99, 595, 100, kGroundBand, "the arena under the score board");
    EXPECT_FILL(duel, 204, 316, 595, 317, kGrass, "the arena over the grass");
}

TEST(ScriptSeams, TitleTownShopAndCalendar)
{
    TempDir config, work;
    const ScriptRun run = RunScript(
        "screenshot title.png\n"
        "newgame standard Ann\n"
        "click 300 520\n"
        "screenshot town.png\n"
        "click 90 90\n"
        "screenshot shop.png\n"
        "click 700 500\n"
        "click 90 490\n"
        "screenshot calendar.png\n",
        5, config, work);
    ASSERT_EQ(run.ExitCode, 0) << run.Errors;

    const QImage title = Load(work, "title.png");
    ASSERT_EQ(title.size(), QSize(800, 600));
    ExpectBorder(title, 180, 120, 391, 280, kWhite, "the title picture on white");

    const QImage town = Load(work, "town.png");
    ASSERT_EQ(town.size(), QSize(800, 600));
    ExpectBorder(town, 80, 100, 640, 368, kGrass, "the town picture on the town's green",
                 {QRect(30, 60, 121, 61), QRect(30, 460, 121, 61), QRect(640, 60, 121, 61), QRect(640, 460, 121, 61),
                  QRect(240, 490, 121, 61), QRect(430, 490, 121, 61),
                  // the descenders of the tournament's name, written over the top
                  QRect(200, 100, 400, 4)});
    EXPECT_FILL(town, 0, 49, 799, 50, kGrass, "the band's foot on the town's green");

    const QImage shop = Load(work, "shop.png");
    ASSERT_EQ(shop.size(), QSize(800, 600));
    // Left of, above and below the offer's texts, and round the money line.
    EXPECT_FILL(shop, 620, 95, 629, 220, kShopPanel, "the panel left of the offer");
    EXPECT_FILL(shop, 630, 90, 780, 94, kShopPanel, "the panel above the offer");
    EXPECT_FILL(shop, 630, 222, 780, 226, kShopPanel, "the panel below the offer");
    EXPECT_FILL(shop, 522, 505, 529, 528, kMoneyPlaque, "the plaque left of the money line");
    EXPECT_FILL(shop, 530, 505, 645, 509, kMoneyPlaque, "the plaque above the money line");
    EXPECT_FILL(shop, 530, 525, 645, 528, kMoneyPlaque, "the plaque below the money line");

    const QImage calendar = Load(work, "calendar.png");
    ASSERT_EQ(calendar.size(), QSize(800, 600));
    ExpectBorder(calendar, 141, 20, 518, 26, kPage, "the calendar heading on the page");
}

// The duel: the player casts one known attack of each group in turn (and
// defends with a known spell between), with screenshots at every moment a
// frame can appear. The game is replayed from the start with the same seed
// for each decision, as the screenshots show which spells can be cast.
class DuelRun {
public:
    DuelRun()
        : prefix_("newgame standard Ann\n"
                  "click 300 520\n"  // title: New Game
                  "click 300 520\n"  // town: Tournament
                  "click 450 505\n"  // tournament: Fast Play up to the player's match
                  "click 580 505\n")  // Play: the duel screen
    {
    }

    // Runs everything so far and returns the screen at the end.
    QImage Now()
    {
        const ScriptRun run = RunScript(prefix_ + turns_ + "screenshot now.png\n", kSeed, config_, work_);
        EXPECT_EQ(run.ExitCode, 0) << run.Errors;
        return Load(work_, "now.png");
    }

    // Plays the cell (g, j) and records the frames of the exchange.
    void Play(int group, int row, const std::string& name)
    {
        const int x = 154 * group + 60, y = 21 * row + 438;
        turns_ += "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
        int at = 0;
        for (int t : {300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1300}) {
            turns_ += "wait " + std::to_string(t - at) + "\n";
            turns_ += "screenshot " + name + "-" + std::to_string(t) + ".png\n";
            shots_.push_back(name + "-" + std::to_string(t) + ".png");
            at = t;
        }
        turns_ += "wait " + std::to_string(2300 - at) + "\n";
    }

    // Runs the whole duel once more and checks every screenshot.
    void CheckAllShots(int& framesSeen)
    {
        const ScriptRun run = RunScript(prefix_ + turns_, kSeed, config_, work_);
        ASSERT_EQ(run.ExitCode, 0) << run.Errors;
        QImage before;
        for (const auto& shot : shots_) {
            const QImage screen = Load(work_, shot);
            ASSERT_EQ(screen.size(), QSize(800, 600)) << shot;
            ExpectDuelSeams(screen, shot);
            // A spell's frame changes a figure after the marks (at 400 ms).
            if (shot.find("-400.png") != std::string::npos)
                before = screen;
            else if (!before.isNull() && shot.find("-300.png") == std::string::npos &&
                     (screen.copy(50, 150, 150, 241) != before.copy(50, 150, 150, 241) ||
                      screen.copy(600, 150, 150, 241) != before.copy(600, 150, 150, 241)))
                ++framesSeen;
        }
    }

    static constexpr unsigned kSeed = 3;

private:
    TempDir config_, work_;
    std::string prefix_, turns_;
    std::vector<std::string> shots_;
};

// A cell of the spell list that the player can cast now: grey (known), its
// text not red (affordable).
bool Castable(const QImage& duel, int group, int row)
{
    const int left = 154 * group + 20, top = 21 * row + 430;
    if (duel.pixel(left + 138, top + 15) != kButtonGrey)
        return false;
    return Mismatches(duel, left, top, left + 139, top + 16, kRed).Pixels == 140 * 17;
}

TEST(ScriptSeams, DuelScreenAndSpellFramesOfEveryGroup)
{
    DuelRun duel;
    const QImage start = duel.Now();
    ASSERT_EQ(start.size(), QSize(800, 600));
    ExpectDuelSeams(start, "before the first exchange");

    int framesSeen = 0;
    int nextGroup = 0;  // Fire, Water, Ground, Air in turn
    bool attacking = true;
    for (int turn = 0; turn < 10; ++turn) {
        const QImage now = duel.Now();
        // The list is gone once the match is decided.
        bool anyCell = false;
        for (int g = 0; g < 5; ++g) {
            for (int j = 0; j < 6; ++j)
                anyCell = anyCell || now.pixel(154 * g + 158, 21 * j + 445) == kButtonGrey;
        }
        if (!anyCell)
            break;
        int pickG = -1, pickJ = -1;
        const int groups = attacking ? 4 : 3;
        for (int k = 0; k < groups && pickG < 0; ++k) {
            const int g = attacking ? (nextGroup + k) % 4 : k;
            for (int j = 0; j < 6 && pickG < 0; ++j) {
                if (Castable(now, g, j)) {
                    pickG = g;
                    pickJ = j;
                }
            }
        }
        if (pickG < 0)
            break;
        if (attacking)
            nextGroup = (pickG + 1) % 4;
        duel.Play(pickG, pickJ, "turn" + std::to_string(turn));
        attacking = !attacking;
    }
    duel.CheckAllShots(framesSeen);
    EXPECT_GT(framesSeen, 0) << "no spell's frame was drawn in the whole duel";
}

// One hit of each elemental group, made certain: a career is saved right in
// front of the player's first match, the file is changed so that the player
// knows the strongest spell of every group with talents no cast can miss and
// the opponent knows only a defence that blocks nothing, and the duel is
// played from the loaded file. Every frame of "Volcano", "The Flood",
// "1000 tons" and "Tornado" is checked for seams.
class LoadedDuel {
public:
    static constexpr int kMageBlock = 100;
    static constexpr int kHeaderLines = 6;

    // The savegame's line of a mage's field (1-based within its block).
    static std::size_t Line(int mage, int field) { return kHeaderLines + kMageBlock * mage + field - 1; }

    static std::vector<std::string> SplitLines(const std::string& text)
    {
        std::vector<std::string> lines;
        std::size_t at = 0;
        for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
            lines.push_back(text.substr(at, end - at));
        return lines;
    }

    static std::string JoinLines(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const auto& line : lines)
            text += line + "\r\n";
        return text;
    }
};

TEST(ScriptSeams, OneCertainHitOfEachElementalGroup)
{
    TempDir config, work;
    const ScriptRun saved = RunScript("newgame standard Ann\n"
                                      "click 300 520\n"  // New Game
                                      "click 300 520\n"  // Tournament
                                      "click 450 505\n"  // Fast Play up to the player's match
                                      "state front.sav\n",
                                      3, config, work);
    ASSERT_EQ(saved.ExitCode, 0) << saved.Errors;
    std::vector<std::string> lines = LoadedDuel::SplitLines(Read(work / "front.sav"));
    ASSERT_EQ(lines.size(), 12876u);
    using L = LoadedDuel;
    const int currentMatch = std::stoi(lines[2]);
    const int opponent = std::stoi(lines[L::Line(2 * (currentMatch + 1) + 1, 98)]);  // DrawSlots in block 98
    ASSERT_EQ(std::stoi(lines[L::Line(2 * (currentMatch + 1), 98)]), 0) << "the next match is not the player's";

    constexpr int kAttacks[] = {5, 11, 17, 23};  // "Volcano", "The Flood", "1000 tons", "Tornado"
    for (int spell = 0; spell < 48; ++spell) {
        const bool playerKnows = spell == 5 || spell == 11 || spell == 17 || spell == 23 || spell == 30;
        lines[L::Line(0, 3 + spell)] = playerKnows ? "1" : "0";
        lines[L::Line(opponent, 3 + spell)] = spell == 47 ? "1" : "0";  // "Extravanganza" only
    }
    for (int mage : {0, opponent})
        for (int field = 51; field <= 54; ++field)  // MaxMP, MP, MaxLP, LP
            lines[L::Line(mage, field)] = "1000";
    for (int talent = 0; talent < 8; ++talent)
        lines[L::Line(0, 55 + talent)] = "1000";
    std::ofstream(work / "certain.sav", std::ios::binary) << L::JoinLines(lines);

    std::string script = "file certain.sav\n"
                         "menu open\n"
                         "click 300 520\n"   // Tournament
                         "click 580 505\n";  // Play: the duel
    constexpr int kShotTimes[] = {300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1300};
    for (int group = 0; group < 4; ++group) {
        if (group > 0)
            script += "click 60 438\nwait 2300\n";  // defend with "Fireproof"
        script += "click " + std::to_string(154 * group + 60) + " " + std::to_string(21 * 5 + 438) + "\n";
        int at = 0;
        for (int t : kShotTimes) {
            script += "wait " + std::to_string(t - at) + "\nscreenshot g" + std::to_string(group) + "-" +
                      std::to_string(t) + ".png\n";
            at = t;
        }
        script += "wait " + std::to_string(2300 - at) + "\n";
    }
    const ScriptRun run = RunScript(script, 3, config, work);
    ASSERT_EQ(run.ExitCode, 0) << run.Errors;

    for (int group = 0; group < 4; ++group) {
        SCOPED_TRACE("the attack of group " + std::to_string(group) + ", spell " + std::to_string(kAttacks[group]));
        const QImage marks = Load(work, "g" + std::to_string(group) + "-400.png");
        ASSERT_EQ(marks.size(), QSize(800, 600));
        int framesDrawn = 0;
        for (int t : kShotTimes) {
            const std::string shot = "g" + std::to_string(group) + "-" + std::to_string(t) + ".png";
            const QImage screen = Load(work, shot);
            ExpectDuelSeams(screen, shot);
            if (t > 400 && screen.copy(600, 150, 150, 241) != marks.copy(600, 150, 150, 241))
                ++framesDrawn;
        }
        EXPECT_GT(framesDrawn, 0) << "the player's spell did not hit (the seed's draws changed?)";
    }
}

}  // namespace
