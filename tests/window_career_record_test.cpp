// The career record window in the real game under a real X server: a
// three-season career saved with its history, opened from Game > Open recent,
// then Game > Career record (F2). A grab of the record window is checked for
// its size and for charts that have lines drawn in their plot areas. The
// record before any career, over the game's window and closed by each of its
// keys. And a program without its plugins, which says why it shows no record.

#include "support/child_process.h"
#include "support/game_area.h"
#include "support/looking_player.h"
#include "support/read_file.h"
#include "support/script_runner.h"
#include "support/x_session.h"
#include "world/calendar.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QRect>
#include <QImage>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

using namespace std::chrono_literals;

bool Shell(const std::string& command) { return std::system(command.c_str()) == 0; }

// What the window shows, grabbed by its X window id; empty when there is
// no such window.
QImage GrabWindowNamed(const std::string& titlePattern)
{
    const std::string id = Output("xdotool search --onlyvisible --name '" + titlePattern + "' 2>/dev/null | head -n 1");
    if (id.empty())
        return {};
    return QGuiApplication::primaryScreen()
        ->grabWindow(static_cast<WId>(std::stoul(id)))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Pixels of the charts' lines: the first colour of Qt Charts' light theme.
int LinePixels(const QImage& image)
{
    const QColor line(0x20, 0x9f, 0xdf);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - line.red()) < 24 && std::abs(c.green() - line.green()) < 24 &&
                std::abs(c.blue() - line.blue()) < 24)
                ++count;
        }
    return count;
}

TEST(CareerRecordWindow, ThreeSeasonsOfChartsInTheRealWindow)
{
    ASSERT_TRUE(OnPath("Xvfb") && OnPath("xdotool") && OnPath("openbox"))
        << "the X-server tests need Xvfb, xdotool and openbox (make test-deps)";
    const TempDir config, data, careers;
    XServer server("1280x1024");
    ASSERT_FALSE(server.Display.empty()) << "Xvfb did not start";
    setenv("DISPLAY", server.Display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
    static int argc = 1;
    static char name[] = "window_career_record_test";
    static char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);

    // Three seasons played in this process as the script mode plays them,
    // saved with the history beside the savegame.
    const std::string savegame = careers / "three.sav";
    {
        LookingPlayer player(7, careers.Path());
        player.Do("newgame standard Ann Example");
        player.Do("click 300 520");
        for (int i = 0; i < 3 * kTournamentCount; ++i) {
            player.PlayTournament(i % 4 != 3);
            if (HasFatalFailure())
                return;
        }
        player.Do("file " + savegame);
        player.Do("menu saveas");
    }
    ASSERT_TRUE(std::filesystem::exists(careers / "three.history"));
    std::ofstream(config / "zandrel.ini") << "[Savegames]\nRecent1=" << savegame << "\n";

    ChildProcess manager(std::vector<std::string>{"openbox"});
    std::this_thread::sleep_for(1s);
    ChildProcess game(std::vector<std::string>{ZandrelBinary(), "--seed", "5"});
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(WaitFor([] { return WindowNamed("^Zandrel$"); })) << "no window titled Zandrel";
    ASSERT_TRUE(WaitFor([] { return FindGameArea(GrabScreen()).has_value(); })) << "no title screen";

    // Game > Open recent > 1, then Game > Career record.
    ASSERT_TRUE(Shell("xdotool key --delay 300 alt+g r 1"));
    ASSERT_TRUE(WaitFor([] { return WindowNamed("^Zandrel Championships - Ann Example, 4th year$"); }))
        << Output("xdotool search --name 'Zandrel' getwindowname %@ 2>/dev/null");
    ASSERT_TRUE(Shell("xdotool key F2"));
    ASSERT_TRUE(WaitFor([] { return WindowNamed("^Career record$"); })) << "no career record window";

    QImage shot;
    const bool drawn = WaitFor(
        [&] {
            shot = GrabWindowNamed("^Career record$");
            return LinePixels(shot) > 400;
        },
        10s);
    const std::string saved = (careers / "career_record.png");
    shot.save(QString::fromStdString(saved));
    if (const char* keep = std::getenv("ZANDREL_KEEP_SCREENSHOTS")) {
        shot.save(QString::fromStdString(std::string(keep) + "/career_record.png"));
        // The tables' page beside it, to be looked at.
        ASSERT_TRUE(Shell("xdotool key ctrl+Tab"));
        std::this_thread::sleep_for(1s);
        GrabWindowNamed("^Career record$").save(QString::fromStdString(std::string(keep) + "/career_tables.png"));
        ASSERT_TRUE(Shell("xdotool key ctrl+shift+Tab"));
        std::this_thread::sleep_for(1s);
    }
    EXPECT_GE(shot.width(), 800);
    EXPECT_GE(shot.height(), 560);
    EXPECT_TRUE(drawn) << "the charts show no lines; " << LinePixels(shot) << " line pixels";

    // Each quarter of the chart page (ranking, points, level, money) has a
    // line of its own in it.
    const int halfWidth = shot.width() / 2, halfHeight = shot.height() / 2;
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(halfWidth, 0), QPoint(0, halfHeight), QPoint(halfWidth, halfHeight)})
        EXPECT_GT(LinePixels(shot.copy(QRect(corner, QSize(halfWidth, halfHeight)))), 50)
            << "the chart at " << corner.x() << "," << corner.y();
    EXPECT_TRUE(game.Running());
}

