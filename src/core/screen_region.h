#pragma once
// Rectangles of the 800 x 600 stage, and the cursors a region shows.
//
// Every rectangle of the game is a TRect given as left, top, right, bottom,
// the order the canvas fills in. Left and top belong to the rectangle, right
// and bottom do not: {30, 60, 150, 120} is 120 pixels wide and 60 high, and
// a region that reaches x 150 inclusive is written with right 151.

struct TPoint {
    int X, Y;
    bool operator==(const TPoint&) const = default;
};

struct TRect {
    int Left, Top, Right, Bottom;

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    constexpr bool Contains(TPoint p) const { return Contains(p.X, p.Y); }
    // The rectangle shrunk by n pixels on every side.
    constexpr TRect Inset(int n) const { return {Left + n, Top + n, Right - n, Bottom - n}; }
    // The middle pixel (rounded towards the top left).
    constexpr TPoint Centre() const { return {Left + (Right - Left - 1) / 2, Top + (Bottom - Top - 1) / 2}; }
    constexpr bool Overlaps(const TRect& other) const
    {
        return Left < other.Right && other.Left < Right && Top < other.Bottom && other.Top < Bottom;
    }
    bool operator==(const TRect&) const = default;
};

// The whole stage.
constexpr TRect kStage{0, 0, 800, 600};

// The window's cursor indices (the pointer over no region shows crDefault).
enum TCursorIndex : int {
    crDefault = 0,
    crArrowUp = 1,
    crArrowDown = 2,
    crWand = 3,
    crWandBlocked = 4,
};
