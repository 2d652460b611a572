// The real window through a real X server: starts Xvfb on a free display,
// starts the game with a seed, clicks "New Game" and types a name with
// xdotool (the pointer and keys go through the X server), then checks the
// window title and the town screen's pixels in a grab of the screen. Then,
// under a window manager, the stage scaled with the window: zooms, full
// screen, a window of another shape and desktop scaling, each found in a
// grab of the screen and clicked where it shows.

#include "support/script_runner.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGrey = qRgb(192, 192, 192);
const QRgb kGreen = qRgb(0, 128, 0);

bool OnPath(const std::string& program)
{
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// A child process, ended when the object goes.
class Child {
public:
    explicit Child(const std::vector<std::string>& argv, const posix_spawn_file_actions_t* actions = nullptr)
    {
        std::vector<char*> args;
        for (const auto& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        if (posix_spawnp(&pid_, args[0], actions, nullptr, args.data(), environ) != 0)
            pid_ = -1;
    }
    ~Child()
    {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGTERM);
        for (int i = 0; i < 50; ++i) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_)
                return;
            std::this_thread::sleep_for(100ms);
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    bool Started() const { return pid_ > 0; }
    bool Running() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

private:
    pid_t pid_ = -1;
};

// Xvfb on the first free display: it writes the display's number to a pipe.
struct XServer {
    std::optional<Child> Process;
    std::string Display;

    explicit XServer(const std::string& size = "1024x768")
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The read end goes first: it may be descriptor 3 itself.
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        Process.emplace(
            std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", size + "x24", "-nolisten", "tcp"},
            &actions);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        FILE* in = fdopen(fds[0], "r");
        int number = -1;
        if (in && std::fscanf(in, "%d", &number) == 1)
            Display = ":" + std::to_string(number);
        if (in)
            std::fclose(in);
    }
};

std::string Output(const std::string& command)
{
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, p))
            out += buffer;
        pclose(p);
    }
    return out;
}

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout = 20s)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        if (done())
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return done();
}

bool WindowNamed(const std::string& pattern)
{
    return !Output("xdotool search --onlyvisible --name '" + pattern + "' 2>/dev/null").empty();
}

QImage GrabScreen() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32); }

// The top left corner of the game area: found by the title screen's "New
// Game" button (black edge at 240, 490 with its grey face 3 pixels in, and
// "Open Game" 190 pixels to the right), wherever the window was placed.
std::optional<QPoint> FindGameArea(const QImage& screen)
{
    for (int y = 1; y + 60 < screen.height(); ++y)
        for (int x = 1; x + 310 < screen.width(); ++x) {
            if (screen.pixel(x, y) != kBlack || screen.pixel(x - 1, y) == kBlack || screen.pixel(x, y - 1) == kBlack)
                continue;
            if (screen.pixel(x + 3, y + 3) == kGrey && screen.pixel(x + 119, y + 59) == kBlack &&
                screen.pixel(x + 116, y + 56) == kGrey && screen.pixel(x + 190, y) == kBlack &&
                screen.pixel(x + 193, y + 3) == kGrey)
                return QPoint(x - 240, y - 490);
        }
    return std::nullopt;
}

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
    Child game({binary.c_str(), "--seed", "5"});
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
    if (found.size() < 2)
        return std::nullopt;
    auto left = found[0], right = found[1];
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

    // The title screen's stage once it shows as asked.
    StageOnScreen StageWhen(const std::function<bool(const StageOnScreen&)>& wanted, const char* what)
    {
        std::optional<StageOnScreen> stage;
        const bool found = WaitFor([&] { return (stage = FindTitleStage(GrabScreen())) && wanted(*stage); }, 10s);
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
        ASSERT_TRUE(WaitFor([] { return WindowNamed("^New Game$"); }, 10s)) << what << ": no new-game dialog";
        ASSERT_TRUE(Shell("xdotool key Escape")) << what;
        ASSERT_TRUE(WaitFor([] { return !WindowNamed("^New Game$"); }, 10s)) << what;
        std::this_thread::sleep_for(300ms);
    }

    void Keys(const std::string& keys) { ASSERT_TRUE(Shell("xdotool key --delay 150 " + keys)); }

    const TempDir config_, data_;
    std::optional<XServer> server_;
    std::optional<Child> manager_;
    std::optional<Child> game_;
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

    // Full screen: as large as fits under the menu, centred, down to the
    // screen's bottom edge.
    Keys("F11");
    stage = StageWhen([](const StageOnScreen& s) { return s.Scale > 2.2; }, "full screen");
    EXPECT_TRUE(Near(stage.Bottom(), 1440, 2)) << stage.Bottom();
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
    std::ifstream in(config_ / "zandrel.ini");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("[Window]"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("Width=1500\n"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("Zoom=fit\n"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("FullScreen=0\n"), std::string::npos) << text.str();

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

}  // namespace
