#include "support/fake_host.h"

#include <algorithm>

MsgAnswer FakeHost::ShowMessage(std::string_view text, std::string_view caption, MsgButtons buttons, MsgIcon icon)
{
    Messages.push_back({std::string(text), std::string(caption), buttons, icon});
    if (buttons == MsgButtons::Ok)
        return MsgAnswer::Ok;
    if (Answers.empty())
        return MsgAnswer::No;
    const MsgAnswer answer = Answers.front();
    Answers.pop_front();
    return answer;
}

void FakeHost::SetAmbientInterval(AmbientTimer timer, int milliseconds)
{
    AmbientIntervals[timer] = milliseconds;
}

std::uint32_t FakeHost::OpenWave(std::string_view fileName)
{
    Sounds.emplace_back(fileName);
    if (std::find(MissingSounds.begin(), MissingSounds.end(), fileName) != MissingSounds.end())
        return 0;
    return NextDevice++;
}

std::optional<NewGameChoice> FakeHost::RunNewGameDialog()
{
    if (NewGameAnswers.empty())
        return std::nullopt;
    auto answer = NewGameAnswers.front();
    NewGameAnswers.pop_front();
    return answer;
}

std::optional<std::string> FakeHost::AskOpenFileName()
{
    if (OpenAnswers.empty())
        return std::nullopt;
    auto answer = OpenAnswers.front();
    OpenAnswers.pop_front();
    return answer;
}

std::optional<std::string> FakeHost::AskSaveFileName()
{
    if (SaveAnswers.empty())
        return std::nullopt;
    auto answer = SaveAnswers.front();
    SaveAnswers.pop_front();
    return answer;
}

TextFileRead FakeHost::ReadTextFile(const std::string& path)
{
    if (std::find(Unreadable.begin(), Unreadable.end(), path) != Unreadable.end())
        return {ReadOutcome::Unreadable, {}};
    const auto it = Files.find(path);
    if (it == Files.end())
        return {ReadOutcome::Missing, {}};
    return {ReadOutcome::Read, it->second};
}

WriteResult FakeHost::WriteTextFile(const std::string& path, std::string_view contents)
{
    if (path.empty() || std::find(Unwritable.begin(), Unwritable.end(), path) != Unwritable.end())
        return WriteResult::CannotOpen;
    if (std::find(FailingWrites.begin(), FailingWrites.end(), path) != FailingWrites.end())
        return WriteResult::WriteFailed;
    Files[path] = std::string(contents);
    return WriteResult::Written;
}

std::vector<std::string> FakeHost::MessageTexts() const
{
    std::vector<std::string> texts;
    for (const auto& m : Messages)
        texts.push_back(m.Text);
    return texts;
}
