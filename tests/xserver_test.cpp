// The real window through a real X server: starts Xvfb on a free display,
// starts the game with a seed, clicks "New Game" and types a name with
// xdotool (the pointer and keys go through the X server), then checks the
// window title and the town screen's pixels in a grab of the screen. Then,
// under a window manager, the stage scaled with the window: zooms, full
// screen, a window of another shape and desktop scaling, each found in a
// grab of the screen and clicked where it shows. Last, the tooltips over the
// stage and the duel record's panel beside it.

#include "support/game_area.h"
#include "support/read_file.h"
#include "support/script_runner.h"
#include "support/x_session.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGrey = qRgb(192, 192, 192);
const QRgb kGreen = qRgb(0, 128, 0);

TEST(XServer, NewGameThroughTheRealWindow)
{
    ASSERT_TRUE(OnPath("Xvfb") && OnPath("xdotool")) << "the X-server test needs Xvfb and xdotool (make test-deps)";
    const TempDir config;
    XServer server;
    ASSERT_FALSE(server.Display.empty()) << "Xvfb did not start";
    setenv("DISPLAY", server.Display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);

    const std::string binary = ZandrelBinary();
    ChildProcess game({binary.c_str(), "--seed", "5"});
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(WaitFor([] { return WindowNamed("^Zandrel$"); })) << "no window titled Zandrel";

    int argc = 1;
    char name[] = "xserver_test";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);

    std::optional<QPoint> origin;
    ASSERT_TRUE(WaitFor([&] { return (origin = FindGameArea(GrabScreen())).has_value(); }))
        << "the title screen's buttons were not found";

    const auto at = [&](int x, int y) {
        return std::to_string(origin->x() + x) + " " + std::to_string(origin->y() + y);
    };
    ASSERT_EQ(std::system(("xdotool mousemove " + at(300, 520) + " click 1").c_str()), 0);
    ASSERT_TRUE(WaitFor([] { return WindowNamed("^New Game$"); })) << "the new-game dialog did not open";
    ASSERT_EQ(std::system("xdotool type --delay 40 'Ann Xvfb'"), 0);
    ASSERT_EQ(std::system("xdotool key Return"), 0);

    EXPECT_TRUE(WaitFor([] { return WindowNamed("^Zandrel Championships - Ann Xvfb, 1st year$"); }))
        << Output("xdotool search --name 'Zandrel' getwindowname %@ 2>/dev/null");

    // The town: green ground outside the pictures and the buttons' edges.
    const struct {
        int X, Y;
        QRgb Colour;
    } pixels[] = {
        {10, 300, kGreen},  {29, 490, kGreen},  {30, 460, kBlack},  {33, 463, kGrey},   {149, 519, kBlack},
        {150, 519, kGreen}, {639, 500, kGreen}, {640, 500, kBlack}, {643, 500, kGrey},  {760, 500, kGreen},
        {240, 520, kBlack}, {239, 520, kGreen}, {433, 493, kGrey},  {549, 549, kBlack}, {550, 549, kGreen},
    };
    QImage screen;
    const bool painted = WaitFor([&] {
        screen = GrabScreen();
        for (const auto& p : pixels)
            if (screen.pixel(origin->x() + p.X, origin->y() + p.Y) != p.Colour)
                return false;
        return true;
    }, 10s);
    EXPECT_TRUE(painted);
    for (const auto& p : pixels)
        EXPECT_EQ(screen.pixel(origin->x() + p.X, origin->y() + p.Y), p.Colour) << p.X << "," << p.Y;
    EXPECT_TRUE(game.Running());
}

// Where the stage shows on the screen: its top left corner and its scale in
// screen pixels per stage pixel.
struct StageOnScreen {
    double Left = 0, Top = 0, Scale = 0;
    double Right() const { return Left + 800 * Scale; }
    double Bottom() const { return Top + 600 * Scale; }
    // The screen pixel in the middle of stage pixel (x, y), for xdotool.
    std::string At(int x, int y) const
    {
        return std::to_string(static_cast<int>(Left + (x + 0.5) * Scale)) + " " +
               std::to_string(static_cast<int>(Top + (y + 0.5) * Scale));
    }
};

