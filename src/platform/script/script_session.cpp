#include "platform/script/script_session.h"

#include "persistence/savegame.h"
#include "platform/career_history_json.h"
#include "platform/text_files.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <variant>

namespace {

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
        // A shortcut of the game's menu runs its command; any other key goes
        // to the game, which may do nothing with it (the window's own
        // shortcuts, such as F11, and Escape's leaving full screen are the
        // window's, and there is no window here).
        const TMenuItem* item = MenuItemWithShortcut(c.Key);
        if (!item || !RunMenuItem(form_, *item))
            form_.FormKeyDown(c.Key);
        return {};
    }
    std::string operator()(const MenuCommand& c)
    {
        RunMenuItem(form_, *MenuItemFor(c.Command));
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
