#pragma once
// Where the duel screen puts its pictures, and when and where each spell's
// frames appear on it. The frames are drawn over what the screen already
// shows, so each one is painted knowing exactly what lies beneath it.

#include <QRect>

#include <string>
#include <vector>

// The mages' figures: the player's on the left, the opponent's on the right.
constexpr int kFigureTop = 150;
constexpr int kPlayerFigureLeft = 50;
constexpr int kOpponentFigureLeft = 600;

// The duel screen's fills.
const QRect kSkyRects[] = {{0, 0, 200, 90}, {200, 0, 400, 10}, {600, 0, 200, 90}};
const QRect kGrassRects[] = {{0, 90, 200, 240}, {600, 90, 200, 240}, {200, 317, 400, 13}};
const QRect kGroundBandRect{0, 330, 800, 63};
const QRect kBlackLineRect{0, 393, 800, 3};
const QRect kScoreBoardRect{200, 10, 400, 90};

enum class Side { Player, Opponent };  // whose figure the frame is drawn over

struct FrameStep {
    int DelayMs;
    int Bitmap;
    int Left, Top;
    QRect Wipe;  // grass painted after the frame (empty: none)
};

struct SpellAnimation {
    int Spell;          // attack spell 0..23
    std::string Name;
    Side Target;        // the side whose mage is hit
    std::vector<FrameStep> Steps;
};

// Every spell's frames, for both casters, in the order they are drawn.
const std::vector<SpellAnimation>& SpellAnimations();

// The turn's own frames: casting frames and marks, from the game's table.
struct TurnFramePlace {
    int Bitmap;
    int Left, Top;
};
TurnFramePlace GameTurnFrame(int timerId);
inline const TurnFramePlace kPlayerCasting = GameTurnFrame(300);
inline const TurnFramePlace kOpponentCasting = GameTurnFrame(350);
inline const TurnFramePlace kPlayerWorks = GameTurnFrame(301);
inline const TurnFramePlace kPlayerFails = GameTurnFrame(302);
inline const TurnFramePlace kOpponentWorks = GameTurnFrame(351);
inline const TurnFramePlace kOpponentFails = GameTurnFrame(352);
