// What painting costs in the game's window, screen by screen: the first paint
// of a screen after start (its pictures not decoded or scaled yet) and a
// repaint, at 1x, 2x and on a 3840 x 2160 full screen. Everything goes
// through the window's own paint path: the real MainWindow with its game area
// and canvas on Qt's offscreen platform, the game painting its screen as the
// window asks it to, and the game area showing it in the window's backing
// store. Beside them the anchor frame: a background picture, 40 sprites and
// 30 lines of text drawn with QPainter at the same size, against which the
// table (tools/bench-table) measures the screens.
//
//   BM_FirstPaint/SCREEN/SIZE  a fresh window at the size showing the screen
//                              the player comes from, made blank (with the
//                              screen's game), then the screen painted and
//                              shown; the pictures the window scaled ahead
//                              there and the glyphs it drew ahead are ready
//                              (that is waited for, not measured), as when
//                              the player comes to it
//   BM_FirstPaintAfterZoom/SCREEN/SIZE
//                              a window showing the screen at another size
//                              (2x, or 1x for 2x) taken to the size with the
//                              View menu, until the screen shows at it: the
//                              glyphs drawn ahead there for the zooms the
//                              menu leads to are ready, the screen shown
//                              makes its own pictures at once
//   BM_Repaint/SCREEN/SIZE     the screen painted and shown again, whole
//                              (over the stage made blank, not measured: the
//                              window paints only where the stage changes)
//   BM_Anchor/SIZE             the anchor frame
//
// For duel_effect the first paint is the duel's followed by one effect frame,
// and its repaint is one effect frame drawn over the duel the window shows:
// the step of the duel's animations.
//
// With --peak-memory the program measures no time: it shows a window on the
// full 4K screen with the title, its pictures scaled ahead, and prints its
// peak memory ("started-peak-memory-mb N"), then walks it through every
// screen and prints it again ("peak-memory-mb N"), for the table.
//
// The offscreen platform gets one 3840 x 2160 screen unless QT_QPA_PLATFORM
// names another platform. Settings and savegames go to a folder of the
// program's own, never the user's.

#include "core/game_state.h"
#include "core/picture_id.h"
#include "platform/qt/game_view.h"
#include "platform/qt/main_window.h"
#include "platform/stage_geometry.h"
#include "platform/stored_picture.h"
#include "shell/main_form.h"

#include "support/fake_host.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QWindow>

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The career the screens are taken from: this seed puts the player's first
// match after some computer matches of its first tournament.
constexpr std::uint32_t kSeed = 8;

// "The Flood" by the player: a large picture over the opponent, then its
// rows of grass.
constexpr int kEffectFrameTimer = 346;
// A turn's animation draws a handful of frames, then the whole screen is
// painted anew; the benchmark does the same so that the frames it measures
// are drawn over a screen as the game shows it.
constexpr int kFramesBetweenRepaints = 8;

// No screen has this id: the game paints its white ground alone. A fresh
// window shows it until the benchmark gives it the screen to paint, so that
// nothing of a screen is decoded or scaled before the paint measured.
constexpr TScreenId kBlankScreen = static_cast<TScreenId>(2);

constexpr int kScreenWidth = 3840;
constexpr int kScreenHeight = 2160;

enum class SizeId { One, Two, FourK };

struct SizeCase {
    SizeId Id;
    const char* Name;
    // The View menu's item that gives the size.
    const char* MenuItem;
    // The size a window comes from to it, for the first paint after a zoom.
    SizeId ZoomedFrom;
};
constexpr SizeCase kSizes[] = {
    {SizeId::One, "1x", "&1x", SizeId::Two},
    {SizeId::Two, "2x", "&2x", SizeId::One},
    {SizeId::FourK, "4k", "&Full screen", SizeId::Two},
};

const SizeCase& SizeOf(SizeId id)
{
    for (const SizeCase& size : kSizes)
        if (size.Id == id)
            return size;
    return kSizes[0];
}