// The title screen's stage, found by the grey faces of its two buttons
// (stage x 243 to 357 and 433 to 547, y 493 to 547): the rows of grey that
// run over a whole face, wherever the window is and whatever its scale.
std::optional<StageOnScreen> FindTitleStage(const QImage& screen)
{
    struct Face {
        int FirstRow = -1, LastRow = -1, Rows = 0;
    };
    std::map<std::pair<int, int>, Face> faces;  // by the grey run's first and last column
    for (int y = 0; y < screen.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        for (int x = 0; x < screen.width();) {
            if (row[x] != kGrey) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < screen.width() && row[x] == kGrey)
                ++x;
            if (x - first < 40)
                continue;
            Face& face = faces[{first, x}];
            if (face.FirstRow < 0)
                face.FirstRow = y;
            face.LastRow = y;
            ++face.Rows;
        }
    }
    std::vector<std::pair<std::pair<int, int>, Face>> found;
    for (const auto& f : faces)
        if (f.second.Rows >= 8)
            found.push_back(f);
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.second.Rows > b.second.Rows; });
    // The two faces side by side as the scale places them; "Continue", when
    // it shows, stands above them and pairs with neither.
    const auto stageOf = [](auto left, auto right) -> std::optional<StageOnScreen> {
        if (left.first.first > right.first.first)
            std::swap(left, right);
        StageOnScreen stage;
        stage.Scale = double(right.first.second - left.first.first) / (547 - 243);
        stage.Left = left.first.first - 243 * stage.Scale;
        stage.Top = left.second.FirstRow - 493 * stage.Scale;
        // Both faces as wide and high as the scale makes them.
        const auto near = [&](double a, double b) { return std::abs(a - b) <= 1.5; };
        if (!near(left.first.second - left.first.first, 114 * stage.Scale) ||
            !near(right.first.second - right.first.first, 114 * stage.Scale) ||
            !near(left.second.LastRow + 1 - left.second.FirstRow, 54 * stage.Scale) ||
            !near(right.second.FirstRow, left.second.FirstRow))
            return std::nullopt;
        return stage;
    };
    for (std::size_t i = 0; i < found.size() && i < 4; ++i)
        for (std::size_t j = i + 1; j < found.size() && j < 4; ++j)
            if (const std::optional<StageOnScreen> stage = stageOf(found[i], found[j]))
                return stage;
    return std::nullopt;
}

// The game window's contents size (menu and game area).
std::optional<QSize> GameWindowSize()
{
    const std::string out = Output("xdotool search --onlyvisible --name '^Zandrel' getwindowgeometry 2>/dev/null");
    const auto geometry = out.find("Geometry: ");
    int width = 0, height = 0;
    if (geometry == std::string::npos || std::sscanf(out.c_str() + geometry, "Geometry: %dx%d", &width, &height) != 2)
        return std::nullopt;
    return QSize(width, height);
}

// The runs of the margins' colour left and right of the stage, along its
// middle row.
std::pair<int, int> MarginsBeside(const QImage& screen, const StageOnScreen& stage)
{
    const QRgb margin = qRgb(24, 22, 20);
    const int y = static_cast<int>(stage.Top + 300 * stage.Scale);
    int left = 0, right = 0;
    for (int x = static_cast<int>(std::floor(stage.Left)) - 1; x >= 0 && screen.pixel(x, y) == margin; --x)
        ++left;
    for (int x = static_cast<int>(std::ceil(stage.Right())); x < screen.width() && screen.pixel(x, y) == margin; ++x)
        ++right;
    return {left, right};
}

