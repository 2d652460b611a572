#pragma once
// A click or hover region of a screen, and the cursors a hover region shows.
// The screens give their regions as inclusive pixel ranges: both edges belong
// to the region.

struct TScreenRegion {
    int Left, Right;  // x range, both ends included
    int Top, Bottom;  // y range, both ends included

    constexpr bool Contains(int x, int y) const { return x >= Left && x <= Right && y >= Top && y <= Bottom; }
};

// The window's cursor indices (the pointer over no region shows crDefault).
enum TCursorIndex : int {
    crDefault = 0,
    crArrowUp = 1,
    crArrowDown = 2,
    crWand = 3,
    crWandBlocked = 4,
};
