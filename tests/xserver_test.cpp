// The real window through a real X server: starts Xvfb on a free display,
// starts the game with a seed, clicks "New Game" and types a name with
// xdotool (the pointer and keys go through the X server), then checks the
// window title and the town screen's pixels in a grab of the screen.

#include "support/script_runner.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <signal.h>
#include <spawn.h>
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

    XServer()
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
        Process.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24",
                                                 "-nolisten", "tcp"},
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

}  // namespace
