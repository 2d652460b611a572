#pragma once
// The pictures each screen draws, and the screens a player goes to next from
// it with one click: what a window on a large screen scales ahead, so that
// the next screen shows at once. The duel's effect frames are left out: they
// are small, and each spell draws others.

#include "core/game_state.h"
#include "core/picture_id.h"

#include <span>
#include <vector>

// The pictures the screen draws, whatever its state.
std::span<const TPictureId> PicturesOfScreen(TScreenId screen);
// The screens one click on the screen can lead to (the menu's New and Open
// lead to the town from every screen, and are not counted).
std::span<const TScreenId> ScreensNextTo(TScreenId screen);
// The pictures to have ready on the screen: its own first, then those of the
// screens next to it, each once.
std::vector<TPictureId> PicturesAround(TScreenId screen);
