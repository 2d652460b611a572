#pragma once
// What the window remembers between runs, in sections of its own in the
// game's settings file (zandrel.ini): its size and place, the zoom, the
// pictures' filter and full screen; and the savegames used last, for the
// file dialogs' folder and Game > Open recent.

#include "persistence/settings_file.h"
#include "platform/scaled_pictures.h"
#include "platform/stage_geometry.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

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

// Whether a panel of panelWidth logical pixels fits beside the stage in a
// game area of areaSize without making the stage smaller than the zoom
// shows it there.
bool RoomForPanel(QSize areaSize, StageZoom zoom, int panelWidth);

constexpr int kRecentSavegames = 5;

// The savegames used last, the latest first (as stored: some may be gone).
QStringList ReadRecentSavegames(const TSettingsFile& file);
// path becomes the latest; the list keeps its five latest, each once.
void WriteRecentSavegame(TSettingsFile& file, const QString& path);

// The folder the open and save dialogs start in: that of the savegame used
// last while it exists, else careers, made when it is missing.
QString SavegameFolder(const QStringList& recent, const QString& careers);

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