bool Shell(const std::string& command) { return std::system(command.c_str()) == 0; }

// The game under a window manager on a screen of its own size.
class WindowedGame : public ::testing::Test {
protected:
    void Start(const std::string& screenSize, const std::vector<std::pair<const char*, const char*>>& environment = {})
    {
        ASSERT_TRUE(OnPath("Xvfb") && OnPath("xdotool") && OnPath("openbox"))
            << "the X-server tests need Xvfb, xdotool and openbox (make test-deps)";
        server_.emplace(screenSize);
        ASSERT_FALSE(server_->Display.empty()) << "Xvfb did not start";
        setenv("DISPLAY", server_->Display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("XDG_CONFIG_HOME", config_.Path().c_str(), 1);
        setenv("XDG_DATA_HOME", data_.Path().c_str(), 1);
        manager_.emplace(std::vector<std::string>{"openbox"});
        // Time for the window manager to take the screen before the game maps its window.
        std::this_thread::sleep_for(1s);
        for (const auto& [name, value] : environment)
            setenv(name, value, 1);
        game_.emplace(std::vector<std::string>{ZandrelBinary(), "--seed", "5"});
        for (const auto& [name, value] : environment)
            unsetenv(name);
        ASSERT_TRUE(game_->Started());
        ASSERT_TRUE(WaitFor([] { return WindowNamed("^Zandrel$"); })) << "no window titled Zandrel";
        // Grabs of this test's own X server.
        static int argc = 1;
        static char name[] = "xserver_test";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
    }

    void TearDown() override
    {
        app_.reset();
        game_.reset();
        manager_.reset();
        server_.reset();
    }

    // The title screen's stage once it shows as asked, in the same place in
    // two grabs in a row: a window that the window manager is still moving
    // (after full screen, say) would take a click where it no longer is.
    StageOnScreen StageWhen(const std::function<bool(const StageOnScreen&)>& wanted, const char* what)
    {
        std::optional<StageOnScreen> stage, before;
        const auto samePlace = [](const StageOnScreen& a, const StageOnScreen& b) {
            return a.Left == b.Left && a.Top == b.Top && a.Scale == b.Scale;
        };
        const bool found = WaitFor(
            [&] {
                before = stage;
                stage = FindTitleStage(GrabScreen());
                return stage && wanted(*stage) && before && samePlace(*stage, *before);
            },
            20s);
        if (!found) {
            ADD_FAILURE() << what << ": "
                          << (stage ? "the stage is at " + std::to_string(stage->Left) + "," +
                                          std::to_string(stage->Top) + " scale " + std::to_string(stage->Scale)
                                    : std::string("the title screen's buttons were not found"));
            GrabScreen().save(QString::fromStdString(config_ / "failed.png"));
        }
        return stage.value_or(StageOnScreen{});
    }

    // A click on "New Game" where the stage shows it opens the new-game
    // dialog; Escape closes it again.
    void ExpectNewGameButtonAt(const StageOnScreen& stage, const char* what)
    {
        ASSERT_TRUE(Shell("xdotool mousemove " + stage.At(300, 520) + " click 1")) << what;
        ASSERT_TRUE(WaitFor([] { return WindowNamed("^New Game$"); }, 20s)) << what << ": no new-game dialog";
        ASSERT_TRUE(Shell("xdotool key Escape")) << what;
        ASSERT_TRUE(WaitFor([] { return !WindowNamed("^New Game$"); }, 10s)) << what;
        std::this_thread::sleep_for(300ms);
    }

    void Keys(const std::string& keys) { ASSERT_TRUE(Shell("xdotool key --delay 150 " + keys)); }

    const TempDir config_, data_;
    std::optional<XServer> server_;
    std::optional<ChildProcess> manager_;
    std::optional<ChildProcess> game_;
    std::unique_ptr<QGuiApplication> app_;
};

bool Near(double a, double b, double within = 1.5) { return std::abs(a - b) <= within; }

TEST_F(WindowedGame, ZoomFullScreenAndAnyShapeKeepTheStageClickable)
{
    ASSERT_NO_FATAL_FAILURE(Start("2560x1440"));

    // First start: the largest whole zoom that fits, 2x, centred on the screen.
    StageOnScreen stage = StageWhen([](const StageOnScreen& s) { return Near(s.Scale, 2, 0.01); }, "first start at 2x");
    EXPECT_TRUE(Near((stage.Left + stage.Right()) / 2, 1280, 12)) << stage.Left;
    EXPECT_TRUE(Near((stage.Top + stage.Bottom()) / 2, 720, 40)) << stage.Top;
    ExpectNewGameButtonAt(stage, "2x");

    Keys("alt+v 1");
    stage = StageWhen([](const StageOnScreen& s) { return Near(s.Scale, 1, 0.01); }, "View > 1x");
    ExpectNewGameButtonAt(stage, "1x");

    Keys("alt+v 2");
    stage = StageWhen([](const StageOnScreen& s) { return Near(s.Scale, 2, 0.01); }, "View > 2x");
    ExpectNewGameButtonAt(stage, "2x again");

    // Full screen: as large as fits between the menu and the status line,
    // which stays at the screen's bottom edge, centred.
    Keys("F11");
    stage = StageWhen([](const StageOnScreen& s) { return s.Scale > 2.2; }, "full screen");
    EXPECT_GT(stage.Bottom(), 1440 - 32) << stage.Bottom();
    EXPECT_LT(stage.Bottom(), 1440 - 12) << stage.Bottom() << ": no room for the status line";
    EXPECT_TRUE(Near((stage.Left + stage.Right()) / 2, 1280, 1.5)) << stage.Left;
    ExpectNewGameButtonAt(stage, "full screen");

    // Escape leaves full screen: the 2x window again.
    Keys("Escape");
    stage = StageWhen([](const StageOnScreen& s) { return Near(s.Scale, 2, 0.01); }, "back from full screen");
    ExpectNewGameButtonAt(stage, "back from full screen");

    // A window of another shape: the stage as large as fits, centred in the
    // game area; a click in the margin beside it is no click of the game.
    ASSERT_TRUE(Shell("xdotool search --onlyvisible --name '^Zandrel$' windowsize --sync %@ 1500 700"));
    stage = StageWhen([](const StageOnScreen& s) { return s.Scale < 1.2; }, "a wide window");
    EXPECT_EQ(GameWindowSize(), QSize(1500, 700));
    // As high as the game area under the menu, centred between margins of
    // the same width.
    EXPECT_GT(stage.Scale * 600, 700 - 40);
    EXPECT_LT(stage.Scale * 600, 700 - 10);
    const auto [leftMargin, rightMargin] = MarginsBeside(GrabScreen(), stage);
    EXPECT_LE(std::abs(leftMargin - rightMargin), 1) << leftMargin << " " << rightMargin;
    EXPECT_TRUE(Near(leftMargin + rightMargin + 800 * stage.Scale, 1500, 1.5)) << leftMargin << " " << rightMargin;
    // A click in the margin beside "New Game" is no click of the game.
    const int marginX = static_cast<int>(stage.Left) - leftMargin / 2;
    const int buttonRow = static_cast<int>(stage.Top + 520 * stage.Scale);
    ASSERT_TRUE(Shell("xdotool mousemove " + std::to_string(marginX) + " " + std::to_string(buttonRow) + " click 1"));
    std::this_thread::sleep_for(1s);
    EXPECT_FALSE(WindowNamed("^New Game$")) << "a click in the margin acted on the stage";

    // "New Game" where it shows now starts a career.
    ASSERT_TRUE(Shell("xdotool mousemove " + stage.At(300, 520) + " click 1"));
    ASSERT_TRUE(WaitFor([] { return WindowNamed("^New Game$"); })) << "no new-game dialog";
    ASSERT_TRUE(Shell("xdotool type --delay 40 'Ann Xvfb'"));
    ASSERT_TRUE(Shell("xdotool key Return"));
    EXPECT_TRUE(WaitFor([] { return WindowNamed("^Zandrel Championships - Ann Xvfb, 1st year$"); }));

    // Ctrl+Q asks the closing question, in a box titled with the game's name.
    Keys("ctrl+q");
    ASSERT_TRUE(WaitFor([] { return WindowNamed("^Zandrel Championships$"); })) << "no closing question";
    ASSERT_TRUE(Shell("xdotool key alt+y"));
    EXPECT_TRUE(WaitFor([&] { return !game_->Running(); })) << "the game did not close";

    // The window's section is kept: the shape the player gave it, and Fit.
    const std::string text = Read(config_ / "zandrel.ini");
    EXPECT_NE(text.find("[Window]"), std::string::npos) << text;
    EXPECT_NE(text.find("Width=1500\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Zoom=fit\n"), std::string::npos) << text;
    EXPECT_NE(text.find("FullScreen=0\n"), std::string::npos) << text;

    // The next start brings the window back as it was left.
    game_.emplace(std::vector<std::string>{ZandrelBinary(), "--seed", "5"});
    ASSERT_TRUE(WaitFor([] { return WindowNamed("^Zandrel$"); })) << "no window at the second start";
    const StageOnScreen again = StageWhen([](const StageOnScreen& s) { return s.Scale < 1.2; }, "second start");
    EXPECT_EQ(GameWindowSize(), QSize(1500, 700));
    EXPECT_TRUE(Near(again.Left, stage.Left, 1.5) && Near(again.Top, stage.Top, 1.5))
        << again.Left << "," << again.Top << " after " << stage.Left << "," << stage.Top;
}

// At 200 % desktop scaling on a 1920 x 1080 screen not even 1x fits: the
// window starts with the whole stage on the screen, and clicks still land.
TEST_F(WindowedGame, AtTwiceTheScaleTheWholeStageIsOnTheScreen)
{
    ASSERT_NO_FATAL_FAILURE(Start("1920x1080", {{"QT_SCALE_FACTOR", "2"}}));
    const StageOnScreen stage = StageWhen([](const StageOnScreen&) { return true; }, "200 %");
    EXPECT_GE(stage.Left, 0);
    EXPECT_GE(stage.Top, 0);
    EXPECT_LE(stage.Right(), 1920);
    EXPECT_LE(stage.Bottom(), 1080);
    EXPECT_GT(stage.Scale, 1.4) << "as large as fits";
    ExpectNewGameButtonAt(stage, "200 %");
}

// The keyboard in the real window, full screen: a button's key goes where
// its click goes, Escape is "Back" where the screen has one and leaves full
// screen where it has none.
TEST_F(WindowedGame, KeysPlayTheStageAndEscapeIsBackBeforeItLeavesFullScreen)
{
    ASSERT_NO_FATAL_FAILURE(Start("1280x1024"));
    const StageOnScreen normal = StageWhen([](const StageOnScreen&) { return true; }, "first start");
    Keys("F11");
    const StageOnScreen full =
        StageWhen([&](const StageOnScreen& s) { return s.Scale > normal.Scale + 0.1; }, "full screen");

    Keys("n");
    ASSERT_TRUE(WaitFor([] { return WindowNamed("^New Game$"); })) << "N on the title opened no new-game dialog";
    ASSERT_TRUE(Shell("xdotool type --delay 40 'Ann Keys'"));
    ASSERT_TRUE(Shell("xdotool key Return"));
    ASSERT_TRUE(WaitFor([] { return WindowNamed("^Zandrel Championships - Ann Keys, 1st year$"); }));

    // The stage's left edge, beside the town's picture and the calendar's heading.
    const auto shows = [&](QRgb colour) {
        return WaitFor([&] {
            const QImage screen = GrabScreen();
            return screen.pixel(static_cast<int>(full.Left + 20.5 * full.Scale),
                                static_cast<int>(full.Top + 580.5 * full.Scale)) == colour;
        });
    };
    const QRgb townGreen = qRgb(0, 128, 0), page = qRgb(230, 209, 117);
    ASSERT_TRUE(shows(townGreen)) << "no town";
    Keys("c");
    EXPECT_TRUE(shows(page)) << "C showed no calendar";
    Keys("Escape");
    EXPECT_TRUE(shows(townGreen)) << "Escape was not the calendar's Back";
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(shows(townGreen)) << "Escape left full screen on a screen with Back";

    // The town has no Back: Escape leaves full screen.
    Keys("Escape");
    EXPECT_TRUE(WaitFor([&] {
        const QImage screen = GrabScreen();
        return screen.pixel(static_cast<int>(full.Left + 20.5 * full.Scale),
                            static_cast<int>(full.Top + 580.5 * full.Scale)) != townGreen;
    })) << "Escape on the town did not leave full screen";
}

// The pixels of an area of two grabs that differ.
int Differing(const QImage& a, const QImage& b, const QRect& area)
{
    int n = 0;
    const QRect inside = area.intersected(a.rect()).intersected(b.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return n;
}

// The pixels of an area darker than mid grey: the text written there.
int Dark(const QImage& image, const QRect& area)
{
    int n = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            n += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    return n;
}

// With ZANDREL_SCREENSHOTS set, the grabs are kept there to be looked at.
void Keep(const QImage& grab, const char* name)
{
    if (const char* folder = std::getenv("ZANDREL_SCREENSHOTS"))
        grab.save(QString::fromStdString(std::string(folder) + "/" + name), "PNG");
}

// The tooltips over the stage and the duel record's panel, F3, in the real
// window: a tooltip shows beside the pointer over a button and over a spell
// cell, and the panel fills with the match's words as it is played.
TEST_F(WindowedGame, TooltipsAndTheDuelRecordPanelShowBesideTheStage)
{
    ASSERT_NO_FATAL_FAILURE(Start("1600x1000"));
    StageOnScreen stage = StageWhen([](const StageOnScreen& s) { return Near(s.Scale, 1, 0.01); }, "first start");
    // The panel opens beside the stage, which keeps its size.
    Keys("F3");
    ASSERT_TRUE(WaitFor([] { return GameWindowSize() && GameWindowSize()->width() > 1000; }, 10s))
        << "the window did not grow by the panel";
    stage = StageWhen([](const StageOnScreen& s) { return Near(s.Scale, 1, 0.01); }, "with the panel");
    const QRect panel(static_cast<int>(stage.Right()) + 10, static_cast<int>(stage.Top) + 30, 280, 500);
    const QRect statusLine(static_cast<int>(stage.Left), static_cast<int>(stage.Bottom()) + 2, 800, 16);
    const int emptyRecord = Dark(GrabScreen(), panel);
    EXPECT_GT(emptyRecord, 0) << "the panel shows no text at all";

    // A tooltip appears beside the pointer resting on "New Game".
    ASSERT_TRUE(Shell("xdotool mousemove " + stage.At(400, 300)));
    std::this_thread::sleep_for(1500ms);
    const QImage before = GrabScreen();
    ASSERT_TRUE(Shell("xdotool mousemove " + stage.At(300, 520)));
    const QRect besidePointer(static_cast<int>(stage.Left + 300), static_cast<int>(stage.Top + 530), 300, 40);
    QImage tip;
    EXPECT_TRUE(WaitFor([&] { return Differing(before, tip = GrabScreen(), besidePointer) > 200; }, 10s))
        << "no tooltip beside the pointer";
    Keep(tip, "tooltip_button.png");

    // A new career, and the player's first match.
    ASSERT_TRUE(Shell("xdotool click 1"));
    ASSERT_TRUE(WaitFor([] { return WindowNamed("^New Game$"); })) << "no new-game dialog";
    ASSERT_TRUE(Shell("xdotool type --delay 40 'Ann Xvfb'"));
    ASSERT_TRUE(Shell("xdotool key Return"));
    ASSERT_TRUE(WaitFor([] { return WindowNamed("^Zandrel Championships - Ann Xvfb, 1st year$"); }));
    for (const auto& [x, y] : {std::pair{300, 520}, std::pair{450, 500}, std::pair{580, 535}}) {
        ASSERT_TRUE(Shell("xdotool mousemove " + stage.At(x, y) + " click 1"));
        std::this_thread::sleep_for(700ms);
    }
    // The status line under the stage says what the player is about.
    EXPECT_GT(Dark(GrabScreen(), statusLine), 20) << "no status line under the stage";

    // The attack cells the player knows are grey; a tooltip over one.
    std::optional<QPoint> cell;
    ASSERT_TRUE(WaitFor([&] {
        const QImage duel = GrabScreen();
        for (int group = 0; group < 5 && !cell; ++group)
            for (int row = 0; row < 6 && !cell; ++row) {
                const QPoint corner(static_cast<int>(stage.Left) + 154 * group + 24,
                                    static_cast<int>(stage.Top) + 21 * row + 432);
                if (duel.pixel(corner) == kGrey && duel.pixel(corner + QPoint(100, 10)) == kGrey)
                    cell = QPoint(154 * group + 90, 21 * row + 438);
            }
        return cell.has_value();
    }, 10s)) << "no spell cell on the duel screen";
    ASSERT_TRUE(Shell("xdotool mousemove " + stage.At(400, 200)));
    std::this_thread::sleep_for(1500ms);
    const QImage duel = GrabScreen();
    ASSERT_TRUE(Shell("xdotool mousemove " + stage.At(cell->x(), cell->y())));
    const QRect belowCell(static_cast<int>(stage.Left + cell->x()), static_cast<int>(stage.Top + cell->y() + 10), 300,
                          60);
    EXPECT_TRUE(WaitFor([&] { return Differing(duel, tip = GrabScreen(), belowCell) > 300; }, 10s))
        << "no tooltip over the spell cell";
    Keep(tip, "tooltip_spell.png");

    // The cast, its line at the repaint, then "Retreat" and the decision.
    ASSERT_TRUE(Shell("xdotool click 1"));
    std::this_thread::sleep_for(3s);
    ASSERT_TRUE(Shell("xdotool mousemove " + stage.At(700, 410) + " click 1"));
    QImage record;
    EXPECT_TRUE(WaitFor([&] { return Dark(record = GrabScreen(), panel) > 3 * emptyRecord; }, 10s))
        << "the panel did not fill with the match";
    Keep(record, "record_panel.png");
    EXPECT_TRUE(game_->Running());
}

// A remembered place from a hand-edited file or a larger screen: the window
// comes back whole on this screen, its title and menu in sight, and is
// saved back so.
TEST_F(WindowedGame, ARememberedPlaceLargerThanTheScreenComesBackOnIt)
{
    for (const char* size : {"1000000", "5000"}) {
        SCOPED_TRACE(size);
        std::ofstream(config_ / "zandrel.ini") << "[Window]\nLeft=0\nTop=0\nWidth=" << size << "\nHeight=" << size
                                               << "\nZoom=1x\nPixels=sharp\nFullScreen=0\n";
        ASSERT_NO_FATAL_FAILURE(Start("1280x1024"));
        // The stage shows whole, buttons and all.
        const StageOnScreen stage = StageWhen([](const StageOnScreen&) { return true; }, "the title on a fitted window");
        EXPECT_GE(stage.Top, 0);
        const std::optional<QSize> window = GameWindowSize();
        ASSERT_TRUE(window);
        EXPECT_LE(window->width(), 1280);
        EXPECT_LE(window->height(), 1024);

        Keys("ctrl+q");
        ASSERT_TRUE(WaitFor([] { return WindowNamed("^Zandrel Championships$"); })) << "no closing question";
        ASSERT_TRUE(Shell("xdotool key alt+y"));
        EXPECT_TRUE(WaitFor([&] { return !game_->Running(); })) << "the game did not close";
        std::ifstream in(config_ / "zandrel.ini");
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str().find(std::string("Width=") + size), std::string::npos) << text.str();
        TearDown();
    }
}

// A crash, a power cut, a killed session: the career as the town last
// showed it comes back with "Continue", the same as the script mode reads it
// from the same autosave.
TEST_F(WindowedGame, AKilledWindowsCareerComesBackWithContinue)
{
    ASSERT_NO_FATAL_FAILURE(Start("1280x1024"));
    StageOnScreen stage = StageWhen([](const StageOnScreen&) { return true; }, "first start");
    ASSERT_TRUE(Shell("xdotool mousemove " + stage.At(300, 520) + " click 1"));
    ASSERT_TRUE(WaitFor([] { return WindowNamed("^New Game$"); })) << "no new-game dialog";
    ASSERT_TRUE(Shell("xdotool type --delay 40 'Ann Xvfb'"));
    ASSERT_TRUE(Shell("xdotool key Return"));
    ASSERT_TRUE(WaitFor([] { return WindowNamed("^Zandrel Championships - Ann Xvfb, 1st year$"); }));
    // The player's part of the first tournament: the draw played up to its
    // match, the match lost by retreating, and the town again.
    for (const char* key : {"t", "f", "Return", "ctrl+r", "Return", "Escape"}) {
        Keys(key);
        std::this_thread::sleep_for(700ms);
    }
    const fs::path folder = data_.Path() / "zandrel" / "careers" / "autosave";
    const auto autosave = [&] {
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".sav" && !entry.path().string().ends_with(".backup.sav"))
                return entry.path();
        return fs::path();
    };
    // The second autosave (the new career's was the first) has a backup.
    ASSERT_TRUE(WaitFor([&] {
        return fs::exists(folder) && fs::exists(fs::path(autosave()).replace_extension(".backup.sav"));
    })) << "no autosave after the tournament";
    std::this_thread::sleep_for(500ms);
    const std::string saved = Read(autosave());
    game_->Kill();

