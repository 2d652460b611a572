#include "shell/main_form.h"

#include "core/drawing_kit.h"
#include "core/screen_button.h"
#include "core/sound.h"
#include "duel/duel_screen.h"
#include "duel/effect_frames.h"
#include "duel/spell_grid.h"
#include "duel/spell_tips.h"
#include "persistence/highscore.h"
#include "persistence/savegame.h"
#include "season/calendar_screen.h"
#include "season/mage_info_screen.h"
#include "season/new_game.h"
#include "season/shop_screen.h"
#include "season/tournament_screen.h"
#include "shell/title_screen.h"
#include "shell/town_screen.h"
#include "world/ranking_screen.h"

#include <optional>
#include <span>
#include <utility>

namespace {

// The handlers of one screen. Value 2 of the screen ids is not used.
struct TScreenHandlers {
    TScreenId Screen;
    void (*Paint)(const TGameState&, Canvas&);
    void (*Click)(TGameState&, Host&, int, int);
    int (*Cursor)(const TGameState&, int, int);
    std::span<const TScreenButton> (*Buttons)();
    std::optional<TStageTip> (*Tip)(const TGameState&, const TextSource&, int, int);
};

constexpr TScreenHandlers kScreens[] = {
    {scTitle, PaintTitleScreen, ClickTitleScreen, TitleScreenCursor, TitleScreenButtons, TitleScreenTip},
    {scTown, PaintTownScreen, ClickTownScreen, TownScreenCursor, TownScreenButtons, TownScreenTip},
    {scCalendar, PaintCalendarScreen, ClickCalendarScreen, CalendarScreenCursor, CalendarScreenButtons,
     CalendarScreenTip},
    {scRanking, PaintRankingScreen, ClickRankingScreen, RankingScreenCursor, RankingScreenButtons, RankingScreenTip},
    {scShop, PaintShopScreen, ClickShopScreen, ShopScreenCursor, ShopScreenButtons, ShopScreenTip},
    {scTournament, PaintTournamentScreen, ClickTournamentScreen, TournamentScreenCursor, TournamentScreenButtons,
     TournamentScreenTip},
    {scMageInfo, PaintMageInfoScreen, ClickMageInfoScreen, MageInfoScreenCursor, MageInfoScreenButtons,
     MageInfoScreenTip},
    // clicks: see FormMouseDown
    {scDuel, PaintDuelScreen, nullptr, DuelScreenCursor, DuelScreenButtons, DuelScreenTip},
};

const TScreenHandlers* HandlersOf(TScreenId screen)
{
    for (const auto& h : kScreens)
        if (h.Screen == screen)
            return &h;
    return nullptr;
}

constexpr Translatable kCloseQuestion = TR_TEXT("Messages", "Do you want to cancel the current game ?");

}  // namespace

void MainForm::FormCreate(std::uint32_t seed)
{
    g_.Rng.Seed(seed);
    PlaySoundEffect(g_, host_, sndStart);
    host_.SetAmbientInterval(AmbientTimer::Town, NextTownAmbienceInterval(g_.Rng));
    host_.SetAmbientInterval(AmbientTimer::Shop, NextShopAmbienceInterval(g_.Rng));
}

void MainForm::FormPaint(Canvas& canvas) const { PaintState(g_, canvas); }

void MainForm::PaintState(const TGameState& g, Canvas& canvas)
{
    // The window's own white ground, which the title screen shows around its
    // picture.
    canvas.SetBrushColor(kWhite);
    canvas.FillRect(0, 0, 800, 600);
    if (const auto* screen = HandlersOf(g.CurrentScreen))
        screen->Paint(g, canvas);
}

