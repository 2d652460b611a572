/*
 * Implements the fake host. Calls are logged in public lists, and questions and dialogs are
 * answered from queues. Files live in an in-memory map. Timers and sound ends stay pending until
 * the test takes them. playing_ links PlayWave, StopWave, CloseWave and EndSound, so only the
 * device last played can post an end notice.
 */
#include "support/fake_host.h"

#include <algorithm>
#include <utility>

namespace {

bool Holds(const std::vector<std::string>& paths, std::string_view path)
{
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

}  // namespace

MsgAnswer FakeHost::ShowMessage(std::string_view text, std::string_view caption, MsgButtons buttons, MsgIcon icon)
{
    Messages.push_back({std::string(text), std::string(caption), buttons, icon});
    // Ok-only boxes answer Ok without taking from the queue; when the queue is empty, the answer
    // is No.
    if (buttons == MsgButtons::Ok)
        return MsgAnswer::Ok;
    if (Answers.empty())
        return MsgAnswer::No;
    const MsgAnswer answer = Answers.front();
    Answers.pop_front();
    return answer;
}

void FakeHost::StartTimer(int id, int milliseconds)
{
    TimersStarted.push_back({id, milliseconds});
    // Starting a pending timer again restarts it.
    std::erase(pendingTimers_, id);
    // Adding the id again at the back keeps each id only once: starting 1, then 2, then 1 again
    // leaves 2, 1.
    pendingTimers_.push_back(id);
}

void FakeHost::KillTimer(int id)
{
    TimersKilled.push_back(id);
    std::erase(pendingTimers_, id);
}

void FakeHost::SetAmbientInterval(AmbientTimer timer, int milliseconds) { AmbientIntervals[timer] = milliseconds; }

std::uint32_t FakeHost::OpenWave(std::string_view fileName)
{
    Sounds.emplace_back(fileName);
    // Failed opens are recorded too and return device 0; the others get 1, 2, 3 and so on from
    // NextDevice.
    if (Holds(MissingSounds, fileName))
        return 0;
    return NextDevice++;
}

void FakeHost::PlayWave(std::uint32_t device)
{
    if (device == 0)
        return;
    Played.push_back(device);
    playing_ = device;
}

void FakeHost::StopWave(std::uint32_t device)
{
    Stopped.push_back(device);
    // A sound cut off still sends its notice, as the audio device does.
    if (device != 0 && device == playing_)
        EndSound();
}

void FakeHost::CloseWave(std::uint32_t device)
{
    Closed.push_back(device);
    // Closing the playing device silences it without posting a notice.
    if (device == playing_)
        playing_ = 0;
}

std::vector<int> FakeHost::TakeTimers() { return std::exchange(pendingTimers_, {}); }

void FakeHost::EndSound()
{
    // With nothing playing, no notice is counted, so a second EndSound adds nothing.
    if (playing_ == 0)
        return;
    playing_ = 0;
    ++notices_;
}

int FakeHost::TakeNotices() { return std::exchange(notices_, 0); }

void FakeHost::ForgetRecords()
{
    // Counters and last values, such as Repaints and Caption, are kept.
    Messages.clear();
    TimersStarted.clear();
    TimersKilled.clear();
    Sounds.clear();
    Played.clear();
    Stopped.clear();
    Closed.clear();
    HighscoreShown.clear();
    HelpOpened.clear();
    SavegamesUsed.clear();
    Window.Texts.clear();
    Window.Bitmaps.clear();
}

TextFileRead FakeHost::ReadTextFile(const std::string& path)
{
    // Unreadable is checked first, so a listed path reads as Unreadable even when it is absent
    // from Files.
    if (Holds(Unreadable, path))
        return {ReadOutcome::Unreadable, {}};
    const auto it = Files.find(path);
    if (it == Files.end())
        return {ReadOutcome::Missing, {}};
    return {ReadOutcome::Read, it->second};
}

WriteResult FakeHost::WriteTextFile(const std::string& path, std::string_view contents)
{
    if (path.empty() || Holds(Unwritable, path))
        return WriteResult::CannotOpen;
    if (Holds(FailingWrites, path))
        return WriteResult::WriteFailed;
    Files[path] = std::string(contents);
    return WriteResult::Written;
}

WriteResult FakeHost::WriteTextFiles(std::span<const TextFileWrite> files)
{
    // All or nothing, as the real hosts: every path is tried first, the
    // last (the one the others belong to) before the rest.
    for (std::size_t k = 0; k < files.size(); ++k) {
        // k = 0 picks the last file, then the rest follow in order: with three files the order is
        // 2, 0, 1. A failure on the first check gives CannotOpen; failures after it give
        // WriteFailed.
        const std::string& path = files[(files.size() - 1 + k) % files.size()].Path;
        if (path.empty() || std::find(Unwritable.begin(), Unwritable.end(), path) != Unwritable.end())
            return k == 0 ? WriteResult::CannotOpen : WriteResult::WriteFailed;
        if (std::find(FailingWrites.begin(), FailingWrites.end(), path) != FailingWrites.end())
            return WriteResult::WriteFailed;
    }
    // Reached only when every path has passed; an empty span writes nothing and returns Written.
    for (const TextFileWrite& file : files)
        Files[file.Path] = file.Text;
    return WriteResult::Written;
}

std::optional<std::string> FakeHost::SetFileAside(const std::string& path)
{
    const auto it = Files.find(path);
    if (it == Files.end())
        return std::nullopt;
    std::string aside = path + ".refused-1";
    // Takes the first free suffix: when name.refused-1 is present, the file goes to
    // name.refused-2.
    for (int n = 2; Files.count(aside) != 0; ++n)
        aside = path + ".refused-" + std::to_string(n);
    Files[aside] = std::move(it->second);
    Files.erase(path);
    return aside;
}

std::vector<std::string> FakeHost::MessageTexts() const
{
    std::vector<std::string> texts;
    for (const auto& m : Messages)
        texts.push_back(m.Text);
    return texts;
}
