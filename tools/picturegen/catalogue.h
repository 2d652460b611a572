#pragma once
// The game's pictures with the size each must have: the screens place them
// at fixed points, so a picture of another size would not fit its place.
// The catalogue is the list of what the painter paints and writes, and so
// of what the build compiles into the program.

#include "core/picture_id.h"

#include <vector>

struct PictureSize {
    TPictureId Id;
    int Width, Height;
};

// Every picture of the game, each once.
const std::vector<PictureSize>& PictureCatalogue();
// The size of picture id (0 x 0 for an id the game does not have).
PictureSize SizeOf(int id);
