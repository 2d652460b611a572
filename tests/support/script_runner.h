#pragma once
// Runs the built game in its script mode, for end-to-end tests.

#include <filesystem>
#include <string>
#include <vector>

struct ScriptRun {
    int ExitCode = -1;
    std::string Log;     // standard output
    std::string Errors;  // standard error
    std::vector<std::string> LogLines() const;
};

// A fresh temporary folder, removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// The built program: the one named by ZANDREL_BINARY, else the zandrel beside
// the test's own executable (the build puts both in bin/).
std::string ZandrelBinary();

// Runs `zandrel <arguments>` with no display at all (DISPLAY, WAYLAND_DISPLAY
// and QT_QPA_PLATFORM unset) and nothing on standard input.
ScriptRun RunZandrel(const std::vector<std::string>& arguments);

// Runs `zandrel --script <file> --seed <seed>` with the script's text, in
// workDir, with XDG_CONFIG_HOME pointed at configDir. A fileSizeLimit above
// zero caps every file the program writes at that many bytes (rounded down
// to 512), the way a nearly full disk cuts a write short. options follow
// the seed on the command line.
ScriptRun RunScript(const std::string& script, unsigned seed, const TempDir& configDir, const TempDir& workDir,
                    long fileSizeLimit = 0, const std::vector<std::string>& options = {});
// The same with fresh folders of its own.
ScriptRun RunScript(const std::string& script, unsigned seed = 1);
