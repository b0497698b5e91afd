#include "VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

extern char** environ;

VirtualDisplay::VirtualDisplay(int width, int height)
{
    // The server writes the number it took to the pipe once it accepts clients.
    int ready[2] = {-1, -1};
    if (pipe(ready) != 0)
    {
        error = std::string("no pipe: ") + std::strerror(errno);
        return;
    }
    std::vector<std::string> words = {
        "Xvfb",      "-displayfd", std::to_string(ready[1]),
        "-screen",   "0",          std::to_string(width) + "x" + std::to_string(height) + "x24",
        "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& word : words)
    {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addclose(&files, ready[0]);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    const int failed = posix_spawnp(&server, "Xvfb", &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    close(ready[1]);
    if (failed != 0)
    {
        close(ready[0]);
        server = -1;
        error =
            std::string("cannot start Xvfb (scripts/setup installs it): ") + std::strerror(failed);
        return;
    }
    std::string number;
    pollfd wait = {ready[0], POLLIN, 0};
    char c = 0;
    while (poll(&wait, 1, 20000) == 1 && read(ready[0], &c, 1) == 1 && c != '\n')
    {
        number += c;
    }
    close(ready[0]);
    if (number.empty())
    {
        error = "Xvfb gave no display number";
        return;
    }
    name = ":" + number;
}

VirtualDisplay::~VirtualDisplay()
{
    if (server > 0)
    {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }
}