void MainForm::FormMouseDown(MouseButton button, int x, int y)
{
    if (button != MouseButton::Left)
        return;
    // The duel's clicks also report what they did to the player's match.
    if (g_.CurrentScreen == scDuel) {
        const TDuelClickReport report = ClickDuelScreen(g_, host_, x, y);
        if (report.Exchange)
            LogExchange(playerMatch_, *report.Exchange);
        // A retreat shows at once; an exchange when its repaint comes.
        if (report.Retreat) {
            LogRetreat(playerMatch_, *report.Retreat);
            record_.CatchUp(g_, playerMatch_, host_);
        }
        const auto& decision = report.Exchange ? report.Exchange->Decision : report.Retreat;
        if (decision)
            RecordPlayerMatch(history_, *decision, g_);
        return;
    }
    if (const auto* screen = HandlersOf(g_.CurrentScreen))
        screen->Click(g_, host_, x, y);
    record_.FollowTournament(g_, host_);
    FollowCareer();
    AfterAction();
}

bool MainForm::FormKeyDown(TKeyStroke key)
{
    const auto* screen = HandlersOf(g_.CurrentScreen);
    if (!screen)
        return false;
    // A button's key is a click at the centre of the button, so that the
    // click's sound, rules and report all follow.
    if (const TScreenButton* button = ButtonForKey(screen->Buttons(), g_, key)) {
        const TPoint at = KeyClickPoint(*button);
        FormMouseDown(MouseButton::Left, at.X, at.Y);
        return true;
    }
    if (g_.CurrentScreen != scDuel || g_.MatchDecided || key.Ctrl || key.Shift)
        return false;
    switch (key.Code) {
    case TKeyCode::Left:
    case TKeyCode::Right:
    case TKeyCode::Up:
    case TKeyCode::Down:
        MoveDuelFocus(g_, host_, key.Code);
        return true;
    case TKeyCode::Enter:
    case TKeyCode::Space:
        // The first press only shows the frame, so that no spell is cast
        // that the player has not seen marked.
        if (const std::optional<TPoint> at = FocusedSpellPoint(g_))
            FormMouseDown(MouseButton::Left, at->X, at->Y);
        else
            MoveDuelFocus(g_, host_, TKeyCode::None);
        return true;
    default:
        return false;
    }
}

void MainForm::FormMouseMove(int x, int y)
{
    const auto* screen = HandlersOf(g_.CurrentScreen);
    const int cursor = screen ? screen->Cursor(g_, x, y) : 0;
    // Also set when the window still shows a cursor from before a new game
    // or a load reset CursorState: the first movement corrects it, even off
    // every button.
    if (cursor == g_.CursorState && cursor == windowCursor_)
        return;
    host_.SetCursor(cursor);
    windowCursor_ = cursor;
    g_.CursorState = cursor;
}

std::optional<TStageTip> MainForm::TipAt(int x, int y) const
{
    const auto* screen = HandlersOf(g_.CurrentScreen);
    return screen ? screen->Tip(g_, host_, x, y) : std::nullopt;
}

std::string MainForm::FocusedSpellLine() const
{
    const std::optional<int> spell = FocusedSpell(g_);
    return spell ? SpellCastLine(g_, *spell, host_) : std::string();
}

