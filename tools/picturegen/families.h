#pragma once
// The families of the duel's frames, one source file each.

class Studio;

void PaintMarks(Studio& studio);  // a cast that works or fails
void PaintFire(Studio& studio);
void PaintWater(Studio& studio);
void PaintGround(Studio& studio);
void PaintAir(Studio& studio);