// Where a visible window titled by the pattern lies on the screen (its
// contents, as xdotool tells them); empty when there is none.
QRect WindowPlace(const std::string& titlePattern)
{
    const std::string out =
        Output("xdotool search --onlyvisible --name '" + titlePattern + "' getwindowgeometry 2>/dev/null");
    int x = 0, y = 0, width = 0, height = 0;
    const auto position = out.find("Position: ");
    const auto geometry = out.find("Geometry: ");
    if (position == std::string::npos || geometry == std::string::npos ||
        std::sscanf(out.c_str() + position, "Position: %d,%d", &x, &y) != 2 ||
        std::sscanf(out.c_str() + geometry, "Geometry: %dx%d", &width, &height) != 2)
        return {};
    return QRect(x, y, width, height);
}

// Before any career the record says so; it opens over the game's window
// and closes as the help does, with Escape or Ctrl+W, and with F2 again.
TEST(CareerRecordWindow, OpensOverTheGameAndClosesWithEachOfItsKeys)
{
    ASSERT_TRUE(OnPath("Xvfb") && OnPath("xdotool") && OnPath("openbox"))
        << "the X-server tests need Xvfb, xdotool and openbox (make test-deps)";
    const TempDir config, data;
    XServer server("1920x1080");
    ASSERT_FALSE(server.Display.empty()) << "Xvfb did not start";
    setenv("DISPLAY", server.Display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
    ChildProcess manager(std::vector<std::string>{"openbox"});
    std::this_thread::sleep_for(1s);
    ChildProcess game(std::vector<std::string>{ZandrelBinary(), "--seed", "5"});
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(WaitFor([] { return WindowNamed("^Zandrel$"); })) << "no window titled Zandrel";
    std::this_thread::sleep_for(1s);

    ASSERT_TRUE(Shell("xdotool key F2"));
    ASSERT_TRUE(WaitFor([] { return WindowNamed("^Career record$"); })) << "F2 opened no career record";
    const QRect gameWindow = WindowPlace("^Zandrel$");
    const QRect record = WindowPlace("^Career record$");
    EXPECT_TRUE(gameWindow.contains(record.center(), true) || record.contains(gameWindow.center(), true))
        << "the record at " << record.x() << "," << record.y() << " is not over the game at " << gameWindow.x()
        << "," << gameWindow.y();

    for (const char* key : {"Escape", "ctrl+w", "F2"}) {
        std::this_thread::sleep_for(500ms);
        ASSERT_TRUE(Shell(std::string("xdotool key ") + key));
        EXPECT_TRUE(WaitFor([] { return !WindowNamed("^Career record$"); }, 10s)) << key << " did not close it";
        std::this_thread::sleep_for(500ms);
        ASSERT_TRUE(Shell("xdotool key F2"));
        ASSERT_TRUE(WaitFor([] { return WindowNamed("^Career record$"); }, 10s)) << "F2 did not open it after " << key;
    }
    EXPECT_TRUE(game.Running());
}

// The program alone in bin/ beside its data, without its plugins: Game >
// Career record says why the record cannot be shown, the sounds stay silent,
// and the game goes on.
TEST(CareerRecordWindow, WithoutItsPluginTheMenuSaysWhy)
{
    ASSERT_TRUE(OnPath("Xvfb") && OnPath("xdotool") && OnPath("openbox"))
        << "the X-server tests need Xvfb, xdotool and openbox (make test-deps)";
    const TempDir config, root;
    const std::filesystem::path built = std::filesystem::path(ZandrelBinary()).parent_path().parent_path();
    std::filesystem::create_directory(root / "bin");
    std::filesystem::copy_file(ZandrelBinary(), root / "bin/zandrel");
    std::filesystem::create_directory_symlink(built / "share", root / "share");
    XServer server;
    ASSERT_FALSE(server.Display.empty()) << "Xvfb did not start";
    setenv("DISPLAY", server.Display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);

    ChildProcess manager(std::vector<std::string>{"openbox"});
    std::this_thread::sleep_for(1s);
    ChildProcess::Options options;
    options.StandardError = root / "errors";
    ChildProcess game(std::vector<std::string>{root / "bin/zandrel", "--seed", "5"}, options);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(WaitFor([] { return WindowNamed("^Zandrel$"); })) << "no window titled Zandrel";
    ASSERT_TRUE(Shell("xdotool key F2"));
    ASSERT_TRUE(WaitFor([] { return WindowNamed("^Career record$"); })) << "no message";
    const std::string errors = Read(root / "errors");
    EXPECT_NE(errors.find("the career record cannot be shown"), std::string::npos) << errors;
    // Both places are looked in: the installation's plugin folder, then
    // beside the program.
    EXPECT_NE(errors.find("lib/zandrel/zandrel_career_record"), std::string::npos) << errors;
    EXPECT_NE(errors.find(root / "bin/zandrel_career_record"), std::string::npos) << errors;
    EXPECT_NE(errors.find("the sounds stay silent"), std::string::npos) << errors;
    ASSERT_TRUE(Shell("xdotool key Return"));
    EXPECT_TRUE(WaitFor([] { return !WindowNamed("^Career record$"); }));
    EXPECT_TRUE(game.Running());
}

}  // namespace
