// What the window keeps in the settings file beside the highscore, where it
// starts, and the size it takes for a zoom.

#include "persistence/highscore.h"
#include "persistence/settings_file.h"
#include "platform/qt/recent_savegames.h"
#include "platform/qt/window_settings.h"
#include "support/fake_host.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const std::string kHighscore = "[High]\r\n"
                               "Name1=Ann, the = Great \r\n"
                               "Years1=5\r\n"
                               "Points1=500\r\n"
                               "Name2=Bo\r\n"
                               "Years2=3\r\n"
                               "Points2=400\r\n";

// A valid window section with a negative top and LF line endings (the highscore's are CRLF);
// reading it must give exactly the WindowSettings checked at the end of the round-trip test.
const std::string kWindow = "[Window]\n"
                            "Left=120\n"
                            "Top=-40\n"
                            "Width=1600\n"
                            "Height=1219\n"
                            "Zoom=2x\n"
                            "Pixels=smooth\n"
                            "FullScreen=1\n";

// Every combination of the four zooms, two filters and both full-screen states, 16 in all, is
// written into an empty file and read back.
TEST(WindowSettings, WrittenAndReadBack)
{
    for (const StageZoom zoom : {StageZoom::One, StageZoom::Two, StageZoom::Three, StageZoom::Fit})
        for (const PictureFilter filter : {PictureFilter::Sharp, PictureFilter::Smooth})
            for (const bool fullScreen : {false, true}) {
                // The negative left edge checks that a window on a screen left of the primary
                // keeps its minus sign through the text.
                const WindowSettings settings{QRect(-1800, 25, 812, 633), zoom, filter, fullScreen};
                TSettingsFile file;
                WriteWindowSettings(file, settings);
                // Reading from a new file built from Text() tests the written text itself, not
                // just the in-memory values.
                EXPECT_EQ(ReadWindowSettings(TSettingsFile(file.Text())), settings) << file.Text();
            }
    const auto read = ReadWindowSettings(TSettingsFile(kWindow));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, (WindowSettings{QRect(120, -40, 1600, 1219), StageZoom::Two, PictureFilter::Smooth, true}));
}

// Each damage must make the whole read fail, not just drop that key, so a caller gets nothing
// half-valid from a spoiled section.
TEST(WindowSettings, ADamagedSectionGivesTheFirstRunsDefaults)
{
    const struct {
        const char* What;
        const char* Key;
        const char* Value;
    } damages[] = {
        {"a word for a number", "Left", "left"},
        {"a number with more after it", "Top", "12px"},
        {"an empty number", "Width", ""},
        {"a blank in front", "Height", " 600"},
        {"too small to see", "Width", "40"},
        {"beyond any desktop", "Left", "99999999"},
        {"past the int range", "Top", "9999999999999"},
        {"an unknown zoom", "Zoom", "4x"},
        {"a zoom in capitals", "Zoom", "FIT"},
        {"an unknown filter", "Pixels", "blurry"},
        {"full screen neither 0 nor 1", "FullScreen", "2"},
    };
    // Each case starts from a fresh copy of kWindow, so exactly one key is wrong at a time.
    for (const auto& d : damages) {
        TSettingsFile file(kWindow);
        file.SetValue("Window", d.Key, d.Value);
        EXPECT_FALSE(ReadWindowSettings(file)) << d.What;
    }
    for (const char* key : {"Left", "Top", "Width", "Height", "Zoom", "Pixels", "FullScreen"}) {
        std::string text = kWindow;
        const auto at = text.find(std::string(key) + "=");
        // Erases the key's whole line with its newline, for example the 9 characters of
        // "Left=120\n", leaving the other six keys intact.
        text.erase(at, text.find('\n', at) - at + 1);
        EXPECT_FALSE(ReadWindowSettings(TSettingsFile(text))) << "without " << key;
    }
    EXPECT_FALSE(ReadWindowSettings(TSettingsFile(kHighscore))) << "no window section";
}