struct ScreenCase {
    const char* Name;
    bool EffectFrame;
    // The screen the player comes to it from (the title is the first).
    const char* CameFrom;
};
constexpr ScreenCase kScreens[] = {
    {"title", false, "title"},         {"town", false, "title"},       {"shop", false, "town"},
    {"calendar", false, "town"},       {"ranking", false, "town"},     {"mage_info", false, "town"},
    {"tournament", false, "town"},     {"duel", false, "tournament"}, {"duel_effect", true, "tournament"},
};

// Answers Yes and takes part, and starts a standard career.
class CareerHost : public FakeHost {
public:
    MsgAnswer ShowMessage(std::string_view, std::string_view, MsgButtons buttons, MsgIcon) override
    {
        return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Yes;
    }
    std::optional<NewGameChoice> RunNewGameDialog() override { return NewGameChoice{"Tester", false}; }
};

using States = std::map<std::string, std::unique_ptr<TGameState>>;

// Each screen's game, reached with the clicks a player makes.
States ScreenStates()
{
    States states;
    CareerHost host;
    auto g = std::make_unique<TGameState>();
    MainForm form(*g, host);
    const auto keep = [&](const char* name, TScreenId expected) {
        if (g->CurrentScreen != expected) {
            std::fprintf(stderr, "paint_bench: the clicks no longer reach the %s screen\n", name);
            std::exit(1);
        }
        states[name] = std::make_unique<TGameState>(*g);
    };
    const auto click = [&](int x, int y) { form.FormMouseDown(MouseButton::Left, x, y); };

    form.FormCreate(kSeed);
    keep("title", scTitle);
    click(300, 520);  // New Game
    keep("town", scTown);
    const TGameState town = *g;
    const struct {
        const char* Name;
        int X, Y;
        TScreenId Screen;
    } fromTown[] = {
        {"shop", 90, 90, scShop},
        {"calendar", 90, 490, scCalendar},
        {"ranking", 700, 90, scRanking},
        {"mage_info", 490, 520, scMageInfo},
    };
    for (const auto& to : fromTown) {
        *g = town;
        click(to.X, to.Y);
        keep(to.Name, to.Screen);
    }
    *g = town;
    click(300, 520);  // Tournament
    keep("tournament", scTournament);
    click(450, 500);  // Fast Play up to the player's match
    click(580, 535);  // Play: the player's duel
    keep("duel", scDuel);
    keep("duel_effect", scDuel);
    return states;
}

// Counts the paints of the game area, and tells the stage's size at the last.
class PaintCounter : public QObject {
public:
    int Paints = 0;
    QSize StageAtLastPaint;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++Paints;
            StageAtLastPaint = static_cast<GameView*>(watched)->Placement().Device.size();
        }
        return false;
    }
};

// A window of the game shown at a size with the game of a screen, the blank
// stage painted: what the window says beside the stage (the status line) is
// already the screen's, as when the player comes to it from a screen of the
// same career. That screen, cameFrom, is shown at the size first: the window
// has the pictures scaled ahead that it scales ahead there.
struct BenchWindow {
    std::unique_ptr<MainWindow> Window;
    GameView* View = nullptr;
    PaintCounter Counter;
    std::string Error;
    TScreenId Screen;  // the screen of the window's game

    BenchWindow(const SizeCase& size, const TGameState& game, const TGameState& cameFrom)
        : Screen(game.CurrentScreen)
    {
        Window = std::make_unique<MainWindow>(kSeed);
        Window->Form().State() = cameFrom;
        View = static_cast<GameView*>(Window->centralWidget());
        View->installEventFilter(&Counter);
        Window->show();
        if (!TakeSize(size, false))
            return;
        // What showing and resizing left to do, the first paints included.
        for (int round = 0; round < 5; ++round)
            QCoreApplication::processEvents();
        Window->Form().State() = game;
        Window->Form().State().CurrentScreen = kBlankScreen;
        ShowBlank();
        // The town's and the shop's sounds would paint now and then.
        Window->SetAmbientInterval(AmbientTimer::Town, 0);
        Window->SetAmbientInterval(AmbientTimer::Shop, 0);
        WaitForWorkAhead();
    }

