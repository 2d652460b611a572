#pragma once
// The window's four cursors of the game (index 0 is the standard arrow).

#include <QCursor>

// The cursor of index 0..4 (crDefault, crArrowUp, crArrowDown, crWand,
// crWandBlocked), from the program's cursor pictures; a standard shape of
// the same meaning stands in for a missing picture.
QCursor GameCursor(int index);