// Options > Language: a code of the game's, or the system's language for
// anything else, and the rest of the section untouched either way.
TEST(WindowSettings, TheLanguageChoice)
{
    // Only the exact lowercase codes de, fr, es and en are accepted; capitals, a region suffix, a
    // leading blank or a language's own name read as no choice.
    const struct {
        const char* Value;
        std::optional<std::string> Read;
    } cases[] = {
        {"de", "de"},          {"fr", "fr"},
        {"es", "es"},          {"en", "en"},  // English chosen, whatever the system speaks
        {"", std::nullopt},    {"xx", std::nullopt},
        {"DE", std::nullopt},  {"de_DE", std::nullopt},
        {" de", std::nullopt}, {"Deutsch", std::nullopt},
    };
    for (const auto& c : cases) {
        TSettingsFile file(kWindow);
        file.SetValue("Window", "Language", c.Value);
        EXPECT_EQ(ReadLanguageChoice(file), c.Read) << '"' << c.Value << '"';
        // A Language key, whether accepted or not, never makes the window section unreadable.
        EXPECT_TRUE(ReadWindowSettings(file)) << "a language the game does not know spoils nothing else";
    }
    EXPECT_EQ(ReadLanguageChoice(TSettingsFile(kWindow)), std::nullopt) << "never chosen";

    // The choice over the system's language; the system's without one.
    const auto german = [](const char* name) { return std::string(name) == "LANG" ? "de_DE.UTF-8" : ""; };
    // The fake environment answers only LANG, with a German locale. Without a choice the system's
    // language gives "de", a known choice overrides it, and an unknown one falls back to "de"
    // again.
    TSettingsFile file(kWindow);
    EXPECT_EQ(StartLanguage(file, german), "de");
    file.SetValue("Window", "Language", "es");
    EXPECT_EQ(StartLanguage(file, german), "es");
    file.SetValue("Window", "Language", "klingon");
    EXPECT_EQ(StartLanguage(file, german), "de");

    // Writing a code and writing no choice must both read back as written, with the highscore's
    // awkward name and the window's geometry unchanged.
    for (const std::optional<std::string>& code : {std::optional<std::string>("fr"), std::optional<std::string>()}) {
        TSettingsFile written(kHighscore + kWindow);
        WriteLanguageChoice(written, code);
        // The window settings are written after the language, so this also checks that writing
        // them does not erase the Language key.
        WriteWindowSettings(written, {QRect(1, 2, 800, 619), StageZoom::One, PictureFilter::Sharp, false});
        const TSettingsFile read(written.Text());
        EXPECT_EQ(ReadLanguageChoice(read), code);
        EXPECT_EQ(read.Value("High", "Name1"), "Ann, the = Great ");
        EXPECT_EQ(ReadWindowSettings(read)->Geometry, QRect(1, 2, 800, 619));
    }
}

// The highscore and the window share the file: each writes its own lines
// and leaves the other's exactly as they were.
TEST(WindowSettings, TheHighscoreReadsAndWritesAsBefore)
{
    // text is a reference into the fake host's files, so whatever WriteSettingsFile and
    // UpdateHighscore store there shows up in text at once.
    FakeHost host;
    std::string& text = host.Files[host.SettingsFilePath()];
    text = kHighscore;

    TSettingsFile file = ReadSettingsFile(host);
    WriteWindowSettings(file, {QRect(10, 20, 800, 619), StageZoom::One, PictureFilter::Sharp, false});
    WriteRecentSavegame(file, QStringLiteral("/home/ann/careers/ann.sav"));
    ASSERT_TRUE(WriteSettingsFile(host, file));
    // The highscore's lines stay a prefix of the file; the window and recent-savegame lines follow
    // them.
    ASSERT_EQ(text.substr(0, kHighscore.size()), kHighscore) << "the highscore's lines come first, unchanged";

    // The dialog's texts are read as before.
    Highscore1Click(*std::make_unique<TGameState>(), host);
    // The shown texts follow the dialog's order of five names, five years and five points, so
    // index 6 is the second entry's years and 11 its points.
    ASSERT_FALSE(host.HighscoreShown.empty());
    EXPECT_EQ(host.HighscoreShown.back()[0], "Ann, the = Great ");
    EXPECT_EQ(host.HighscoreShown.back()[6], "3");
    EXPECT_EQ(host.HighscoreShown.back()[11], "400");

    // A new entry changes the highscore's lines only.
    const std::string windowPart = text.substr(kHighscore.size());
    // With 450 points Cy falls between Ann's 500 and Bo's 400, so Cy takes entry 2 and Bo moves
    // down to entry 3.
    auto g = std::make_unique<TGameState>();
    g->Player().Name = "Cy";
    g->CareerPoints = 450;
    UpdateHighscore(*g, host);
    const TSettingsFile after(text);
    EXPECT_EQ(after.Value("High", "Name2"), "Cy");
    EXPECT_EQ(after.Value("High", "Name3"), "Bo");
    // The window and recent-savegame part must still appear verbatim after the highscore rewrites
    // its own lines.
    EXPECT_NE(text.find(windowPart), std::string::npos) << text;
    EXPECT_EQ(ReadWindowSettings(after),
              (WindowSettings{QRect(10, 20, 800, 619), StageZoom::One, PictureFilter::Sharp, false}));
    EXPECT_EQ(ReadRecentSavegames(after), QStringList{QStringLiteral("/home/ann/careers/ann.sav")});
}

