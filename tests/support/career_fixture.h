#pragma once
// A career for the season tests: a fresh game started the way New Game
// starts it, a host that answers the game's questions by a rule, and the
// player's side of the matches played the way a person could play them.

#include "core/game_state.h"
#include "support/fake_host.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Answers every question by Decide (by its text); records every message box.
class CareerHost : public FakeHost {
public:
    MsgAnswer ShowMessage(std::string_view text, std::string_view caption, MsgButtons buttons,
                          MsgIcon icon) override;

    // Default: take part everywhere, leave a tournament when asked.
    std::function<MsgAnswer(const std::string& question)> Decide = [](const std::string&) { return MsgAnswer::Yes; };
    // How many times each text was shown.
    int Count(std::string_view text) const;
};

// The game state is large: tests keep it on the heap.
using GamePtr = std::unique_ptr<TGameState>;

// Month names and calendar as at start-up, the generator seeded, then a new
// game with the name and difficulty given.
GamePtr NewCareer(Host& host, std::uint32_t seed, bool hard = false, const std::string& name = "Ann Example");

enum class PlayerStyle { Fight, Retreat };

// Plays the player's match just started (the duel screen): with Fight, each
// exchange with the cheapest spell of the phase the player can pay, retreating
// when it can pay none; with Retreat, the player retreats at once.
void PlayPlayersMatch(TGameState& g, Host& host, PlayerStyle style);

// "Play" on the tournament screen until the player's part is over: it has
// lost, is not in the draw, or the tournament is complete.
void PlayWhilePlayerIsIn(TGameState& g, Host& host, PlayerStyle style);

// The player's test for "Next": true while the tournament is not complete
// and the player has a match of the current round to come or has won one.
bool PlayerStillInTournament(const TGameState& g);
