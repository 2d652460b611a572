#pragma once
// What the window remembers between runs, in a section of its own in the
// game's settings file (zandrel.ini): its size and place, the zoom, the
// pictures' filter and full screen; and where the window goes on the screen.

#include "persistence/settings_file.h"
#include "platform/scaled_pictures.h"
#include "platform/stage_geometry.h"
#include "platform/translations.h"

#include <QRect>
#include <QString>

#include <optional>
#include <string>

struct WindowSettings {
    // The normal (not full-screen) window's game area and menu, in logical
    // pixels on the desktop.
    QRect Geometry;
    StageZoom Zoom = StageZoom::Fit;
    PictureFilter Filter = PictureFilter::Sharp;
    bool FullScreen = false;
    bool operator==(const WindowSettings&) const = default;
};

// The window's section; nothing when it is missing or any of its values is
// not one the window writes (the window then starts as on its first run).
std::optional<WindowSettings> ReadWindowSettings(const TSettingsFile& file);
void WriteWindowSettings(TSettingsFile& file, const WindowSettings& settings);

// Whether the duel record's panel was left shown; nothing when the window
// never said (the panel then shows when there is room for it).
std::optional<bool> ReadDuelRecordShown(const TSettingsFile& file);
void WriteDuelRecordShown(TSettingsFile& file, bool shown);

// The language chosen in Options > Language, by its code; nothing for the
// system's language (also when the value is not a language of the game, as
// after a hand edit: the game then speaks as on its first run). Writing
// nothing leaves the value empty.
std::optional<std::string> ReadLanguageChoice(const TSettingsFile& file);
void WriteLanguageChoice(TSettingsFile& file, const std::optional<std::string>& code);
// The language the game starts in: the one chosen, else the system's.
std::string StartLanguage(const TSettingsFile& file, const EnvironmentLookup& lookup = SystemEnvironment);

// Whether a panel of panelWidth logical pixels fits beside the stage in a
// game area of areaSize without making the stage smaller than the zoom
// shows it there.
bool RoomForPanel(QSize areaSize, StageZoom zoom, int panelWidth);

// Where the window is placed the first time, or when its saved place is on
// no screen: the largest whole zoom whose window (with its frame and menu)
// fits the screen's available area, centred on it; when not even 1x fits,
// the largest stage that fits, with the zoom Fit.
struct FirstPlacement {
    StageZoom Zoom;
    QRect Geometry;  // the window's contents (menu and game area), logical pixels
};
// frame: what the window manager's frame adds around the contents;
// menuHeight: the menu bar's height.
FirstPlacement PlaceFirstWindow(QRect available, QSize frame, int menuHeight);

// Whether enough of the window lies on one of the screens (their available
// areas) to be seen and dragged back.
bool PlaceIsOnScreen(QRect geometry, const QList<QRect>& screens);

// The saved place made to fit the screen that shows most of it (the
// screens' available areas): no larger than that area leaves for the
// contents inside the frame, no smaller than the window allows, and moved
// wholly onto it. Nothing when it is on no screen (the window then starts
// as on its first run).
std::optional<QRect> FitSavedPlace(QRect geometry, const QList<QRect>& screens, QSize frame);

// The normal window's place when it is sized so that its game area shows the
// stage at a whole zoom exactly. A zoom too large for the screen makes the
// window as large as the screen allows with the stage's shape, and the whole
// window, frame included, stays on the screen (its near edges win on a
// screen too small for it). The menu and whatever else lies around the game
// area keep their size.
struct WindowFit {
    QRect Geometry;  // the window's contents, as setGeometry takes them
    QSize Area;      // the game area that leaves
};
// geometry and frameGeometry: the window's now; around: the window's
// contents less its game area; available: the screen's available area.
WindowFit FitWindowToZoom(QRect geometry, QRect frameGeometry, QSize around, QRect available, StageZoom zoom);