// The frame adds 16 to the width and 48 to the height, and the menu adds 20 to the stage height.
// On 1920x1040, 2x needs 1220+48=1268 rows, too many, so 1x. On 960x520 even 1x needs 668, so Fit
// takes 520-48-20=452 rows at about 4:3 width.
TEST(FirstPlacement, TheLargestWholeZoomThatFitsCentred)
{
    const QSize frame(16, 48);
    const int menu = 20;
    const struct {
        QRect Available;
        StageZoom Zoom;
        QSize Contents;
    } cases[] = {
        {QRect(0, 0, 1024, 740), StageZoom::One, QSize(800, 620)},
        {QRect(0, 0, 1920, 1040), StageZoom::One, QSize(800, 620)},  // 2x is 1200 high
        {QRect(0, 0, 2560, 1400), StageZoom::Two, QSize(1600, 1220)},
        {QRect(1920, 0, 3840, 2120), StageZoom::Three, QSize(2400, 1820)},
        // 200 % on a 1920 x 1080 screen: not even 1x fits.
        {QRect(0, 0, 960, 520), StageZoom::Fit, QSize(603, 452 + menu)},
    };
    for (const auto& c : cases) {
        const FirstPlacement placed = PlaceFirstWindow(c.Available, frame, menu);
        EXPECT_EQ(placed.Zoom, c.Zoom) << c.Available.width();
        EXPECT_EQ(placed.Geometry.size(), c.Contents) << c.Available.width();
        // The window with its frame lies inside the area, centred.
        const QRect window = placed.Geometry.adjusted(-frame.width() / 2, -(frame.height() - frame.width() / 2),
                                                      frame.width() / 2, frame.width() / 2);
        EXPECT_TRUE(c.Available.contains(window)) << c.Available.width();
        // Centred to within one pixel, to allow for odd halves.
        EXPECT_LE(std::abs(window.center().x() - c.Available.center().x()), 1) << c.Available.width();
        EXPECT_LE(std::abs(window.center().y() - c.Available.center().y()), 1) << c.Available.width();
    }
}

// Screens are the primary and a shorter one to its right, ending at x 3200 and y 1024. A window
// must show more than a 20-pixel sliver to count as on a screen.
TEST(FirstPlacement, APlaceOffEveryScreenIsNotUsed)
{
    const QList<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    const struct {
        QRect Window;
        bool OnScreen;
    } cases[] = {
        {QRect(100, 100, 800, 619), true},    {QRect(2500, 900, 800, 619), true},  // on the second screen
        {QRect(1500, 100, 800, 619), true},                                        // across both
        {QRect(-780, 100, 800, 619), false},                                       // 20 pixels show: too few to grab
        {QRect(-700, -500, 800, 619), true},                                       // its lower right corner shows
        {QRect(3300, 100, 800, 619), false},                                       // right of everything
        {QRect(2000, 1100, 800, 619), false},                                      // below the second screen
        {QRect(100, -700, 800, 619), false},                                       // above the top
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceIsOnScreen(c.Window, screens), c.OnScreen) << c.Window.x() << "," << c.Window.y();
}

