#include "engine/backend/Window.h"

#include "engine/TextureCache.h"

#include <SDL_opengl.h>

namespace engine
{

namespace
{

void SetContextAttributes()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
}

std::string StartVideo()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GL_LoadLibrary(nullptr) != 0)
    {
        return SDL_GetError();
    }
    return std::string();
}

} // namespace

std::unique_ptr<Window> Window::Create(const std::string& title, int width, int height,
                                       std::string& error)
{
    // Video and the GL driver start once and stay for the life of the process: a window made
    // again (after a lost surface, or in the next test) neither restarts the display nor
    // reloads the driver, whose own allocations then stay attributable to it.
    static const std::string startError = StartVideo();
    if (!startError.empty())
    {
        error = startError;
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window());
    SetContextAttributes();
    window->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                         height, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window->window_ == nullptr)
    {
        error = SDL_GetError();
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (window->context_ == nullptr)
    {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->window_, window->context_);
    return window;
}

Window::~Window()
{
    if (context_ != nullptr)
    {
        SDL_GL_DeleteContext(context_);
        // The names died with the context; no later context may delete them by number.
        TextureCache::Shared().ContextLost();
    }
    if (window_ != nullptr)
    {
        SDL_DestroyWindow(window_);
    }
}

Size Window::SizeInPoints() const
{
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return Size(static_cast<float>(w), static_cast<float>(h));
}

Size Window::DrawableSize() const
{
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return Size(static_cast<float>(w), static_cast<float>(h));
}

void Window::SwapBuffers()
{
    // An offscreen (pbuffer) surface has no buffer to swap and the swap is no flush there: the
    // frame's commands are handed over here, or a threaded renderer keeps every frame queued.
    glFlush();
    SDL_GL_SwapWindow(window_);
}

bool Window::RecreateContext(std::string& error)
{
    SDL_GL_DeleteContext(context_);
    TextureCache::Shared().ContextLost();
    SetContextAttributes();
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr)
    {
        error = SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    return true;
}

} // namespace engine
