#pragma once
// Where the game finds its files: the data installed beside the program
// (sounds, help pages), its plugins and the user's settings file.

#include "core/host.h"

#include <QString>

// <folder of the program>/../share/zandrel, whatever the current directory is.
QString DataDirectory();
// <folder of the program>/../lib/zandrel: the plugins that hold the parts
// of the window loaded on first need (sound output, career record).
QString PluginDirectory();
// A sound by its bare file name ("klick.wav") in the data folder; empty for
// a name that is not a bare file name.
QString SoundFilePath(const QString& fileName, const QString& dataDirectory = DataDirectory());
QString HelpPagePath(HelpBook book);
// zandrel.ini in $XDG_CONFIG_HOME (~/.config when it is unset or empty); the
// folder is made when it is missing, so that the first highscore can be kept.
QString SettingsFilePathForUser();
// The game's folder for savegames, $XDG_DATA_HOME/zandrel/careers
// (~/.local/share when it is unset): where the file dialogs start the first
// time. Not made here.
QString CareersFolder();
