#pragma once
// One exchange of an automatic match, the step that AutoPlayMatch repeats
// until the match is decided; apart so that each exchange can be watched.

#include "core/game_state.h"
#include "core/host.h"
#include "duel/exchange_report.h"

TExchangeReport PlayAutoExchange(TGameState& g, Host& host);
