#pragma once
// Everything the game asks of the world outside it: message boxes and
// dialogs, timers, the window's caption, cursor and repaint, the audio
// device, help pages and files. The Qt window and the script mode implement
// it; tests use small fakes.

#include "core/canvas.h"
#include "core/translatable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { Warning, Information, Exclamation, Question };
enum class MsgAnswer { Ok, Yes, No };

// What the new-game dialog returns when it is confirmed: the name field's
// text as typed (the game cuts and cleans it) and the difficulty chosen.
struct NewGameChoice {
    std::string Name;
    bool Hard = false;
};

enum class AmbientTimer { Town /* fiep */, Shop /* lad */ };
enum class HelpBook { Game, Spellbook };
enum class WriteResult { Written, CannotOpen, WriteFailed };
// What reading a file found. A file that is there but cannot be read whole
// (no permission, not a regular file, far larger than any of the game's
// files) is Unreadable, never Missing: the game must not write over it.
enum class ReadOutcome { Read, Missing, Unreadable };
struct TextFileRead {
    ReadOutcome Outcome = ReadOutcome::Missing;
    std::string Text;  // the whole file when it was Read
};

// One file of a set written together.
struct TextFileWrite {
    std::string Path;
    std::string Text;
};

// The fifteen texts of the highscore dialog: Name1..5, Years1..5, Points1..5.
using HighscoreTexts = std::array<std::string, 15>;

// The Host answers texts in the player's language too (TextSource): the
// message boxes, the status line and the window's texts ask it.
class Host : public TextSource {
public:
    virtual ~Host() = default;

    // A modal message box; the answer is Ok for an OK box, Yes or No for a
    // question.
    virtual MsgAnswer ShowMessage(std::string_view text, std::string_view caption, MsgButtons buttons,
                                  MsgIcon icon) = 0;

    // The window.
    virtual void Repaint() = 0;  // the whole screen is painted again soon
    virtual void SetCaption(std::string_view caption) = 0;
    virtual void SetCursor(int cursorIndex) = 0;
    virtual void SetSoundMenuChecked(bool soundOn) = 0;  // "&On" checked when true, "O&ff" when false
    virtual void RequestClose() = 0;                     // like the window's close box
    // A line for the player that needs no answer (the window's status line).
    virtual void ShowNotice(std::string_view text) = 0;
    // Drawing outside a paint (effect frames, the shop's money line) goes
    // here, onto what the window shows.
    virtual Canvas& WindowCanvas() = 0;

    // One-shot timers by id: starting an id that is pending restarts it.
    virtual void StartTimer(int id, int milliseconds) = 0;
    virtual void KillTimer(int id) = 0;
    // The ambient timers repeat; setting the interval restarts the count.
    virtual void SetAmbientInterval(AmbientTimer timer, int milliseconds) = 0;

    // The audio device: open a wave file by its bare name (0 when it cannot
    // be opened), play it with a notice at its end (the host then calls the
    // game's MciNotify), stop it, close it.
    virtual std::uint32_t OpenWave(std::string_view fileName) = 0;
    virtual void PlayWave(std::uint32_t device) = 0;
    virtual void StopWave(std::uint32_t device) = 0;
    virtual void CloseWave(std::uint32_t device) = 0;

    // Dialogs.
    virtual std::optional<NewGameChoice> RunNewGameDialog() = 0;  // empty when cancelled
    virtual std::optional<std::string> AskOpenFileName() = 0;
    virtual std::optional<std::string> AskSaveFileName() = 0;
    virtual void ShowHighscoreDialog(const HighscoreTexts& texts) = 0;
    virtual void ShowAbout() = 0;
    virtual void OpenHelp(HelpBook book) = 0;
    virtual void QuitHelp() = 0;

    // Files. Savegames are read and written whole; a write replaces the old
    // file only when everything was written. Only regular files are read.
    virtual TextFileRead ReadTextFile(const std::string& path) = 0;
    virtual WriteResult WriteTextFile(const std::string& path, std::string_view contents) = 0;
    // Files that belong together (a savegame and what is kept beside it):
    // every one is written whole before any is put in place, the last one
    // (the one the others belong to) last; when one cannot be written, none
    // of the old files changes. CannotOpen when the last file cannot be
    // opened, WriteFailed for any other failure.
    virtual WriteResult WriteTextFiles(std::span<const TextFileWrite> files) = 0;
    // Moves a file (or whatever stands at path) aside to "path.refused-N",
    // with the first N not taken, so that nothing of it is lost when a new
    // file is written at path; the new name, or nothing when it could not
    // be moved.
    virtual std::optional<std::string> SetFileAside(const std::string& path) = 0;
    // Removes a file the game wrote itself (an autosave it no longer keeps).
    virtual bool RemoveFile(const std::string& path) = 0;
    // The settings file (zandrel.ini in the user's configuration folder).
    virtual std::string SettingsFilePath() = 0;
    // A savegame the game has just written whole or read whole (a save, a
    // save as, an open that was accepted): the window lists it under Open
    // recent. Nothing else the game writes is a savegame.
    virtual void SavegameUsed(const std::string& path) = 0;
};

// A message box of the game's own words, asked in the player's language; no
// caption: none.
inline MsgAnswer ShowMessage(Host& host, Translatable text, Translatable caption, MsgButtons buttons, MsgIcon icon)
{
    return host.ShowMessage(host.Text(text), host.Text(caption), buttons, icon);
}
