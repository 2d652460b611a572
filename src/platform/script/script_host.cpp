/*
 * Stands in for the window host when a script drives the game. Wait advances a virtual clock and
 * hands each timer, ambient tick or sound end that falls due to the attached form, running Idle
 * after each one as the window's event loop would. Idle delivers the sound notices counted so far.
 * If a repaint was asked for, it also copies the game state. That copy is painted into the
 * offscreen image only when Screen or WindowCanvas needs the picture. Dialogs take their answers
 * from per-kind queues, and what a person would see is written to the log line by line.
 */
#include "platform/script/script_host.h"

#include "core/game_state.h"
#include "platform/data_paths.h"
#include "platform/text_files.h"
#include "platform/wave_file.h"
#include "shell/main_form.h"

#include <cstdio>
#include <string>

namespace {

// The icon's word for the log line; a value not listed here gives an empty string.
const char* IconName(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Warning: return "warning";
    case MsgIcon::Information: return "information";
    case MsgIcon::Exclamation: return "exclamation";
    case MsgIcon::Question: return "question";
    }
    return "";
}

// Each key pairs a kind with an id, so a timer id and a sound device with the same number stay
// separate entries on the clock.
ClockKey TimerKey(int id) { return {ClockEntryKind::Timer, id}; }
ClockKey AmbientKey(AmbientTimer timer) { return {ClockEntryKind::Ambient, static_cast<std::int64_t>(timer)}; }
ClockKey SoundKey(std::uint32_t device) { return {ClockEntryKind::SoundEnd, device}; }

}  // namespace

// image_ is declared before canvas_, so it exists when the canvas is built over it.
ScriptHost::ScriptHost(ScriptLog& log)
    : log_(log), dataDirectory_(DataDirectory()), image_(800, 600, QImage::Format_RGB32), canvas_(image_)
{
    image_.fill(Qt::white);
}

ScriptHost::~ScriptHost() = default;

// Example: Wait(100) with a timer due at 40 fires the timer, runs Idle, then moves the clock to
// 100, so the next Wait counts from there. Once the form has closed, it returns without that final
// move.
void ScriptHost::Wait(std::int64_t ms)
{
    const std::int64_t end = clock_.Now() + ms;
    while (const auto key = clock_.TakeNextDue(end)) {
        switch (key->Kind) {
        case ClockEntryKind::Timer:
            form_->TimerFired(static_cast<int>(key->Id));
            break;
        case ClockEntryKind::Ambient: {
            const auto timer = static_cast<AmbientTimer>(key->Id);
            // The ambient timers repeat until their handler sets a new interval.
            clock_.Set(*key, ambientIntervals_[timer]);
            if (timer == AmbientTimer::Town)
                form_->FiepTick();
            else
                form_->LadTick();
            break;
        }
        case ClockEntryKind::SoundEnd: {
            const auto sound = sounds_.find(static_cast<std::uint32_t>(key->Id));
            // A sound stopped or replayed meanwhile has changed its arming, so each play sends at
            // most one end notice.
            if (sound != sounds_.end() && sound->second.NoticeArmed) {
                sound->second.NoticeArmed = false;
                PostSoundNotice();
            }
            break;
        }
        }
        // Runs after every entry, as the window goes idle between events; a handler that closed
        // the form ends the wait here.
        Idle();
        if (closed_)
            return;
    }
    clock_.MoveTo(end);
}

void ScriptHost::Idle()
{
    // Notices are only counted when posted, so each one reaches the form once, after the handler
    // that posted it.
    while (postedNotices_ > 0) {
        --postedNotices_;
        form_->SoundNotice();
    }
    if (repaintPending_) {
        repaintPending_ = false;
        // The copy fixes what the paint shows at idle time; changes made later, before the picture
        // is needed, are not in it.
        paintState_ = std::make_unique<TGameState>(form_->State());
    }
}

void ScriptHost::PaintPending()
{
    // Runs Idle first, so a repaint asked for just now is copied before painting.
    Idle();
    if (paintState_) {
        MainForm::PaintState(*paintState_, canvas_);
        paintState_.reset();
    }
}

const QImage& ScriptHost::Screen()
{
    PaintPending();
    return image_;
}

MsgAnswer ScriptHost::ShowMessage(std::string_view text, std::string_view caption, MsgButtons buttons, MsgIcon icon)
{
    // A modal box lets the window's waiting messages through while it is open.
    Idle();
    // OK-only boxes need no answer. A question takes the next queued answer, or No when the queue
    // is empty.
    if (buttons == MsgButtons::Ok) {
        log_.Line("message", {IconName(icon), caption, text});
        return MsgAnswer::Ok;
    }
    MsgAnswer answer = MsgAnswer::No;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    log_.Line("question", {text, answer == MsgAnswer::Yes ? "yes" : "no"});
    return answer;
}

void ScriptHost::SetCaption(std::string_view caption)
{
    // Only changes are logged; the first title to log is any caption other than the header's
    // initial one.
    if (caption == caption_)
        return;
    caption_ = caption;
    log_.Line("title", {caption_});
}

void ScriptHost::SetCursor(int cursorIndex)
{
    // Logged when the pointer's look changes, as a person would see it.
    if (cursorIndex == cursor_)
        return;
    cursor_ = cursorIndex;
    log_.Line("cursor", {std::to_string(cursorIndex)});
}