    // The player's way to the size: the View menu, until the window has it
    // (and, untilShown, has shown its stage at it: a paint on the way, at a
    // size the window passes through, is not the end).
    bool TakeSize(const SizeCase& size, bool untilShown)
    {
        QAction* item = nullptr;
        for (QAction* action : Window->findChildren<QAction*>())
            if (action->text() == QLatin1String(size.MenuItem))
                item = action;
        if (!item) {
            Error = std::string("no View menu item ") + size.MenuItem;
            return false;
        }
        const int before = Counter.Paints;
        item->trigger();
        QElapsedTimer waited;
        waited.start();
        const auto shownAtSize = [&] {
            return Counter.Paints != before && Counter.StageAtLastPaint == View->Placement().Device.size();
        };
        while ((!AtSize(size.Id) || (untilShown && !shownAtSize())) && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!AtSize(size.Id)) {
            Error = "the window did not reach the size " + std::string(size.Name);
            return false;
        }
        return true;
    }

    // The window scales pictures ahead on the application's thread pool,
    // starting from its event loop, and keeps them when it is next idle; and
    // a moment after a paint at a new scale it draws that scale's glyphs
    // ahead. A player who looks at a screen for a fraction of a second finds
    // both done when going on: the moment is not waited for here.
    void WaitForWorkAhead()
    {
        QCoreApplication::processEvents();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        Window->PrepareGlyphsDue();
    }

    bool AtSize(SizeId size) const
    {
        const StagePlacement& placed = View->Placement();
        switch (size) {
        case SizeId::One: return placed.Device.size() == QSize(800, 600);
        case SizeId::Two: return placed.Device.size() == QSize(1600, 1200);
        case SizeId::FourK:
            // As large as fits under the menu, centred across the screen.
            return Window->isFullScreen() && View->width() == kScreenWidth &&
                   placed.Device.height() == View->height() && View->height() > kScreenHeight * 9 / 10;
        }
        return false;
    }

    // Delivers what the window posted (the game's paint, then the game
    // area's) until the game area has shown it. Timers and input wait.
    bool Deliver(int paintsBefore)
    {
        for (int round = 0; round < 16; ++round) {
            QCoreApplication::sendPostedEvents();
            if (Counter.Paints > paintsBefore) {
                // Whatever the paint itself posted.
                QCoreApplication::sendPostedEvents();
                return true;
            }
        }
        return false;
    }

    // The game paints its screen and the window shows it.
    void PaintAndShow()
    {
        const int before = Counter.Paints;
        Window->Repaint();
        if (!Deliver(before))
            Error = "the game area showed nothing";
    }

    // The stage covered white by drawing on the window outside a paint, as
    // the effect frames draw, so that the next paint of the screen draws it
    // whole (the window paints only where the stage differs from what it
    // shows) and nothing else of the window changes. Not measured.
    void ShowBlank()
    {
        const int before = Counter.Paints;
        Canvas& window = Window->WindowCanvas();
        window.SetBrushColor({255, 255, 255});
        window.FillRect(0, 0, kStageWidth, kStageHeight);
        Deliver(before);
    }

    // One frame of the duel's animation drawn and shown, as its timer does.
    void EffectFrame()
    {
        const int before = Counter.Paints;
        Window->Form().TimerFired(kEffectFrameTimer);
        if (!Deliver(before))
            Error = "the game area showed no effect frame";
    }

    // The window's game on its own screen; painted at the next paint.
    void ShowScreen() { Window->Form().State().CurrentScreen = Screen; }

    void Report(benchmark::State& state) const
    {
        state.counters["stage_width"] = View->Placement().Device.width();
        state.counters["stage_height"] = View->Placement().Device.height();
        state.counters["area_width"] = View->width();
        state.counters["area_height"] = View->height();
    }
};

// Only the paint is timed: a fresh window for each, shown blank at the size.
void FirstPaint(benchmark::State& state, const SizeCase& size, const TGameState& screen, const TGameState& cameFrom,
                bool effectFrame)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<BenchWindow>(size, screen, cameFrom);
        if (!bench->Error.empty()) {
            state.SkipWithError(bench->Error.c_str());
            break;
        }
        bench->ShowScreen();
        state.ResumeTiming();
        bench->PaintAndShow();
        if (effectFrame)
            bench->EffectFrame();
        state.PauseTiming();
        if (!bench->Error.empty()) {
            state.SkipWithError(bench->Error.c_str());
            break;
        }
        bench->Report(state);
        bench.reset();
        state.ResumeTiming();
    }
}

