// Game > Open recent: only the savegames the game wrote or read whole enter
// the list, never what it writes beside them or the settings file, and the
// list shows only the files still there. The window's list and files, the
// game's own load and save, no window.

#include "persistence/settings_file.h"
#include "platform/career_history_json.h"
#include "platform/qt/recent_savegames.h"
#include "platform/text_files.h"
#include "shell/main_form.h"
#include "support/fake_host.h"
#include "support/script_runner.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Files on disk, as the window has them, and the window's list.
class DiskHost : public FakeHost {
public:
    // The settings file lives in the test's own folder, beside the savegames.
    explicit DiskHost(const TempDir& dir) : settings_(dir / "zandrel.ini") {}
    // Reading, writing and setting aside go to the real file functions, so the form's saves land
    // on disk in the test folder.
    TextFileRead ReadTextFile(const std::string& path) override { return ReadTextFileAt(path); }
    WriteResult WriteTextFile(const std::string& path, std::string_view contents) override
    {
        return WriteTextFileAt(path, contents);
    }
    WriteResult WriteTextFiles(std::span<const TextFileWrite> files) override { return WriteTextFilesAt(files); }
    std::optional<std::string> SetFileAside(const std::string& path) override { return SetFileAsideAt(path); }
    std::string SettingsFilePath() override { return settings_; }
    // The form reports each savegame it used through this hook, and only what passes through here
    // can enter the list.
    void SavegameUsed(const std::string& path) override { Recent.Use(path); }

    // The list reads and writes its entries through this same host.
    RecentSavegames Recent{*this};

private:
    std::string settings_;
};

// Damage overwrites a savegame with text that cannot be read, Remove deletes the savegame, and
// RemoveHistory deletes only the history file written beside it.
enum class Step { SaveAs, Save, Open, Damage, Remove, RemoveHistory };

struct RecentCase {
    const char* What;
    std::vector<std::pair<Step, const char*>> Steps;
    std::vector<const char*> Shown;  // the latest first
};

TEST(RecentSavegames, OnlyTheSavegamesTheGameUsedAndStillThere)
{
    const RecentCase cases[] = {
        {"save as", {{Step::SaveAs, "a"}}, {"a"}},
        {"save after save as", {{Step::SaveAs, "a"}, {Step::Save, "a"}}, {"a"}},
        {"save as another", {{Step::SaveAs, "a"}, {Step::SaveAs, "b"}}, {"b", "a"}},
        {"open with its history", {{Step::SaveAs, "a"}, {Step::SaveAs, "b"}, {Step::Open, "a"}}, {"a", "b"}},
        {"open without its history",
         {{Step::SaveAs, "a"}, {Step::SaveAs, "b"}, {Step::RemoveHistory, "a"}, {Step::Open, "a"}},
         {"a", "b"}},
        {"a damaged file", {{Step::SaveAs, "a"}, {Step::Damage, "c"}, {Step::Open, "c"}}, {"a"}},
        // Still listed where it was: the failed open does not make it the latest.
        {"a damaged file used before",
         {{Step::SaveAs, "a"}, {Step::SaveAs, "b"}, {Step::Damage, "a"}, {Step::Open, "a"}},
         {"b", "a"}},
        {"a file removed since", {{Step::SaveAs, "a"}, {Step::SaveAs, "b"}, {Step::Remove, "a"}}, {"b"}},
    };
    // Every case gets a fresh folder, host and form, so no list carries over between cases.
    for (const RecentCase& c : cases) {
        SCOPED_TRACE(c.What);
        const TempDir dir;
        const auto savegame = [&](const char* name) { return dir / (std::string(name) + ".sav"); };
        DiskHost host(dir);
        auto g = std::make_unique<TGameState>();
        MainForm form(*g, host);
        // With history files in use, every save also writes a ".history" file, which the list must
        // never take in.
        form.UseCareerHistoryFiles(kCareerHistoryJson);
        form.FormCreate(5);
        host.NewGameAnswers.push_back(NewGameChoice{"Ann Example", false});
        // The queued answer lets the new-game dialog finish without a person, so there is a game
        // to save.
        form.New1Click();

        for (const auto& [step, name] : c.Steps) {
            switch (step) {
            case Step::SaveAs:
                // The save dialog takes its answer from this queue, and the history file must
                // exist beside the savegame afterwards.
                host.SaveAnswers.push_back(savegame(name));
                form.Saveas1Click();
                ASSERT_TRUE(std::filesystem::exists(dir / (std::string(name) + ".history")));
                break;
            case Step::Save: form.Save1Click(); break;
            case Step::Open:
                host.OpenAnswers.push_back(savegame(name));
                form.Open1Click();
                break;
            // This line replaces any savegame of that name, or creates a file where there was
            // none.
            case Step::Damage: std::ofstream(savegame(name)) << "not a savegame\r\n"; break;
            case Step::Remove: std::filesystem::remove(savegame(name)); break;
            case Step::RemoveHistory: std::filesystem::remove(dir / (std::string(name) + ".history")); break;
            }
        }

        std::vector<std::string> expected, shown;
        for (const char* name : c.Shown)
            expected.push_back(QFileInfo(QString::fromStdString(savegame(name))).absoluteFilePath().toStdString());
        for (const QString& path : host.Recent.Shown())
            shown.push_back(path.toStdString());
        EXPECT_EQ(shown, expected);
        // Nothing but savegames is ever stored, gone or not.
        for (const QString& stored : ReadRecentSavegames(ReadSettingsFile(host)))
            EXPECT_TRUE(stored.endsWith(QStringLiteral(".sav"))) << stored.toStdString();

        // The first item opens.
        ASSERT_FALSE(host.Recent.Shown().isEmpty());
        // Only messages from this open are checked; any open in the case may have left some.
        host.Messages.clear();
        host.OpenAnswers.push_back(host.Recent.Shown().first().toStdString());
        form.Open1Click();
        EXPECT_TRUE(host.Messages.empty()) << host.Messages.front().Text;
        // A successful open also makes the game's file name the opened path.
        EXPECT_EQ(g->SaveFileName, host.Recent.Shown().first().toStdString());
    }
}

