#pragma once
// The game's pictures by id with the size each must have: the screens place
// them at fixed points, so a picture of another size would not fit its place.

#include <vector>

struct PictureSize {
    int Id;
    int Width, Height;
};

// All 132 pictures: ids 1..130, 150 and 151.
const std::vector<PictureSize>& PictureCatalogue();
// The size of picture id (0 x 0 for an id the game does not have).
PictureSize SizeOf(int id);
