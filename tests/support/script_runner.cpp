/*
 * Runs the game binary as a separate process through the shell for end-to-end tests. The script
 * goes into a work folder, and output and errors are redirected to files there. Both come back
 * with the exit status in a ScriptRun. TempDir gives each run its own folders, removed on
 * destruction, and Quote keeps every path and argument a single shell word.
 */
#include "support/script_runner.h"

#include "support/read_file.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/wait.h>

namespace {

// Single-quotes a string; each ' becomes '\'' (close, escaped quote, reopen), so it's turns into
// 'it'\''s'.
std::string Quote(const std::string& s)
{
    std::string quoted = "'";
    for (char c : s) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

}  // namespace

std::vector<std::string> ScriptRun::LogLines() const
{
    std::vector<std::string> lines;
    std::istringstream in(Log);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TempDir::TempDir()
{
    std::random_device rd;
    for (;;) {
        path_ = std::filesystem::temp_directory_path() / ("zandrel-test-" + std::to_string(rd()));
        // create_directory returns false when the name already exists, so a clash tries another
        // random name.
        if (std::filesystem::create_directory(path_))
            break;
    }
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing.
    std::filesystem::remove_all(path_, ignored);
}

std::string ZandrelBinary()
{
    if (const char* named = std::getenv("ZANDREL_BINARY"))
        return named;
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    // Otherwise it uses the binary beside the test program, or the bare name for the shell to find
    // when the link cannot be read.
    return error ? "zandrel" : (self.parent_path() / "zandrel").string();
}

ScriptRun RunScript(const std::string& script, unsigned seed, const TempDir& configDir, const TempDir& workDir,
                    long fileSizeLimit, const std::vector<std::string>& options)
{
    const std::string binary = ZandrelBinary();
    ScriptRun run;
    const auto scriptPath = workDir.Path() / "run.script";
    const auto outPath = workDir.Path() / "run.out";
    const auto errPath = workDir.Path() / "run.err";
    std::ofstream(scriptPath, std::ios::binary) << script;

    // The program itself must survive a write past the limit (SIGXFSZ is
    // its own to ignore), so the shell sets the limit and nothing else.
    const std::string limit = fileSizeLimit > 0 ? "ulimit -f " + std::to_string(fileSizeLimit / 512) + " && " : "";
    std::string arguments;
    for (const std::string& option : options)
        arguments += " " + Quote(option);
    // The limit is given in 512-byte blocks, rounded down, so 1000000 bytes gives 1953; stdin is
    // /dev/null.
    const std::string command = limit + "cd " + Quote(workDir.Path().string()) + " && XDG_CONFIG_HOME=" +
                                Quote(configDir.Path().string()) + " QT_QPA_PLATFORM=offscreen " + Quote(binary) +
                                " --script " + Quote(scriptPath.string()) + " --seed " + std::to_string(seed) +
                                arguments + " >" + Quote(outPath.string()) + " 2>" + Quote(errPath.string()) +
                                " </dev/null";
    const int status = std::system(command.c_str());
    // A run ended by a signal reports -1.
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Log = Read(outPath);
    run.Errors = Read(errPath);
    return run;
}

ScriptRun RunScript(const std::string& script, unsigned seed)
{
    TempDir config, work;
    return RunScript(script, seed, config, work);
}

ScriptRun RunZandrel(const std::vector<std::string>& arguments)
{
    const TempDir work;
    // env -u removes the display variables, so the program starts without any display.
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + Quote(ZandrelBinary());
    for (const std::string& argument : arguments)
        command += " " + Quote(argument);
    command += " >" + Quote(work / "out") + " 2>" + Quote(work / "err") + " </dev/null";
    const int status = std::system(command.c_str());
    ScriptRun run;
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Log = Read(work.Path() / "out");
    run.Errors = Read(work.Path() / "err");
    return run;
}