// Eight writes of seven distinct paths: "/b.sav" moves to its later place, and of the order g, f,
// e, d, b, c, a only the latest five are kept.
TEST(RecentSavegames, TheFiveLatestEachOnceTheLatestFirst)
{
    TSettingsFile file;
    for (const char* path : {"/a.sav", "/b.sav", "/c.sav", "/b.sav", "/d.sav", "/e.sav", "/f.sav", "/g.sav"})
        WriteRecentSavegame(file, QString::fromLatin1(path));
    EXPECT_EQ(ReadRecentSavegames(file), (QStringList{"/g.sav", "/f.sav", "/e.sav", "/d.sav", "/b.sav"}));

    // Odd names are kept as they are; empty entries are no savegames.
    TSettingsFile odd("[Savegames]\nRecent1=\nRecent2=/x/a = b; c.sav\nRecent3=/y/ü.sav\n");
    // The empty Recent1 is skipped, and "=" and ";" inside a value stay part of the path.
    EXPECT_EQ(ReadRecentSavegames(odd), (QStringList{"/x/a = b; c.sav", QStringLiteral("/y/ü.sav")}));
    // Writing a path already listed moves it to the front without adding a second entry, and the
    // result survives a round trip through the file's text.
    WriteRecentSavegame(odd, QStringLiteral("/y/ü.sav"));
    EXPECT_EQ(ReadRecentSavegames(TSettingsFile(odd.Text())),
              (QStringList{QStringLiteral("/y/ü.sav"), "/x/a = b; c.sav"}));
}

TEST(RecentSavegames, TheDialogsStartInTheFolderOfTheLastOne)
{
    const TempDir home;
    const QString careers = QString::fromStdString(home / "data/zandrel/careers");
    const QString elsewhere = QString::fromStdString(home / "elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));

    // With no savegame used yet, the careers folder is the answer and is created on the spot.
    EXPECT_EQ(SavegameFolder({}, careers), careers) << "the first time";
    EXPECT_TRUE(QDir(careers).exists()) << "made when first needed";
    EXPECT_EQ(SavegameFolder({elsewhere + "/ann.sav", careers + "/bo.sav"}, careers), elsewhere);
    // When the latest savegame's folder is gone, the answer is the careers folder, even though the
    // next entry's folder exists.
    EXPECT_EQ(SavegameFolder({elsewhere + "/gone/ann.sav", elsewhere + "/bo.sav"}, careers), careers)
        << "a folder that is gone";
}

// The career the title's Continue opens leads the list, as a career, before
// the files; "(none)" only when there is neither.
TEST(RecentSavegames, TheCareerToContinueComesFirst)
{
    // QApplication keeps using argc and argv for its whole life, so they are static.
    static int argc = 1;
    static char name[] = "recent_savegames_test";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
    const TempDir dir;
    DiskHost host(dir);
    // Separators show as "--", so the expected lists can be written as text.
    const auto texts = [](const QMenu& menu) {
        QStringList shown;
        for (const QAction* action : menu.actions())
            shown.append(action->isSeparator() ? QStringLiteral("--") : action->text());
        return shown;
    };
    bool continued = false;
    const RecentSavegames::Continuation continuation{QStringLiteral("Continue: Bea & Co, year 2"),
                                                     [&] { continued = true; }};
    QMenu menu;
    host.Recent.FillMenu(menu, [](const QString&) {});
    EXPECT_EQ(texts(menu), QStringList{QStringLiteral("(none)")});
    host.Recent.FillMenu(menu, [](const QString&) {}, continuation);
    // The continuation takes the number 0 with its "&" doubled, so it shows as one ampersand, and
    // a separator divides it from the files.
    EXPECT_EQ(texts(menu), (QStringList{QStringLiteral("&0 Continue: Bea && Co, year 2"), QStringLiteral("--")}));

    std::ofstream(dir / "a.sav") << "a savegame";
    host.Recent.Use(dir / "a.sav");
    host.Recent.FillMenu(menu, [](const QString&) {}, continuation);
    const QStringList shown = texts(menu);
    // Three entries: the continuation, the separator and the one savegame, which starts the
    // numbering at 1.
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0], QStringLiteral("&0 Continue: Bea && Co, year 2"));
    EXPECT_TRUE(shown[2].startsWith(QStringLiteral("&1 "))) << shown[2].toStdString();
    // Triggering the first entry calls the continuation's callback rather than opening a file.
    menu.actions().first()->trigger();
    EXPECT_TRUE(continued);
}

}  // namespace