void ScriptHost::RequestClose()
{
    // Like the window's close box: the closing question decides at once.
    if (form_->FormCloseQuery())
        closed_ = true;
}

Canvas& ScriptHost::WindowCanvas()
{
    // Drawing outside a paint goes over what the window shows now.
    PaintPending();
    return canvas_;
}

void ScriptHost::StartTimer(int id, int milliseconds) { clock_.Set(TimerKey(id), milliseconds); }

void ScriptHost::KillTimer(int id) { clock_.Cancel(TimerKey(id)); }

void ScriptHost::SetAmbientInterval(AmbientTimer timer, int milliseconds)
{
    ambientIntervals_[timer] = milliseconds;
    // An interval of 0 stops the timer, as it does for the window's timers.
    if (milliseconds > 0)
        clock_.Set(AmbientKey(timer), milliseconds);
    else
        clock_.Cancel(AmbientKey(timer));
}

std::uint32_t ScriptHost::OpenWave(std::string_view fileName)
{
    log_.Line("sound", {fileName});
    const QString path =
        SoundFilePath(QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size())), dataDirectory_);
    // A sound lasts as long as its wave file says; one that cannot be opened
    // plays nothing.
    const auto duration = path.isEmpty() ? std::nullopt : WaveDurationMs(path);
    if (!duration)
        return 0;
    // Devices are numbered from 1, so 0 is left to mean a sound that could not be opened.
    const std::uint32_t device = nextDevice_++;
    sounds_[device] = Sound{*duration, false};
    return device;
}

void ScriptHost::PlayWave(std::uint32_t device)
{
    const auto sound = sounds_.find(device);
    if (sound == sounds_.end())
        return;
    // Playing again re-arms the notice and restarts the end at the full duration.
    sound->second.NoticeArmed = true;
    clock_.Set(SoundKey(device), sound->second.DurationMs);
}

void ScriptHost::StopWave(std::uint32_t device)
{
    const auto sound = sounds_.find(device);
    // A sound that already ended, or was never played, posts nothing.
    if (sound == sounds_.end() || !sound->second.NoticeArmed)
        return;
    // A sound cut off still sends its notice, after the handler that stopped it.
    sound->second.NoticeArmed = false;
    clock_.Cancel(SoundKey(device));
    PostSoundNotice();
}

void ScriptHost::CloseWave(std::uint32_t device)
{
    // Closing drops a pending end silently: no notice is posted.
    clock_.Cancel(SoundKey(device));
    sounds_.erase(device);
}

std::optional<NewGameChoice> ScriptHost::RunNewGameDialog()
{
    Idle();
    // An empty queue counts as Cancel.
    if (newGames_.empty() || newGames_.front().Cancel) {
        if (!newGames_.empty())
            newGames_.pop_front();
        log_.Line("newgame", {"cancel"});
        return std::nullopt;
    }
    NewGameAnswer answer = std::move(newGames_.front());
    newGames_.pop_front();
    // Without a name, the one typed at an earlier opening is used again.
    if (answer.Name)
        nameField_ = *answer.Name;
    log_.Line("newgame", {"ok"});
    return NewGameChoice{nameField_, answer.Hard};
}

std::optional<std::string> ScriptHost::TakeFileAnswer(std::string_view dialog)
{
    Idle();
    std::optional<std::string> path;
    if (!files_.empty()) {
        path = std::move(files_.front());
        files_.pop_front();
    }
    // With no queued path, the dialog logs and returns a cancel.
    log_.Line(dialog, {path ? std::string_view(*path) : std::string_view("cancel")});
    return path;
}

std::optional<std::string> ScriptHost::AskOpenFileName() { return TakeFileAnswer("open"); }
std::optional<std::string> ScriptHost::AskSaveFileName() { return TakeFileAnswer("save"); }

void ScriptHost::ShowHighscoreDialog(const HighscoreTexts& texts)
{
    Idle();
    // The texts hold three columns of five. Row r takes entries r, r+5 and r+10, so row 0 logs
    // texts[0], texts[5] and texts[10].
    for (int row = 0; row < 5; ++row)
        log_.Line("highscore", {texts[row], texts[row + 5], texts[row + 10]});
}

void ScriptHost::ShowAbout() { log_.Line("about"); }

void ScriptHost::OpenHelp(HelpBook book) { log_.Line("help", {book == HelpBook::Game ? "game" : "spellbook"}); }

void ScriptHost::QuitHelp() { log_.Line("help", {"quit"}); }

TextFileRead ScriptHost::ReadTextFile(const std::string& path) { return ReadTextFileAt(path); }

WriteResult ScriptHost::WriteTextFiles(std::span<const TextFileWrite> files) { return WriteTextFilesAt(files); }

std::optional<std::string> ScriptHost::SetFileAside(const std::string& path) { return SetFileAsideAt(path); }
// std::remove returns 0 on success.
bool ScriptHost::RemoveFile(const std::string& path) { return std::remove(path.c_str()) == 0; }
void ScriptHost::ShowNotice(std::string_view text) { log_.Line("notice", {text}); }

WriteResult ScriptHost::WriteTextFile(const std::string& path, std::string_view contents)
{
    return WriteTextFileAt(path, contents);
}

std::string ScriptHost::SettingsFilePath() { return SettingsFilePathForUser().toStdString(); }
