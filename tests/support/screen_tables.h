#pragma once
// Every screen's button table, by the screen's name, for tests that walk
// all the buttons of the game.

#include "core/screen_button.h"
#include "duel/duel_screen.h"
#include "season/calendar_screen.h"
#include "season/mage_info_screen.h"
#include "season/shop_screen.h"
#include "season/tournament_screen.h"
#include "shell/title_screen.h"
#include "shell/town_screen.h"
#include "world/ranking_screen.h"

#include <span>

struct ScreenTable {
    const char* Name;
    std::span<const TScreenButton> (*Buttons)();
};

inline constexpr ScreenTable kScreenTables[] = {
    {"title", TitleScreenButtons},       {"town", TownScreenButtons},
    {"calendar", CalendarScreenButtons}, {"ranking", RankingScreenButtons},
    {"shop", ShopScreenButtons},         {"tournament", TournamentScreenButtons},
    {"mage info", MageInfoScreenButtons}, {"duel", DuelScreenButtons},
};
