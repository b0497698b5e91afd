#pragma once

#include <sys/types.h>

#include <string>

// An X server of the test's own (Xvfb) with one screen of the given size, for runs of the
// program that need a real display: a window, its vsync, its resizing. It takes a free display
// number and ends with the object. Name is ":N" once the server is ready, else empty with the
// reason in error. There is no window manager: a window is resized as one would be by its
// border.
class VirtualDisplay
{
public:
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Resizes the top-level window of that title, waiting up to `seconds` for it to appear;
    // false when there is none.
    bool ResizeWindow(const std::string& title, int width, int height, int seconds = 20) const;

    std::string name;
    std::string error;

private:
    pid_t server = -1;
};
