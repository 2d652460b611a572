#pragma once
// The pictures of the screens: the title, the town and its band of hills, the
// calendar's heading, the shop, and the duel's arena with its score board.

class Studio;

void PaintSkylineBand(Studio& studio);     // 2
void PaintArena(Studio& studio);           // 4, 5, 6, 7
void PaintCalendarHeading(Studio& studio); // 3
void PaintTitle(Studio& studio);           // 150
void PaintTown(Studio& studio);            // 1
void PaintShop(Studio& studio);            // 151
