#include "platform/script/script_session.h"

#include "persistence/savegame.h"
#include "platform/career_history_json.h"
#include "platform/text_files.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <variant>

namespace {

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

// Runs one line; a message for a dump that could not be written, else empty.
class LineRunner {
public:
    LineRunner(TGameState& g, ScriptHost& host, MainForm& form) : g_(g), host_(host), form_(form) {}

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

ScriptSession::ScriptSession(std::uint32_t seed, std::ostream& log, const std::optional<std::string>& autosaveFolder)
    : log_(log), host_(log_), g_(std::make_unique<TGameState>()), form_(*g_, host_)
{
    form_.UseCareerHistoryFiles(kCareerHistoryJson);
    if (autosaveFolder) {
        // Made as the window makes its own; one that cannot be made fails
        // each autosave, which the game tells once.
        QDir().mkpath(QString::fromStdString(*autosaveFolder));
        form_.UseAutosaveFolder(*autosaveFolder);
    }
    host_.Attach(form_);
    form_.FormCreate(seed);
    host_.Idle();
}

std::string ScriptSession::Run(const ScriptAction& action)
{
    LineRunner runner(*g_, host_, form_);
    std::string failure = std::visit(runner, action);
    if (failure.empty() && !host_.Closed())
        host_.Idle();
    return failure;
}