bool MainForm::FormCloseQuery()
{
    if (ShowMessage(host_, kCloseQuestion, {}, MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes)
        return false;
    // Yes no longer loses what was played since the last save.
    AutosaveNow();
    host_.QuitHelp();
    return true;
}

void MainForm::New1Click()
{
    ::New1Click(g_, host_);
    record_.FollowTournament(g_, host_);
    FollowCareer();
    AfterAction();
}

void MainForm::Open1Click()
{
    ::Open1Click(g_, host_);
    record_.FollowTournament(g_, host_);
    FollowCareer();
    AfterAction();
}

void MainForm::Saveas1Click() { ::Saveas1Click(g_, host_, HistoryFile()); }
void MainForm::Save1Click() { ::Save1Click(g_, host_, HistoryFile()); }

void MainForm::FollowCareer()
{
    if (g_.CareerSerial != followedCareer_) {
        // A load names the file it came from; a new game has none yet.
        followedCareer_ = g_.CareerSerial;
        history_ = g_.SaveFileName.empty() ? StartHistory(g_) : ReadCareerHistory(g_.SaveFileName);
        // A career is known by the state its history began with, whatever
        // its files are called later.
        if (history_.Career.empty())
            history_.Career = SavegameDigest(WriteSavegame(g_));
        ++historyChanges_;
        return;
    }
    if (followedCareer_ != 0 && FollowTournamentClose(history_, g_)) {
        ++historyChanges_;
        ++tournamentsClosed_;
    }
}

TCareerHistory MainForm::ReadCareerHistory(const std::string& savegamePath)
{
    if (!historyCodec_.Decode)
        return RebuildHistory(g_, kNoteNoCompanion.source);
    const std::string path = CompanionPath(savegamePath);
    const TextFileRead file = host_.ReadTextFile(path);
    if (file.Outcome == ReadOutcome::Missing)
        return RebuildHistory(g_, kNoteNoCompanion.source);
    Translatable note = kNoteDamagedCompanion;
    if (file.Outcome == ReadOutcome::Read) {
        if (std::optional<TCareerHistory> history = historyCodec_.Decode(file.Text)) {
            if (HistoryBelongs(*history, savegamePath))
                return std::move(*history);
            note = kNoteForeignCompanion;
        }
    }
    // The refused file may hold more of the career than the savegame does:
    // it is moved aside before the next save could write over it.
    const std::optional<std::string> keptAs = host_.SetFileAside(path);
    keptHistoryPath_ = keptAs ? std::string() : path;
    host_.ShowMessage(RefusedHistoryMessage(note, keptAs, host_), host_.Text(TR_TEXT("Messages", "Career record")),
                      MsgButtons::Ok, MsgIcon::Information);
    return RebuildHistory(g_, note.source);
}

bool MainForm::HistoryBelongs(const TCareerHistory& history, const std::string& savegamePath) const
{
    if (!HistoryFits(history, g_))
        return false;
    // A history from before the files named their savegame is judged by what
    // it holds alone.
    if (history.Savegame.empty())
        return true;
    const TextFileRead savegame = host_.ReadTextFile(savegamePath);
    return savegame.Outcome == ReadOutcome::Read && SavegameDigest(savegame.Text) == history.Savegame;
}

TCompanionFile MainForm::HistoryFile()
{
    if (!historyCodec_.Encode || followedCareer_ == 0)
        return {};
    return [this](const std::string& savegamePath, std::string_view savegame) -> std::optional<TextFileWrite> {
        const std::string path = CompanionPath(savegamePath);
        if (path == keptHistoryPath_)
            return std::nullopt;
        return TextFileWrite{path, HistoryText(savegame)};
    };
}

std::string MainForm::HistoryText(std::string_view savegame)
{
    history_.Savegame = SavegameDigest(savegame);
    return historyCodec_.Encode(history_);
}

// Closing takes the path of the window's close box, question included.
void MainForm::Close1Click() { host_.RequestClose(); }
void MainForm::Highscore1Click() { ::Highscore1Click(g_, host_); }

// "&On" and "O&ff" both flip the switch, whichever of them is checked.
void MainForm::On1Click() { FlipSoundSwitch(); }
void MainForm::Off1Click() { FlipSoundSwitch(); }

void MainForm::FlipSoundSwitch()
{
    g_.SoundOn = !g_.SoundOn;
    host_.SetSoundMenuChecked(g_.SoundOn);
}

void MainForm::Contents1Click() { host_.OpenHelp(HelpBook::Game); }
void MainForm::Spellbook1Click() { host_.OpenHelp(HelpBook::Spellbook); }
void MainForm::About1Click() { host_.ShowAbout(); }

void MainForm::TimerFired(int id)
{
    // The repaint after a turn shows the exchange's outcome: the record
    // tells it now, never before.
    if (id == kRepaintTimer)
        record_.CatchUp(g_, playerMatch_, host_);
    EffectFrameTimer(g_, host_, id);
}
void MainForm::FiepTick() { fiepTimer(g_, host_); }
void MainForm::LadTick() { ladTimer(g_, host_); }
void MainForm::SoundNotice() { MciNotify(g_, host_); }