// With the frame's 8/40/8/8 split, an oversized place shrinks to 1920-16=1904 by 1080-48=1032 at
// (8,40). A window across both screens goes to the one showing more of it, 420 of its 800 columns
// on the first, and is pushed left to 1920-8-800=1112.
TEST(SavedPlace, AHandEditedOrStaleSizeIsMadeToFitTheScreenItIsOn)
{
    const QSize frame(16, 48);
    const QList<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    const struct {
        const char* What;
        QRect Saved;
        std::optional<QRect> Fitted;
    } cases[] = {
        {"as the window left it", QRect(100, 100, 800, 619), QRect(100, 100, 800, 619)},
        {"a million square", QRect(0, 0, 1'000'000, 1'000'000), QRect(8, 40, 1904, 1032)},
        {"larger than the screen at its corner", QRect(0, 0, 5000, 4000), QRect(8, 40, 1904, 1032)},
        {"across both screens", QRect(1500, 100, 800, 619), QRect(1112, 100, 800, 619)},  // onto the one showing most
        {"its title above the top", QRect(300, -10, 800, 619), QRect(300, 40, 800, 619)},
        {"mostly on the second screen", QRect(2900, 600, 800, 619), QRect(2392, 397, 800, 619)},
        {"on no screen", QRect(5000, 100, 800, 619), std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<QRect> fitted = FitSavedPlace(c.Saved, screens, frame);
        EXPECT_EQ(fitted, c.Fitted) << c.What << ": " << (fitted ? fitted->x() : -1) << ","
                                    << (fitted ? fitted->y() : -1) << " " << (fitted ? fitted->width() : -1) << "x"
                                    << (fitted ? fitted->height() : -1);
    }
}

}  // namespace

namespace {

// Each case starts from an 800x642 window at 1x. For Two, 600 rows at 2x exceed 1040-38-42=960, so
// the area becomes 960 high and 1280 wide (1.6x) and the top moves to 30, just under the title. On
// 4K, 3x is kept and the window is pulled to 3840-8-2400=1432 and 2120-8-1842=270.
TEST(WindowFit, TheZoomsSizeOrAsLargeAsFitsAndTheWholeWindowOnTheScreen)
{
    // A frame of 8 pixels at the sides and below and a title bar of 30; a
    // menu and a status line of 42 together around the game area.
    const QMargins frame(8, 30, 8, 8);
    const QSize around(0, 42);
    const struct {
        const char* What;
        QPoint Corner;
        QRect Available;
        StageZoom Zoom;
        QRect Geometry;
    } cases[] = {
        {"fits where it is", {100, 100}, {0, 0, 1920, 1040}, StageZoom::One, {100, 100, 800, 642}},
        {"moved left off the right edge", {1500, 100}, {0, 0, 1920, 1040}, StageZoom::One, {1112, 100, 800, 642}},
        {"moved right onto the screen", {-500, 100}, {0, 0, 1920, 1040}, StageZoom::One, {8, 100, 800, 642}},
        {"a second screen to the right", {1000, 100}, {1920, 0, 1920, 1040}, StageZoom::One, {1928, 100, 800, 642}},
        {"too high: 1.6x, moved up", {100, 100}, {0, 0, 1920, 1040}, StageZoom::Two, {100, 30, 1280, 1002}},
        {"3x on a 4K screen", {3000, 1500}, {0, 0, 3840, 2120}, StageZoom::Three, {1432, 270, 2400, 1842}},
    };
    for (const auto& c : cases) {
        const QRect now(c.Corner, QSize(800, 642));
        const WindowFit fit = FitWindowToZoom(now, now.marginsAdded(frame), around, c.Available, c.Zoom);
        EXPECT_EQ(fit.Geometry, c.Geometry) << c.What;
        // Area is always the geometry minus the 42 rows of menu and status line, whatever the
        // zoom.
        EXPECT_EQ(fit.Area, fit.Geometry.size() - around) << c.What;
        EXPECT_TRUE(c.Available.contains(fit.Geometry.marginsAdded(frame))) << c.What;
    }

    // A screen smaller than the window at 1x: the stage's shape as large as
    // the room under the menu allows, its near edges on the screen.
    const QRect small(0, 0, 600, 400);
    const QRect now(100, 100, 800, 642);
    const WindowFit fit = FitWindowToZoom(now, now.marginsAdded(frame), around, small, StageZoom::One);
    // 400 rows less 38 for title and bottom frame less 42 around leaves 320. The width must keep
    // the stage's 4:3 shape, about 427, within a few pixels for rounding.
    EXPECT_EQ(fit.Area.height(), 400 - 38 - 42);
    EXPECT_NEAR(fit.Area.width() * 3, fit.Area.height() * 4, 4);
    EXPECT_TRUE(small.contains(fit.Geometry.marginsAdded(frame)));
}

}  // namespace
