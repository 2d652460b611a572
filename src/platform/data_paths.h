#pragma once
// Where the game finds its files: the data installed beside the program
// (sounds, help pages), its plugins and the user's settings file.

#include "core/host.h"

#include <QString>
#include <QStringList>

// <folder of the program>/../share/zandrel, whatever the current directory is.
QString DataDirectory();
// Where the window's plugins (sound output, career record) are looked for,
// in this order: lib/zandrel in the prefix the game was built to be
// installed in, wherever the program itself lies; then the program's own
// folder, where the build tree has them and where a program moved with its
// plugins finds them.
QStringList PluginDirectories();
// A sound by its bare file name ("klick.wav") in the data folder; empty for
// a name that is not a bare file name.
QString SoundFilePath(const QString& fileName, const QString& dataDirectory = DataDirectory());
// The help page in the language (its code) when there is one, else the
// English page.
QString HelpPagePath(HelpBook book, const QString& language = {}, const QString& dataDirectory = DataDirectory());
// zandrel.ini in $XDG_CONFIG_HOME (~/.config when it is unset or empty); the
// folder is made when it is missing, so that the first highscore can be kept.
QString SettingsFilePathForUser();
// The game's folder for savegames, $XDG_DATA_HOME/zandrel/careers
// (~/.local/share when it is unset): where the file dialogs start the first
// time. Not made here.
QString CareersFolder();
