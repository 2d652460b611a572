/*
 * Runs other programs for the tests. ChildProcess spawns one with posix_spawnp: standard input
 * comes from /dev/null, standard output and error can go to files, extra descriptors can be copied
 * in, and the parent's environment is passed on with Options.Environment replacing matching names.
 * Running polls without blocking and Wait blocks, and both record that the child was reaped. End
 * asks the child to stop and forces it after about five seconds; the destructor calls End. The
 * free helpers check PATH, capture a command's output and poll a condition.
 */
#include "support/child_process.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

using namespace std::chrono_literals;

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const Options& options)
{
    // The pointers borrow argv's strings, which outlive the spawn; posix_spawnp looks args[0] up
    // on PATH.
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // An inherited entry is dropped when an override has the same name, so each overridden
        // name appears only once.
        if (!options.Environment.contains(entry.substr(0, entry.find('='))))
            environment.push_back(entry);
    }
    for (const auto& [name, value] : options.Environment)
        environment.push_back(name + "=" + value);
    std::vector<char*> envp;
    // envp points into environment's strings, so environment must not change until the spawn is
    // done.
    for (auto& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard input reads /dev/null, so the child never waits for terminal input.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (!options.StandardOutput.empty())
        posix_spawn_file_actions_addopen(&actions, 1, options.StandardOutput.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    if (!options.StandardError.empty())
        posix_spawn_file_actions_addopen(&actions, 2, options.StandardError.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    for (const auto& [from, to] : options.Descriptors)
        posix_spawn_file_actions_adddup2(&actions, from, to);
    // On failure pid_ becomes -1, so Running reports false and Wait returns -1.
    if (posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), envp.data()) != 0)
        pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() { End(); }

bool ChildProcess::Running()
{
    if (pid_ <= 0 || reaped_)
        return false;
    // With WNOHANG, waitpid returns the pid only once the child has exited; the status is kept for
    // Wait.
    if (waitpid(pid_, &status_, WNOHANG) == pid_) {
        reaped_ = true;
        return false;
    }
    return true;
}

int ChildProcess::Wait()
{
    if (pid_ <= 0)
        return -1;
    if (!reaped_ && waitpid(pid_, &status_, 0) == pid_)
        reaped_ = true;
    // A child killed by a signal also gives -1, because only a normal exit has a status.
    return reaped_ && WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

void ChildProcess::End()
{
    if (!Running())
        return;
    kill(pid_, SIGTERM);
    // 50 polls at 100 ms each give the child about five seconds to end after SIGTERM.
    for (int i = 0; i < 50; ++i) {
        if (!Running())
            return;
        std::this_thread::sleep_for(100ms);
    }
    kill(pid_, SIGKILL);
    // The Wait after SIGKILL reaps the child so it does not remain as a zombie.
    Wait();
}

void ChildProcess::Kill()
{
    if (!Running())
        return;
    kill(pid_, SIGKILL);
    Wait();
}

bool OnPath(const std::string& program)
{
    // The shell's command -v exits with 0 only when it finds the program.
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Output(const std::string& command)
{
    std::string out;
    // Collects the command's standard output in 256-byte pieces until the end; if popen fails, the
    // result is empty.
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, p))
            out += buffer;
        pclose(p);
    }
    return out;
}

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        if (done())
            return true;
        std::this_thread::sleep_for(50ms);
    }
    // One last check after the deadline counts a condition that became true during the final
    // sleep.
    return done();
}
