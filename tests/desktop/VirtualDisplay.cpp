/*
 * Runs a private Xvfb server for as long as the object lives and resizes windows on it as an
 * ordinary X client. The constructor starts the server and waits until it reports its display
 * number through a pipe, from which the name is made. ResizeWindow opens its own short connection
 * under that name, so check that name is not empty before using it.
 */
#include "VirtualDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>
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
    // The child gives up the reading end but keeps the writing end, whose number stands in its
    // arguments.
    posix_spawn_file_actions_addclose(&files, ready[0]);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    const int failed = posix_spawnp(&server, "Xvfb", &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // With this copy closed, a server that dies early gives end of file at once instead of a 20 s
    // wait.
    close(ready[1]);
    if (failed != 0)
    {
        close(ready[0]);
        // The spawn may leave this value unspecified on failure; -1 tells the destructor that
        // there is nothing to stop.
        server = -1;
        error =
            std::string("cannot start Xvfb (scripts/setup installs it): ") + std::strerror(failed);
        return;
    }
    std::string number;
    pollfd wait = {ready[0], POLLIN, 0};
    char c = 0;
    // Ends at the newline, at end of file or after 20 s without a byte. The bytes "99\n" give the
    // name ":99".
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
    // The test matters: kill with -1 would signal every process this user may signal.
    if (server > 0)
    {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }
}

namespace
{

// The top-level window of that title, or 0.
Window FindWindow(Display* display, const std::string& title)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    // Looks at direct children of the root only. Without a window manager, top-level windows are
    // not moved into frames, so they are found here.
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0)
    {
        return 0;
    }
    for (unsigned i = 0; i < count && found == 0; ++i)
    {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) != 0 && name != nullptr)
        {
            found = title == name ? children[i] : 0;
            XFree(name);
        }
    }
    XFree(children);
    return found;
}

} // namespace

bool VirtualDisplay::ResizeWindow(const std::string& title, int width, int height,
                                  int seconds) const
{
    Display* display = XOpenDisplay(name.c_str());
    if (display == nullptr)
    {
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    Window window = 0;
    // Searches before looking at the clock, so even a wait of 0 seconds tries once.
    while ((window = FindWindow(display, title)) == 0 &&
           std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (window != 0)
    {
        XResizeWindow(display, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
        // Xlib buffers requests; this sends the resize and waits until the server has processed
        // it. The program may still react later.
        XSync(display, False);
    }
    XCloseDisplay(display);
    return window != 0;
}
