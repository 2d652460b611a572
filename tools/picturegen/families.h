#pragma once
// The families of the duel's frames, one source file each.

class Studio;

void PaintMarks(Studio& studio);  // 10, 13, 14, 15: a cast that works or fails
void PaintFire(Studio& studio);   // 16..44
void PaintWater(Studio& studio);  // 45..76
void PaintGround(Studio& studio); // 77..101
void PaintAir(Studio& studio);    // 102..130
