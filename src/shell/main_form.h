#pragma once
// The game's side of the main window: start-up, painting, the mouse, the
// menu commands, closing, and the window's timers and sound notices. The Qt
// window and the script mode call these handlers; they reach the world
// outside only through the Host. The autosave and Continue live in
// main_form_autosave.cpp, the rest in main_form.cpp.

#include "core/canvas.h"
#include "core/game_key.h"
#include "core/game_state.h"
#include "core/host.h"
#include "core/screen_button.h"
#include "duel/match_log.h"
#include "persistence/savegame.h"
#include "season/career_history.h"
#include "shell/duel_record.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

enum class MouseButton { Left, Right, Middle };

class MainForm {
public:
    MainForm(TGameState& g, Host& host) : g_(g), host_(host) {}

    // Start-up: the generator, month names, calendar, the start sound and the
    // first intervals of the two ambient timers, in this order.
    void FormCreate(std::uint32_t seed);

    // Paints the whole current screen on a white ground.
    void FormPaint(Canvas& canvas) const;
    // The same for a copy of the state (the script mode paints the state as
    // it was when the window would have painted).
    static void PaintState(const TGameState& g, Canvas& canvas);

    void FormMouseDown(MouseButton button, int x, int y);
    void FormMouseMove(int x, int y);
    // A key pressed while no dialog is open: a button's key acts as a click
    // at the button's centre; on the duel screen the arrows, Enter and Space
    // work the spell list. False when the key does nothing here (the window
    // may then use it, as Escape leaves full screen).
    bool FormKeyDown(TKeyStroke key);
    // What is under the stage point (x, y) of the current screen, for the
    // window's tooltip: a button named with its key and what it does, a
    // spell, a mage, a tournament, a match, a purchase; nothing over nothing.
    std::optional<TStageTip> TipAt(int x, int y) const;
    // The closing question; true when the window may close.
    bool FormCloseQuery();

    // The menu.
    void New1Click();
    void Open1Click();
    // Game > Continue and the title screen's "Continue": the newest autosave,
    // opened as Open would; a damaged one is refused with the game's message
    // and the one before it offered.
    void ContinueClick();
    void Saveas1Click();
    void Save1Click();
    void Close1Click();
    void Highscore1Click();
    void On1Click();
    void Off1Click();
    void Contents1Click();
    void Spellbook1Click();
    void About1Click();

    // The window's one-shot timers (the duel's effect frames), the two
    // ambient timers and the audio device's notice that a sound has ended.
    void TimerFired(int id);
    void FiepTick();
    void LadTick();
    void SoundNotice();

    TGameState& State() { return g_; }
    // The player's current or last match as its clicks reported it, for the
    // window's account of the duel.
    const TMatchLog& PlayerMatch() const { return playerMatch_; }
    // The player's matches of the current tournament in words, as far as the
    // stage has shown them, and the line the window shows under the stage.
    const TDuelRecord& DuelRecord() const { return record_; }
    std::string StatusLine() const { return ::StatusLine(g_, record_, playerMatch_, host_); }
    // The spell under the duel's keyboard focus frame with its cost and the
    // chance of casting it, as its tooltip tells them; empty without a frame.
    std::string FocusedSpellLine() const;

    // The career's history, followed from a new game or a load; empty before
    // either. Saved with each savegame, in a file beside it, and read with it
    // when the host gives a way to write it (without one nothing is written
    // beside a savegame).
    const TCareerHistory& CareerHistory() const { return history_; }
    void UseCareerHistoryFiles(TCareerHistoryCodec codec) { historyCodec_ = codec; }
    // Saves the career by itself into folder (made by the host beforehand):
    // whenever the town shows a state not saved there yet, and at a close.
    // Without a folder nothing is saved by itself. Also sets what the title
    // screen offers to continue.
    void UseAutosaveFolder(std::string folder);
    // Saves the career now if one is under way and not in a duel (the
    // window's close, the end of the desktop session).
    void AutosaveNow();
    // Counts the tournaments closed while this form followed the career: a
    // window showing the history sees by it that there is more to show.
    int CareerHistoryChanges() const { return historyChanges_; }
    // Counts the tournaments closed while this form followed the career (a
    // new career or a load does not count).
    int TournamentsClosed() const { return tournamentsClosed_; }

private:
    void FlipSoundSwitch();
    // After anything that may have begun a career or closed a tournament.
    void FollowCareer();
    // The history beside a loaded savegame, or rebuilt from the savegame;
    // a file there that is refused is set aside and the player told.
    TCareerHistory ReadCareerHistory(const std::string& savegamePath);
    // Whether a history read beside a savegame was written with it.
    bool HistoryBelongs(const TCareerHistory& history, const std::string& savegamePath) const;
    // The history file that goes with every save.
    TCompanionFile HistoryFile();
    // The history to write beside the savegame text.
    std::string HistoryText(std::string_view savegame);
    // After anything the player did: "Continue" pressed, and the town's autosave.
    void AfterAction();
    void Autosave();
    // Whether the autosave at path and the history beside it were written
    // together and read whole.
    bool AutosaveIsWhole(const std::string& path) const { return WholeAutosave(path).has_value(); }
    // The autosave's history and savegame texts, when they are whole.
    std::optional<std::array<std::string, 2>> WholeAutosave(const std::string& path) const;

    TGameState& g_;
    Host& host_;
    // The cursor the window shows. A new game or a load sets CursorState to
    // 0 without touching it, so the two can differ until the pointer moves.
    int windowCursor_ = 0;
    TMatchLog playerMatch_;
    TDuelRecord record_;
    TCareerHistory history_;
    int followedCareer_ = 0;  // the CareerSerial the history belongs to
    int historyChanges_ = 0;
    int tournamentsClosed_ = 0;
    TCareerHistoryCodec historyCodec_;
    // A refused history that could not be set aside: never written over.
    std::string keptHistoryPath_;
    std::string autosaveFolder_;
    std::string lastAutosaved_;  // the savegame text written there last
    bool autosaveFailureTold_ = false;
};
