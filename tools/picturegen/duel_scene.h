#pragma once
// The duel screen put together from the finished pictures the way the game
// paints it (without its texts), so that the spell frames can be painted over
// exactly what they will cover, and so that whole animations can be looked at.

#include "duel_layout.h"

#include <QImage>

class Studio;

// Before a turn: fills, arena, score board, the band's two pieces, figures.
QImage DuelScreen(const Studio& studio);
// During a turn, from 300 ms on: both casting frames drawn over the figures;
// with marks, also each cast's mark from 400 ms (the attacker's cast worked).
QImage DuelScreenCasting(const Studio& studio, bool withMarks = false, bool defenceWorks = true);
// Draws one frame step onto a screen: its picture, then its grass wipe.
void DrawFrameStep(QImage& screen, const Studio& studio, const FrameStep& step);
