#pragma once

// An SDL2 window with an OpenGL compatibility context (fixed-function calls). With
// SDL_VIDEODRIVER=offscreen it is an offscreen surface. The context is current after Create.

#include "engine/Size.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace engine
{

class Window
{
public:
    // Null, with `error` set, when SDL video or the GL context cannot start.
    static std::unique_ptr<Window> Create(const std::string& title, int width, int height,
                                          std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Handle() const { return window_; }
    // Window size in points and drawable size in pixels.
    Size SizeInPoints() const;
    Size DrawableSize() const;
    // Hands the frame to GL (a flush, so nothing stays queued where the swap does nothing) and
    // shows it.
    void SwapBuffers();

    // Drops the GL context and makes a new one, as a platform does when the surface is lost:
    // every texture forgets its GL name until the texture cache reloads them.
    bool RecreateContext(std::string& error);

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

} // namespace engine
