#pragma once
// The career saved by itself, to a folder of the window's own: one savegame
// and history a career (named after the player and the career's start), the
// one before it kept as a backup, and an index of the last ten careers,
// newest first, which the title screen's "Continue" opens from.

#include "core/game_state.h"
#include "core/host.h"
#include "persistence/settings_file.h"

#include <string>
#include <vector>

inline constexpr int kAutosavedCareers = 10;

struct TAutosavedCareer {
    std::string Stem;  // the files' common name in the folder
    std::string Name;
    int Year = 0;
    bool operator==(const TAutosavedCareer&) const = default;
};

// The index's careers, newest first; a damaged index lists what it can.
std::vector<TAutosavedCareer> ReadAutosaveIndex(const TSettingsFile& index);
// The index with career first (once), at most kAutosavedCareers; the
// careers that no longer fit are returned in dropped.
TSettingsFile AutosaveIndexWith(std::vector<TAutosavedCareer> careers, const TAutosavedCareer& career,
                                std::vector<TAutosavedCareer>& dropped);

// The files' name for a career: the player's name, made safe for any file
// system, and the first digits of the career's identity.
std::string AutosaveStem(const std::string& playerName, const std::string& careerId);

// Where a career's files lie in folder.
std::string AutosaveIndexPath(const std::string& folder);
std::string AutosavePath(const std::string& folder, const std::string& stem);
std::string AutosaveBackupPath(const std::string& folder, const std::string& stem);

// The newest career of the folder's index as the title screen offers it
// (empty when there is none).
TGameState::TContinueOffer ContinueOfferIn(Host& host, const std::string& folder);

// The title screen's "Continue": asks the shell to open the offer.
void AskToContinue(TGameState& g, Host& host);
