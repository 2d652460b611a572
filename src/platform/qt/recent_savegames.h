#pragma once
// Game > Open recent: the savegames the game wrote or read last, kept in the
// settings file's own section, the latest first. The open and save dialogs
// start in the folder of the latest.

#include "core/host.h"
#include "persistence/settings_file.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>

class QMenu;

constexpr int kRecentSavegames = 5;

// The list as stored, the latest first (some may be gone).
QStringList ReadRecentSavegames(const TSettingsFile& file);
// path becomes the latest; the list keeps its five latest, each once.
void WriteRecentSavegame(TSettingsFile& file, const QString& path);

// The folder the open and save dialogs start in: that of the savegame used
// last while it exists, else careers, made when it is missing.
QString SavegameFolder(const QStringList& recent, const QString& careers);

// The list in the settings file that the host reads and writes.
class RecentSavegames {
public:
    explicit RecentSavegames(Host& host) : host_(host) {}

    // A savegame the game has written or read whole becomes the latest.
    void Use(const std::string& path);
    // The savegames as Open recent lists them: the latest first, without
    // the files removed since.
    QStringList Shown() const;
    QString DialogFolder(const QString& careers) const;

    // Fills the menu with the savegames shown, numbered for the keyboard;
    // choosing one calls open with its path. With a career to continue
    // (its words, and what continues it), that comes first.
    struct Continuation {
        QString Text;
        std::function<void()> Continue;
    };
    void FillMenu(QMenu& menu, const std::function<void(const QString& path)>& open,
                  const std::optional<Continuation>& continuation = std::nullopt) const;

private:
    QStringList Stored() const;

    Host& host_;
};