// A window showing the screen at the size it comes from, its pictures there
// scaled ahead (not measured); then the View menu takes it to the size and
// the screen shows at it. The zoom's own work (the window's new size, the
// stage's new image) is part of it, as the player waits for all of it.
void FirstPaintAfterZoom(benchmark::State& state, const SizeCase& size, const TGameState& screen,
                         const TGameState& cameFrom)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<BenchWindow>(SizeOf(size.ZoomedFrom), screen, cameFrom);
        if (bench->Error.empty()) {
            bench->ShowScreen();
            bench->PaintAndShow();
            bench->WaitForWorkAhead();
        }
        if (!bench->Error.empty()) {
            state.SkipWithError(bench->Error.c_str());
            break;
        }
        state.ResumeTiming();
        const bool taken = bench->TakeSize(size, true);
        state.PauseTiming();
        if (!taken) {
            state.SkipWithError(bench->Error.c_str());
            break;
        }
        bench->Report(state);
        // What the new size set going is not left to the next window.
        bench->WaitForWorkAhead();
        bench.reset();
        state.ResumeTiming();
    }
}

// A repaint is the whole screen painted again over the stage made blank
// (not measured), so that it is drawn whole; the duel's effect frame is drawn over
// the duel as the window shows it, which is painted anew every few frames.
void Repaint(benchmark::State& state, const SizeCase& size, const TGameState& screen, bool effectFrame)
{
    BenchWindow bench(size, screen, screen);
    if (bench.Error.empty()) {
        bench.ShowScreen();
        bench.PaintAndShow();
        if (effectFrame)
            bench.EffectFrame();
    }
    int frames = 0;
    for (auto _ : state) {
        if (!bench.Error.empty()) {
            state.SkipWithError(bench.Error.c_str());
            break;
        }
        if (!effectFrame) {
            state.PauseTiming();
            bench.ShowBlank();
            state.ResumeTiming();
            bench.PaintAndShow();
            continue;
        }
        if (++frames % kFramesBetweenRepaints == 0) {
            state.PauseTiming();
            bench.ShowBlank();
            bench.PaintAndShow();
            state.ResumeTiming();
        }
        bench.EffectFrame();
    }
    if (bench.Error.empty())
        bench.Report(state);
}

QSize AnchorSize(SizeId size)
{
    switch (size) {
    case SizeId::One: return {800, 600};
    case SizeId::Two: return {1600, 1200};
    case SizeId::FourK: return {kScreenWidth, kScreenHeight};
    }
    return {};
}

