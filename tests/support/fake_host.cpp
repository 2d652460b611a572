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

WriteResult FakeHost::WriteTextFiles(std::span<const TextFileWrite> files)
{
    // All or nothing, as the real hosts: every path is tried first, the
    // last (the one the others belong to) before the rest.
    for (std::size_t k = 0; k < files.size(); ++k) {
        const std::string& path = files[(files.size() - 1 + k) % files.size()].Path;
        if (path.empty() || std::find(Unwritable.begin(), Unwritable.end(), path) != Unwritable.end())
            return k == 0 ? WriteResult::CannotOpen : WriteResult::WriteFailed;
        if (std::find(FailingWrites.begin(), FailingWrites.end(), path) != FailingWrites.end())
            return WriteResult::WriteFailed;
    }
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
