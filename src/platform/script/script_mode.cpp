#include "platform/script/script_mode.h"

#include "core/game_state.h"
#include "persistence/savegame.h"
#include "platform/script/script_host.h"
#include "platform/script/record_file.h"
#include "platform/script/script_parser.h"
#include "platform/text_files.h"
#include "shell/main_form.h"

#include <QImage>
#include <QString>

#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <utility>

namespace {

std::optional<std::string> ReadScript(const std::string& path)
{
    if (path == "-") {
        std::ostringstream text;
        text << std::cin.rdbuf();
        return text.str();
    }
    TextFileRead file = ReadTextFileAt(path);
    if (file.Outcome != ReadOutcome::Read)
        return std::nullopt;
    return std::move(file.Text);
}

void RunMenu(MainForm& form, MenuItem item)
{
    switch (item) {
    case MenuItem::New: form.New1Click(); break;
    case MenuItem::Open: form.Open1Click(); break;
    case MenuItem::Save: form.Save1Click(); break;
    case MenuItem::SaveAs: form.Saveas1Click(); break;
    case MenuItem::Close: form.Close1Click(); break;
    case MenuItem::Highscore: form.Highscore1Click(); break;
    case MenuItem::SoundOn: form.On1Click(); break;
    case MenuItem::SoundOff: form.Off1Click(); break;
    case MenuItem::Contents: form.Contents1Click(); break;
    case MenuItem::Spellbook: form.Spellbook1Click(); break;
    case MenuItem::About: form.About1Click(); break;
    }
}

// The menu's keyboard shortcuts, as the window's menu has them: a key line
// with one of them runs the menu command.
struct MenuShortcut {
    TKeyStroke Key;
    MenuItem Item;
};

constexpr MenuShortcut kMenuShortcuts[] = {
    {{TKeyCode::N, true}, MenuItem::New},          {{TKeyCode::O, true}, MenuItem::Open},
    {{TKeyCode::S, true, true}, MenuItem::SaveAs}, {{TKeyCode::S, true}, MenuItem::Save},
    {{TKeyCode::Q, true}, MenuItem::Close},        {{TKeyCode::F1}, MenuItem::Contents},
};

// Runs the lines one after the other; a message for a dump that could not
// be written, else empty.
class ScriptRunner {
public:
    ScriptRunner(TGameState& g, ScriptHost& host, MainForm& form) : g_(g), host_(host), form_(form) {}

    std::string operator()(const ClickCommand& c)
    {
        form_.FormMouseDown(c.Right ? MouseButton::Right : MouseButton::Left, c.X, c.Y);
        return {};
    }
    std::string operator()(const MoveCommand& c)
    {
        form_.FormMouseMove(c.X, c.Y);
        return {};
    }
    std::string operator()(const KeyCommand& c)
    {
        for (const MenuShortcut& shortcut : kMenuShortcuts)
            if (shortcut.Key == c.Key) {
                RunMenu(form_, shortcut.Item);
                return {};
            }
        // Any other key goes to the game, which may do nothing with it (F11
        // and Escape's leaving full screen are the window's, and there is
        // no window here).
        form_.FormKeyDown(c.Key);
        return {};
    }
    std::string operator()(const MenuCommand& c)
    {
        RunMenu(form_, c.Item);
        return {};
    }
    std::string operator()(const AnswerCommand& c)
    {
        host_.QueueAnswer(c.Yes);
        return {};
    }
    std::string operator()(const NewGameCommand& c)
    {
        host_.QueueNewGame({c.Cancel, c.Hard, c.Name});
        return {};
    }
    std::string operator()(const FileCommand& c)
    {
        host_.QueueFile(c.Path);
        return {};
    }
    std::string operator()(const WaitCommand& c)
    {
        host_.Wait(c.Milliseconds);
        return {};
    }
    std::string operator()(const ScreenshotCommand& c)
    {
        if (!host_.Screen().save(QString::fromStdString(c.Path), "PNG"))
            return "cannot write the screenshot " + c.Path;
        return {};
    }
    std::string operator()(const StateCommand& c)
    {
        if (WriteTextFileAt(c.Path, WriteSavegame(g_)) != WriteResult::Written)
            return "cannot write the state " + c.Path;
        return {};
    }

private:
    TGameState& g_;
    ScriptHost& host_;
    MainForm& form_;
};

}  // namespace

int RunScriptMode(const std::string& scriptPath, std::uint32_t seed, std::ostream& log, std::ostream& errors,
                  const std::optional<std::string>& recordPath)
{
    const auto text = ReadScript(scriptPath);
    if (!text) {
        errors << "zandrel: cannot read the script " << scriptPath << "\n";
        return 2;
    }
    const ParsedScript script = ParseScript(*text);
    if (script.Error) {
        errors << "zandrel: " << scriptPath << ": line " << script.Error->LineNumber << ": " << script.Error->Message
               << '\n';
        return 2;
    }

    ScriptLog scriptLog(log);
    ScriptHost host(scriptLog);
    auto g = std::make_unique<TGameState>();
    MainForm form(*g, host);
    host.Attach(form);
    form.FormCreate(seed);
    host.Idle();

    // The records are written whichever way the script ends once it has run.
    const auto finish = [&](int status) {
        if (recordPath && WriteTextFileAt(*recordPath, RecordFileText(form)) != WriteResult::Written) {
            errors << "zandrel: cannot write the record " << *recordPath << '\n';
            return 1;
        }
        return status;
    };

    ScriptRunner runner(*g, host, form);
    for (const ScriptLine& line : script.Lines) {
        const std::string failure = std::visit(runner, line.Action);
        if (!failure.empty()) {
            errors << "zandrel: " << scriptPath << ": line " << line.LineNumber << ": " << failure << '\n';
            return finish(1);
        }
        if (host.Closed())
            return finish(0);
        host.Idle();
    }
    return finish(0);
}
