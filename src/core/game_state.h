#pragma once
// The one game state: every value the game remembers, under the names the
// rules use. Plain data; the rules are free functions over it. What never
// changes (the spell catalogue, the calendar) is not state: it is constant
// tables of its own (world/spell_catalogue.h, world/calendar.h).

#include "core/random.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

constexpr int kMageCount = 128;
constexpr int kPlayer = 0;  // roster place of the player's mage
constexpr int kSpellCount = 48;
constexpr int kAttackSpellCount = 30;
constexpr int kDefenceSpellCount = 18;
constexpr int kFirstDefenceSpell = 30;  // catalogue index of defence spell 0
constexpr int kTalentCount = 8;
constexpr int kTournamentCount = 30;
// The longest name a mage has, in characters (code points): what the
// new-game dialog takes, and what a savegame may hold.
constexpr std::size_t kLongestName = 59;

struct TMageRecord {
    std::string Name;  // UTF-8
    int Entered = 0;
    std::array<int, kSpellCount> KnownSpell{};
    int MaxMP = 0;
    int MP = 0;
    int MaxLP = 0;
    int LP = 0;
    std::array<int, kTalentCount> Talent{};
    int TournamentPoints = 0;
    std::array<int, kTournamentCount> Results{};
    int RankingTotal = 0;
    int Level = 0;
    int Money = 0;
    int Experience = 0;

    bool operator==(const TMageRecord&) const = default;
};

enum TScreenId : int {
    scTitle = 0,
    scTown = 1,
    scCalendar = 3,
    scRanking = 4,
    scShop = 5,
    scTournament = 6,
    scMageInfo = 7,
    scDuel = 8,
};

// Talent indices: the attack talents follow the attack groups, the defence
// talents the defence groups.
enum TTalent : int {
    tFire = 0, tWater = 1, tGround = 2, tAir = 3, tAttackOther = 4,
    tElemental = 5, tLevelBased = 6, tDefenceOther = 7,
};

struct TGameState {
    Random Rng;

    std::array<TMageRecord, kMageCount> Roster{};
    std::array<int, kTournamentCount> ShopSpell{};
    std::array<int, kTournamentCount> ShopPrice{};
    std::array<int, kMageCount> RankingOrder{};
    bool HardMode = false;

    TScreenId CurrentScreen = scTitle;
    int CursorState = 0;
    int RankingPage = 1;
    int TournamentPage = 1;
    int InfoPosition = 0;
    int CurrentTournament = 0;
    int YearsCompleted = 0;
    int CareerPoints = 0;

    // The draw of the tournament in progress.
    std::array<int, kMageCount> DrawSlots{};
    std::array<int, kMageCount> MatchScores{};
    int CurrentMatch = -1;
    int LastMatchIndex = 0;
    int RoundCounter = 0;

    // The match being played.
    int FirstMage = 0;
    int SecondMage = 0;
    int FirstAttacks = 0;
    int SecondAttacks = 0;
    int FirstPoints = 0;
    int SecondPoints = 0;
    bool FirstAttacksNext = false;
    bool MatchDecided = false;
    bool AttackDopingPending = false;
    bool DefenceDopingPending = false;
    // The spell cells that the keyboard's focus frame marks on the duel
    // screen, one in each phase's grid, as group * 6 + row; -1 where the
    // frame has not been in that phase (it then starts on the first spell).
    // Both -1 until a key shows the frame, so that a player of the mouse
    // never sees one. Not saved.
    int DuelAttackFocus = -1;
    int DuelDefenceFocus = -1;

    // Sound: the switch of the menu and the device of the sound playing.
    bool SoundOn = true;
    std::uint32_t SoundDevice = 0;
    bool SkipNextNotify = false;

    // The file the save dialog last confirmed (or the career was loaded from).
    std::string SaveFileName;
    // Counts the careers begun in this run of the game, by a new game or a
    // load; never saved. What is kept beside a career (its history) sees by
    // it that the career was replaced.
    int CareerSerial = 0;
    // The player has been told, in this run of the game, that the settings
    // file cannot be read and so keeps no highscore, or that it could not
    // be written.
    bool HighscoreFileRefusalTold = false;
    bool HighscoreWriteFailureTold = false;

    // The career that the title screen's "Continue" opens: the newest
    // autosave, when the window keeps them. Never saved.
    struct TContinueOffer {
        std::string Path;    // the autosave; empty: nothing to continue
        std::string Backup;  // the one before it, offered when Path cannot be opened
        std::string Name;
        int Year = 0;
        bool Asked = false;  // "Continue" was pressed; the shell opens it
    } ContinueOffer;

    TMageRecord& Player() { return Roster[kPlayer]; }
    const TMageRecord& Player() const { return Roster[kPlayer]; }
};
