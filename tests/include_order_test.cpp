// The floors of the source tree: every #include "..." under src/ points to
// the file's own folder or to a floor below it, never up and never sideways
// to a neighbour on the same floor. The game below the platform includes no
// Qt header.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each folder of src/ and its floor, lowest first. Folders on one floor are
// neighbours that know nothing of each other. The files directly in
// platform/ are what both hosts share; main.cpp (folder "") stands on top.
struct TFloor {
    std::string_view Folder;
    int Level;
};

constexpr TFloor kFloors[] = {
    {"core", 0},  {"world", 1},    {"duel", 2},        {"persistence", 2},     {"season", 3},
    {"shell", 4}, {"platform", 5}, {"platform/qt", 6}, {"platform/script", 6}, {"", 7},
};

constexpr int kLowestPlatformLevel = 5;

std::optional<int> LevelOf(std::string_view folder)
{
    for (const TFloor& floor : kFloors)
        if (floor.Folder == folder)
            return floor.Level;
    return std::nullopt;
}

std::string FolderOf(std::string_view path)
{
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

// Why a file in includerFolder may not include includedPath (a path below
// src/); empty when it may.
std::string OrderFault(const std::string& includerFolder, const std::string& includedPath)
{
    const std::string includedFolder = FolderOf(includedPath);
    const std::optional<int> from = LevelOf(includerFolder);
    const std::optional<int> to = LevelOf(includedFolder);
    if (!from)
        return "folder '" + includerFolder + "' stands on no floor";
    if (!to)
        return "folder '" + includedFolder + "' stands on no floor";
    if (includedFolder == includerFolder || *to < *from)
        return {};
    if (*to == *from)
        return "'" + includedFolder + "' is a neighbour on the same floor";
    return "'" + includedFolder + "' stands above '" + includerFolder + "'";
}

TEST(IncludeOrder, TheRuleAllowsDownwardAndOwnFolderOnly)
{
    const struct {
        const char* Folder;
        const char* Include;
        bool Allowed;
    } cases[] = {
        {"core", "core/canvas.h", true},
        {"core", "world/roster.h", false},
        {"world", "core/sound.h", true},
        {"world", "season/tournament.h", false},
        {"duel", "persistence/savegame.h", false},
        {"persistence", "duel/exchange.h", false},
        {"season", "duel/auto_match.h", true},
        {"season", "shell/main_form.h", false},
        {"shell", "season/calendar_advance.h", true},
        {"shell", "platform/text_files.h", false},
        {"platform", "shell/main_form.h", true},
        {"platform", "platform/qt/main_window.h", false},
        {"platform/qt", "platform/image_canvas.h", true},
        {"platform/qt", "platform/script/script_host.h", false},
        {"platform/script", "platform/qt/dialogs.h", false},
        {"platform/script", "core/host.h", true},
        {"", "platform/qt/main_window.h", true},
        {"world", "ui/new_folder.h", false},
        {"tools", "core/canvas.h", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OrderFault(c.Folder, c.Include).empty(), c.Allowed) << c.Folder << " -> " << c.Include;
}

struct TInclude {
    std::string File;  // below src/
    std::string Target;
    bool Quoted;  // "..." rather than <...>
};

std::vector<TInclude> IncludesUnder(const fs::path& root)
{
    static const std::regex kInclude(R"(^\s*#\s*include\s*(["<])([^">]+)[">])");
    std::vector<TInclude> includes;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp"))
            continue;
        const std::string file = path.lexically_relative(root).generic_string();
        std::ifstream in(path);
        std::string line;
        std::smatch match;
        while (std::getline(in, line))
            if (std::regex_search(line, match, kInclude))
                includes.push_back({file, match[2].str(), match[1].str() == "\""});
    }
    std::sort(includes.begin(), includes.end(), [](const TInclude& a, const TInclude& b) { return a.File < b.File; });
    return includes;
}

const fs::path kSourceRoot = ZANDREL_SOURCE_DIR;

TEST(IncludeOrder, EveryIncludeUnderSrcPointsDownTheFloors)
{
    const std::vector<TInclude> includes = IncludesUnder(kSourceRoot);
    ASSERT_GT(includes.size(), 100u) << "no sources found under " << kSourceRoot;
    for (const TInclude& include : includes) {
        if (!include.Quoted)
            continue;
        // A quoted include names a file below src/, so that its floor shows.
        if (!fs::is_regular_file(kSourceRoot / include.Target)) {
            ADD_FAILURE() << "src/" << include.File << " includes \"" << include.Target
                          << "\", which is not a path below src/";
            continue;
        }
        const std::string fault = OrderFault(FolderOf(include.File), include.Target);
        EXPECT_TRUE(fault.empty()) << "src/" << include.File << " includes \"" << include.Target << "\": " << fault;
    }
}

TEST(IncludeOrder, TheGameBelowThePlatformIncludesNoQt)
{
    for (const TInclude& include : IncludesUnder(kSourceRoot)) {
        const std::optional<int> level = LevelOf(FolderOf(include.File));
        if (include.Quoted || !level || *level >= kLowestPlatformLevel)
            continue;
        const bool qt = include.Target.starts_with("Q") || include.Target.starts_with("qt");
        EXPECT_FALSE(qt) << "src/" << include.File << " includes <" << include.Target << ">";
    }
}

}  // namespace
