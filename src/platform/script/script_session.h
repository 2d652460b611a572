#pragma once
// The game run by script lines one at a time: what `--script` does with each
// line of its file. Tests that choose each line by what the game shows use
// it too, so that their lines replay to the same career in the program.

#include "core/game_state.h"
#include "platform/script/script_host.h"
#include "platform/script/script_log.h"
#include "platform/script/script_parser.h"
#include "shell/main_form.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

class ScriptSession {
public:
    // Starts the game as the program does: the form created with the seed,
    // then what the window does when it is first idle. Needs a
    // QGuiApplication.
    ScriptSession(std::uint32_t seed, std::ostream& log,
                  const std::optional<std::string>& autosaveFolder = std::nullopt);

    // Runs one line, then what the window does between two events unless it
    // closed. A message when a screenshot or state file could not be
    // written, else empty.
    std::string Run(const ScriptAction& action);
    bool Closed() const { return host_.Closed(); }

    const TGameState& State() const { return *g_; }
    const MainForm& Form() const { return form_; }

private:
    ScriptLog log_;
    ScriptHost host_;
    std::unique_ptr<TGameState> g_;
    MainForm form_;
};
