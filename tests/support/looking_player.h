#pragma once
// A player who looks at the game before each line of its script: the game
// runs in this process, line by line as the script mode runs it, and each
// line is chosen by what the game shows. The lines replay in the program to
// the same career, so a test can write a long career as one script.

#include "core/game_state.h"
#include "platform/script/script_session.h"

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

class LookingPlayer {
public:
    // The game runs in folder (its files land there) with the seed.
    LookingPlayer(std::uint32_t seed, std::filesystem::path folder);
    ~LookingPlayer();
    LookingPlayer(const LookingPlayer&) = delete;
    LookingPlayer& operator=(const LookingPlayer&) = delete;

    // Runs a line and adds it to the script.
    void Do(const std::string& line);

    // From the town: plays the current tournament as far as the player is in
    // it (each match with the strongest attack and the cheapest defence it can
    // pay, retreating when it can pay none), goes back to the town and moves
    // on with "Next", answering the questions; takePartNext answers the
    // question of the next tournament, if it asks one. Then writes the state
    // to statePath, when one is given.
    void PlayTournament(bool takePartNext, const std::string& statePath = {});

    const TGameState& Game() const { return session_.State(); }
    const MainForm& Form() const { return session_.Form(); }
    const std::string& Script() const { return script_; }

private:
    void PlayMatch();

    std::filesystem::path folder_;
    std::filesystem::path before_;
    std::ostringstream log_;
    ScriptSession session_;
    std::string script_;
};
