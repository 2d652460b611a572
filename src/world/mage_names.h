#pragma once
#include "core/game_state.h"

// The names of the 128 mages of a new roster, given in list order.
extern const char* const kMageNames[kMageCount];
