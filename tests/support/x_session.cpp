/*
 * Starts Xvfb and reads back the display it chose, and finds visible windows by their titles
 * through xdotool.
 */
#include "support/x_session.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

XServer::XServer(const std::string& size)
{
    // Xvfb writes the display's number to descriptor 3 once it listens.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return;
    ChildProcess::Options options;
    // Xvfb writes to its descriptor 3; once the parent closes its copy below, an Xvfb that exits
    // without writing leaves fscanf at end of file and Display empty.
    options.Descriptors = {{fds[1], 3}};
    Process = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", size + "x24", "-nolisten", "tcp"},
        options);
    close(fds[1]);
    FILE* in = fdopen(fds[0], "r");
    int number = -1;
    if (in && std::fscanf(in, "%d", &number) == 1)
        Display = ":" + std::to_string(number);
    // fclose also closes fds[0]; the descriptor is closed directly only when fdopen failed.
    if (in)
        std::fclose(in);
    else
        close(fds[0]);
}

bool WindowNamed(const std::string& pattern)
{
    return !Output("xdotool search --onlyvisible --name '" + pattern + "' 2>/dev/null").empty();
}
