#pragma once
// Programs the end-to-end tests start beside themselves: a child process
// ended when its object goes, and small helpers around the shell.

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

class ChildProcess {
public:
    struct Options {
        std::map<std::string, std::string> Environment;  // added to (or replacing in) the test's own
        std::string StandardOutput = "/dev/null";        // a file; empty keeps the test's own
        std::string StandardError = "/dev/null";
        // Descriptors of the test handed to the child: (the test's, the child's).
        std::vector<std::pair<int, int>> Descriptors;
    };

    explicit ChildProcess(const std::vector<std::string>& argv) : ChildProcess(argv, Options()) {}
    ChildProcess(const std::vector<std::string>& argv, const Options& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    bool Running();
    // Waits for the end; the exit status, or -1 when it did not exit normally.
    int Wait();
    // SIGTERM, then SIGKILL when it has not ended within five seconds.
    void End();
    // SIGKILL at once, as a crash or a power cut would end it.
    void Kill();

private:
    pid_t pid_ = -1;
    bool reaped_ = false;
    int status_ = -1;
};

bool OnPath(const std::string& program);
// Standard output of a shell command.
std::string Output(const std::string& command);
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(20));