// A frame as a plain QPainter program draws it: its pictures prepared at the
// frame's scale beforehand, then a background over the whole frame, 40
// sprites and 30 lines of text.
void Anchor(benchmark::State& state, const SizeCase& size)
{
    const QSize device = AnchorSize(size.Id);
    const double scale = device.height() / 600.0;
    QImage frame(device, QImage::Format_RGB32);
    const QImage background = StoredPicture(picTown).scaled(device, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage casting = StoredPicture(picPlayerCasting);
    const QImage sprite = casting.scaled(casting.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPixelSize(static_cast<int>(std::lround(16 * scale)));
    std::vector<QString> lines;
    for (int line = 0; line < 30; ++line)
        lines.push_back(QStringLiteral("Line %1: Marek Umberfield vs. Nessa Thistlewick").arg(line + 1));
    const auto draw = [&] {
        QPainter painter(&frame);
        painter.drawImage(0, 0, background);
        for (int s = 0; s < 40; ++s) {
            const int x = static_cast<int>((s % 10) * 75 * scale);
            const int y = static_cast<int>((s / 10) * 140 * scale);
            painter.drawImage(x, y, sprite);
        }
        painter.setFont(font);
        painter.setPen(Qt::black);
        for (int line = 0; line < 30; ++line)
            painter.drawText(static_cast<int>(20 * scale), static_cast<int>((18 + line * 19) * scale), lines[line]);
    };
    // Once before measuring, as the screens' repaints: the glyphs drawn.
    draw();
    for (auto _ : state)
        draw();
    state.counters["stage_width"] = device.width();
    state.counters["stage_height"] = device.height();
}

// The names are exactly BM_Anchor/SIZE, BM_FirstPaint/SCREEN/SIZE,
// BM_FirstPaintAfterZoom/SCREEN/SIZE and BM_Repaint/SCREEN/SIZE (no options that would add to them), so that a
// filter or a script can find them.
void RegisterAll(const States& states)
{
    for (const SizeCase& size : kSizes)
        benchmark::RegisterBenchmark((std::string("BM_Anchor/") + size.Name).c_str(),
                                     [&size](benchmark::State& state) { Anchor(state, size); })
            ->Unit(benchmark::kMillisecond);
    for (const SizeCase& size : kSizes)
        for (const ScreenCase& screen : kScreens) {
            const std::string tail = std::string(screen.Name) + "/" + size.Name;
            const TGameState& game = *states.at(screen.Name);
            const TGameState& cameFrom = *states.at(screen.CameFrom);
            const bool effect = screen.EffectFrame;
            benchmark::RegisterBenchmark(("BM_FirstPaint/" + tail).c_str(),
                                         [&size, &game, &cameFrom, effect](benchmark::State& state) {
                                             FirstPaint(state, size, game, cameFrom, effect);
                                         })
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("BM_FirstPaintAfterZoom/" + tail).c_str(),
                                         [&size, &game, &cameFrom](benchmark::State& state) {
                                             FirstPaintAfterZoom(state, size, game, cameFrom);
                                         })
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("BM_Repaint/" + tail).c_str(),
                                         [&size, &game, effect](benchmark::State& state) {
                                             Repaint(state, size, game, effect);
                                         })
                ->Unit(benchmark::kMillisecond);
        }
}

// The peak memory of a window on the full 4K screen, in MB: as it starts
// (the title shown and the screens' pictures scaled ahead), then after it has
// shown every screen (the kept pictures as many as their cache holds).
double PeakMemoryMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

int PrintPeakMemory(const States& states)
{
    const SizeCase& fourK = SizeOf(SizeId::FourK);
    BenchWindow bench(fourK, *states.at("title"), *states.at("title"));
    for (const ScreenCase& screen : kScreens) {
        if (!bench.Error.empty())
            break;
        bench.Window->Form().State() = *states.at(screen.Name);
        // Over a blank stage, so that a screen like the one before shows too.
        bench.ShowBlank();
        bench.PaintAndShow();
        if (screen.EffectFrame)
            bench.EffectFrame();
        bench.WaitForWorkAhead();
        if (screen.Name == std::string("title"))
            std::printf("started-peak-memory-mb %.1f\n", PeakMemoryMb());
    }
    if (!bench.Error.empty()) {
        std::fprintf(stderr, "paint_bench: %s\n", bench.Error.c_str());
        return 1;
    }
    std::printf("peak-memory-mb %.1f\n", PeakMemoryMb());
    return 0;
}

// The offscreen platform warns of every window that it cannot pass its size
// hints on; nothing else is left out.
void QuietSizeHints(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("does not support propagateSizeHints")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int main(int argc, char** argv)
{
    // The window reads and writes its settings; never the user's.
    QTemporaryDir sandbox;
    if (!sandbox.isValid()) {
        std::fprintf(stderr, "paint_bench: no temporary folder\n");
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(sandbox.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(sandbox.filePath(QStringLiteral("data"))));
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        const QString config = sandbox.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(QStringLiteral(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": %1, "height": %2,
                                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.0}]})")
                       .arg(kScreenWidth)
                       .arg(kScreenHeight)
                       .toUtf8());
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    }
    qInstallMessageHandler(QuietSizeHints);
    QApplication app(argc, argv);
    const States states = ScreenStates();
    if (argc == 2 && std::string(argv[1]) == "--peak-memory")
        return PrintPeakMemory(states);
    RegisterAll(states);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