    game_.emplace(std::vector<std::string>{ZandrelBinary(), "--seed", "6"});
    ASSERT_TRUE(WaitFor([] { return WindowNamed("^Zandrel$"); })) << "no window at the second start";
    stage = StageWhen([](const StageOnScreen&) { return true; }, "second start");
    GrabScreen().save(QString::fromStdString(config_ / "continue.png"));
    ASSERT_TRUE(Shell("xdotool mousemove " + stage.At(395, 445) + " click 1"));
    EXPECT_TRUE(WaitFor([] { return WindowNamed("^Zandrel Championships - Ann Xvfb, 1st year$"); }))
        << "Continue did not bring the career back";
    // Closed without a change: nothing to save again, so the autosave is
    // still what the town showed before the kill.
    Keys("ctrl+q");
    ASSERT_TRUE(WaitFor([] { return WindowNamed("^Zandrel Championships$"); })) << "no closing question";
    ASSERT_TRUE(Shell("xdotool key alt+y"));
    EXPECT_TRUE(WaitFor([&] { return !game_->Running(); }));
    EXPECT_TRUE(Read(autosave()) == saved);

    // The script mode continues the same career to the same state.
    TempDir work;
    const ScriptRun run = RunScript("key C\nstate continued.state\n", 7, config_, work, 0, {"--autosave", folder.string()});
    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_TRUE(Read(work.Path() / "continued.state") == saved);
}

}  // namespace
