#pragma once
// `zandrel --script FILE`: the whole game run from the lines of FILE ("-" is
// standard input), without a window and without waiting for a person.
//
// Sounds in the script mode: nothing is heard, but a sound lives on the
// virtual clock as it would in the window. It starts when the game opens and
// plays it (the log's "sound" line), and it ends after the length its wave
// file in the data folder gives (data size / bytes per second, rounded up to
// a whole millisecond); its end notice then reaches the game like any timer
// due at that moment. A sound cut off by the next one sends its notice at
// once, after the handler that stopped it. A wave file that cannot be opened
// or read plays nothing and sends no notice, as in the window.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

// With recordPath, the records are written there as plain text when the
// script ends (at its last line, a confirmed close or a dump that failed).
//
// The exit status: 0 at the end of the script or after a confirmed close;
// 2 for an unreadable script or a bad line (nothing runs then); 1 when a
// screenshot, state or record file cannot be written. Needs a QGuiApplication.
// With autosaveFolder, the career is saved by itself there (the folder made
// when missing), as the window does into its own folder.
int RunScriptMode(const std::string& scriptPath, std::uint32_t seed, std::ostream& log, std::ostream& errors,
                  const std::optional<std::string>& recordPath = std::nullopt,
                  const std::optional<std::string>& autosaveFolder = std::nullopt);
