/*
 * Stands in for the game's host with nothing on screen or speaker. Ok-only messages answer Ok, and
 * other questions take the front of Answers. Timers are a list of pending ids that the fuzz input
 * drains with TakeTimers. Only the device last passed to PlayWave counts as playing, and its end
 * posts a notice collected by TakeNotices. Text files are entries of the Files map.
 */
#include "fuzz_host.h"

#include <algorithm>
#include <utility>

MsgAnswer FuzzHost::ShowMessage(std::string_view, std::string_view, MsgButtons buttons, MsgIcon)
{
    // A message with only an Ok button asks nothing, so it leaves the queued answers for real
    // questions.
    if (buttons == MsgButtons::Ok)
        return MsgAnswer::Ok;
    if (Answers.empty())
        return MsgAnswer::No;
    const MsgAnswer answer = Answers.front();
    Answers.pop_front();
    return answer;
}

void FuzzHost::StartTimer(int id, int)
{
    KillTimer(id);  // starting a pending timer again restarts it
    timers_.push_back(id);
}

void FuzzHost::KillTimer(int id) { timers_.erase(std::remove(timers_.begin(), timers_.end(), id), timers_.end()); }

void FuzzHost::StopWave(std::uint32_t device)
{
    // A sound cut off still sends its notice, as the audio device does.
    if (device != 0 && device == playing_)
        EndSound();
}

void FuzzHost::CloseWave(std::uint32_t device)
{
    // Closing a device forgets it without posting a notice, unlike StopWave.
    if (device == playing_)
        playing_ = 0;
}

std::vector<int> FuzzHost::TakeTimers() { return std::exchange(timers_, {}); }

void FuzzHost::EndSound()
{
    // With nothing playing there is no notice, so a repeated EndSound posts only one.
    if (playing_ == 0)
        return;
    playing_ = 0;
    ++notices_;
}

int FuzzHost::TakeNotices() { return std::exchange(notices_, 0); }

TextFileRead FuzzHost::ReadTextFile(const std::string& path)
{
    const auto file = Files.find(path);
    if (file == Files.end())
        return {ReadOutcome::Missing, {}};
    return {ReadOutcome::Read, file->second};
}

WriteResult FuzzHost::WriteTextFiles(std::span<const TextFileWrite> files)
{
    // Every path is checked before any is stored, so a refused batch leaves Files untouched.
    for (const TextFileWrite& file : files)
        if (file.Path.empty())
            return WriteResult::CannotOpen;
    for (const TextFileWrite& file : files)
        Files[file.Path] = file.Text;
    return WriteResult::Written;
}

WriteResult FuzzHost::WriteTextFile(const std::string& path, std::string_view contents)
{
    if (path.empty())
        return WriteResult::CannotOpen;
    Files[path] = std::string(contents);
    return WriteResult::Written;
}
