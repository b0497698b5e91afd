#include "DesktopProgram.h"

#include "RequiredAssets.h"
#include "SceneName.h"

#include "FrontEnd/GameApplication.h"
#include "FrontEnd/HostActivity.h"
#include "GameScreen/OrvaneMain.h"
#include "Simulation/Rules/GameStats.h"
#include "engine/Director.h"
#include "engine/GlView.h"
#include "engine/Scene.h"
#include "engine/SoundPlayer.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "engine/backend/GlBackend.h"
#include "engine/backend/Letterbox.h"
#include "engine/backend/SdlEventTranslator.h"
#include "engine/backend/Window.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefaults.h"

#include <SDL_opengl.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace Orvane::Desktop
{

namespace
{

std::atomic<bool> signalled{false};

void OnSignal(int)
{
    signalled.store(true);
}

// The longest frame time the game is given at once (after a stall, a dragged window).
constexpr double LongestFrame = 0.1;

// The frame rate held where nothing else sets one: offscreen, or a display without vsync.
constexpr int PlainRate = 60;

// SDL's video drivers that show nothing on a screen; only --offscreen may have one.
bool ShowsNothing(const std::string& driver)
{
    return SDL_strcasecmp(driver.c_str(), "offscreen") == 0 ||
           SDL_strcasecmp(driver.c_str(), "dummy") == 0 ||
           SDL_strcasecmp(driver.c_str(), "evdev") == 0;
}

// The drivers a window may come from, in SDL's list form: those SDL_VIDEODRIVER names, else
// every driver SDL has, less the ones that show nothing. Empty when none is left.
std::string DisplayDrivers()
{
    std::vector<std::string> names;
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    const bool named = chosen != nullptr && *chosen != '\0';
    if (named)
    {
        const std::string text = chosen;
        std::size_t start = 0;
        while (start <= text.size())
        {
            const std::size_t comma = std::min(text.find(',', start), text.size());
            names.push_back(text.substr(start, comma - start));
            start = comma + 1;
        }
    }
    else
    {
        for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i)
        {
            names.emplace_back(SDL_GetVideoDriver(i));
        }
    }
    // Wayland finds its display in XDG_RUNTIME_DIR; without it the driver cannot connect (and
    // says so on its own).
    const bool noRuntimeDir = std::getenv("XDG_RUNTIME_DIR") == nullptr;
    std::string drivers;
    for (const std::string& name : names)
    {
        if (!name.empty() && !ShowsNothing(name) &&
            !(!named && noRuntimeDir && SDL_strcasecmp(name.c_str(), "wayland") == 0))
        {
            drivers += (drivers.empty() ? "" : ",") + name;
        }
    }
    return drivers;
}

} // namespace

DesktopProgram::DesktopProgram(Options options)
    : options(std::move(options)), host(this->options.allowBrowser, this->options.trace)
{
}

DesktopProgram::~DesktopProgram()
{
    Shutdown();
}

void DesktopProgram::Fail(const std::string& line, int failure)
{
    std::fprintf(stderr, "orvane: %s\n", line.c_str());
    if (status == 0)
    {
        status = failure;
    }
    quit = true;
}

int DesktopProgram::Run()
{
    if (!Start())
    {
        Shutdown();
        return status;
    }
    if (options.scriptFile.empty() && !options.offscreen)
    {
        Interactive();
    }
    else
    {
        Scripted();
    }
    Shutdown();
    return status;
}

bool DesktopProgram::Start()
{
    // Without --offscreen the game is for someone to see: no display is an error, never a
    // game running where nobody sees it.
    const std::string drivers = options.offscreen ? "offscreen" : DisplayDrivers();
    if (drivers.empty())
    {
        Fail("cannot open a window (SDL_VIDEODRIVER names no driver of a display); is there a "
             "display? --offscreen needs none",
             StartFailed);
        return false;
    }
    setenv("SDL_VIDEODRIVER", drivers.c_str(), 1);
    if (options.mute)
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    if (!options.dataDir.empty())
    {
        setenv("ORVANE_DATA_DIR", options.dataDir.c_str(), 1);
    }
    engine::Log::SetDebugEnabled(options.verbose);

    std::string error;
    if (!RequiredAssets::Check(error))
    {
        Fail(error, StartFailed);
        return false;
    }
    if (!options.scriptFile.empty() && !script.Load(options.scriptFile, error))
    {
        Fail(error, StartFailed);
        return false;
    }
    if (lock.Acquire(engine::UserDefaults::DefaultFolder(), error) != StoreLock::Result::Locked)
    {
        Fail(error, StartFailed);
        return false;
    }
    // Progress that is there but cannot be read is never played over.
    const std::string& unreadable = engine::UserDefaults::Shared().ReadError();
    if (!unreadable.empty())
    {
        Fail(unreadable + "; let this user read it, or move it away to start afresh", StartFailed);
        return false;
    }

    // A closed terminal ends the game as an interrupt does, through the exit path that saves.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGHUP, OnSignal);

    window = engine::Window::Create("Orvane", options.width, options.height, error);
    if (!window)
    {
        Fail("cannot open a window (" + error + "); is there a display? --offscreen needs none",
             StartFailed);
        return false;
    }
    GLint largest[2] = {0, 0};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, largest);
    // The game is laid out for the window as it opens; a window resized later, or a full
    // screen of another shape, shows that frame scaled.
    surface = window->DrawableSize();
    if (!options.FitsViewport(static_cast<int>(surface.width), static_cast<int>(surface.height),
                              largest[0], largest[1], error))
    {
        Fail(error, BadSize);
        return false;
    }
    if (!options.offscreen)
    {
        SDL_SetWindowResizable(window->Handle(), SDL_TRUE);
        if (options.fullscreen)
        {
            SDL_SetWindowFullscreen(window->Handle(), SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
    }
    // Frames on a display follow it; where vsync is missing (or the swap does not wait for it)
    // the pacer holds them to the display's rate, at most 60 a second without vsync. Offscreen
    // there is no display to wait for: 60 a second, but a script steps as fast as it can.
    int displayRate = PlainRate;
    SDL_DisplayMode mode;
    if (!options.offscreen &&
        SDL_GetCurrentDisplayMode(std::max(SDL_GetWindowDisplayIndex(window->Handle()), 0),
                                  &mode) == 0 &&
        mode.refresh_rate > 0)
    {
        displayRate = mode.refresh_rate;
    }
    const bool vsync = !options.offscreen && SDL_GL_SetSwapInterval(1) == 0;
    if (!vsync)
    {
        SDL_GL_SetSwapInterval(0);
    }
    pacer = std::make_unique<FramePacer>(vsync ? displayRate : std::min(displayRate, PlainRate));
    unpaced = options.offscreen && !options.scriptFile.empty();

    engine::Director& director = engine::Director::Shared();
    auto owned = std::make_unique<engine::GlBackend>(*window);
    backend = owned.get();
    director.SetBackend(std::move(owned));
    translator = std::make_unique<engine::SdlEventTranslator>(director);
    translator->SetPointMap([this](const engine::Point& point) { return ViewPoint(point); });

    HostActivity::Install(&host);
    started = true;
    GameApplication::NativeInit(static_cast<int>(surface.width), static_cast<int>(surface.height));
    if (director.RunningScene() == nullptr)
    {
        Fail("the game did not start (no first scene)", StartFailed);
        return false;
    }
    TraceScene();
    return true;
}

bool DesktopProgram::ShouldQuit() const
{
    return quit || host.QuitRequested() || signalled.load();
}

void DesktopProgram::Interactive()
{
    const double performanceRate = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (!ShouldQuit())
    {
        SDL_Event event;
        // While hidden the game is paused: wait for the window instead of drawing.
        if (background && SDL_WaitEventTimeout(&event, 200) != 0)
        {
            HandleEvent(event);
        }
        while (SDL_PollEvent(&event) != 0)
        {
            HandleEvent(event);
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        double dt = static_cast<double>(now - last) / performanceRate;
        last = now;
        if (background || ShouldQuit())
        {
            continue;
        }
        if (dt > LongestFrame)
        {
            dt = LongestFrame;
        }
        Frame(static_cast<float>(dt));
    }
}

void DesktopProgram::Scripted()
{
    const std::vector<InputScript::Command>& commands = script.Commands();
    std::size_t next = 0;
    const bool scripted = !options.scriptFile.empty();
    for (long frame = 0; !ShouldQuit(); ++frame)
    {
        const double now = static_cast<double>(frame) * options.dt;
        if (scripted && !RunCommands(now, next))
        {
            break;
        }
        std::string error;
        if (!pull.Frame(engine::Director::Shared(), now, error))
        {
            Fail(error, ScriptFailed);
            break;
        }
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0)
        {
            HandleEvent(event);
        }
        if (ShouldQuit())
        {
            break;
        }
        Frame(static_cast<float>(options.dt));
        if (scripted && (scriptOver || next >= commands.size()) && !pull.IsActive())
        {
            break; // the last command's frame is drawn: the script is over
        }
        if (!scripted && options.frames > 0 && frame + 1 >= options.frames)
        {
            break;
        }
    }
    if (!scripted && !options.screenshot.empty() && status == 0)
    {
        InputScript::Command screenshot;
        screenshot.kind = InputScript::Kind::Screenshot;
        screenshot.text = options.screenshot;
        pendingScreenshots.push_back(screenshot);
        SaveScreenshots();
    }
}

bool DesktopProgram::RunCommands(double now, std::size_t& next)
{
    const std::vector<InputScript::Command>& commands = script.Commands();
    engine::Director& director = engine::Director::Shared();
    // A command is due in the first frame that starts at or after its time.
    const double due = now + options.dt * 1e-6;
    while (next < commands.size() && commands[next].at <= due)
    {
        const InputScript::Command& command = commands[next++];
        const engine::Point point = ViewPoint(engine::Point(command.x, command.y));
        switch (command.kind)
        {
        case InputScript::Kind::Down:
            scriptFingers.insert(command.finger);
            director.InjectTouchBegan(command.finger, point);
            break;
        case InputScript::Kind::Move:
            director.InjectTouchMoved(command.finger, point);
            break;
        case InputScript::Kind::Up:
            scriptFingers.erase(command.finger);
            director.InjectTouchEnded(command.finger, point);
            break;
        case InputScript::Kind::Cancel:
            scriptFingers.erase(command.finger);
            director.InjectTouchCancelled(command.finger, point);
            break;
        case InputScript::Kind::Pull:
            pull.Begin(command.x, command.y, 0, now);
            break;
        case InputScript::Kind::Tap:
            pull.Begin(0.0f, 0.0f, 0, now, ScriptedPull::TapDuration);
            break;
        case InputScript::Kind::OpenLevel:
        {
            // As the level page opens a level: the game screen goes over the front end.
            LevelChapter::ChapterName chapter = LevelChapter::PlayRoom;
            LevelChapter::FromStoreName(command.text, &chapter);
            engine::Scene* game = OrvaneMain::scene(command.number - 1, chapter);
            director.PushScene(game);
            game->Release();
            break;
        }
        case InputScript::Kind::ExpectWon:
            if (!ExpectWon(command))
            {
                return false;
            }
            break;
        case InputScript::Kind::KeyBack:
            director.InjectKey(engine::KeypadDispatcher::Key::Back);
            break;
        case InputScript::Kind::KeyMenu:
            director.InjectKey(engine::KeypadDispatcher::Key::Menu);
            break;
        case InputScript::Kind::Background:
            // As on a phone, the fingers on the glass are taken away with the window.
            for (int finger : scriptFingers)
            {
                const engine::Touch* touch = director.ActiveTouch(finger);
                director.InjectTouchCancelled(finger,
                                              touch != nullptr ? touch->LocationInView() : point);
            }
            scriptFingers.clear();
            GameApplication::NativeBackground();
            break;
        case InputScript::Kind::Foreground:
            GameApplication::NativeForeground();
            break;
        case InputScript::Kind::LoseContext:
            LoseContext();
            break;
        case InputScript::Kind::Screenshot:
            pendingScreenshots.push_back(command);
            break;
        case InputScript::Kind::ExpectScene:
        {
            const std::string name = SceneName::Of(director.RunningScene());
            if (!SceneName::Matches(name, command.text))
            {
                Fail("script line " + std::to_string(command.line) + " at " +
                         std::to_string(command.at) + " s: expected scene " + command.text +
                         ", showing " + name,
                     ScriptFailed);
                return false;
            }
            break;
        }
        case InputScript::Kind::Quit:
            // The frame of this time is still drawn, so its screenshots are kept.
            scriptOver = true;
            return !ShouldQuit();
        }
    }
    return !ShouldQuit();
}

void DesktopProgram::HandleEvent(const SDL_Event& event)
{
    engine::Director& director = engine::Director::Shared();
    switch (event.type)
    {
    case SDL_MOUSEWHEEL:
    {
        int x = 0;
        int y = 0;
        SDL_GetMouseState(&x, &y);
        const float ticks = static_cast<float>(
            event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y);
        pinch.Turn(ViewPoint(engine::Point(static_cast<float>(x), static_cast<float>(y))), ticks);
        return;
    }
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F5 && event.key.repeat == 0)
        {
            LoseContext();
            return;
        }
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
            event.window.event == SDL_WINDOWEVENT_HIDDEN ||
            event.window.event == SDL_WINDOWEVENT_MINIMIZED)
        {
            pinch.Cancel(director);
        }
        break;
    default:
        break;
    }
    switch (translator->Translate(event))
    {
    case engine::SdlEventTranslator::AppEvent::Quit:
        quit = true;
        break;
    case engine::SdlEventTranslator::AppEvent::Background:
        background = true;
        GameApplication::NativeBackground();
        break;
    case engine::SdlEventTranslator::AppEvent::Foreground:
        background = false;
        GameApplication::NativeForeground();
        break;
    case engine::SdlEventTranslator::AppEvent::None:
        break;
    }
}

bool DesktopProgram::ExpectWon(const InputScript::Command& command)
{
    const engine::Scene* scene = engine::Director::Shared().RunningScene();
    const OrvaneMain* game = scene != nullptr && !scene->Children().empty()
                                 ? dynamic_cast<const OrvaneMain*>(scene->Children().front())
                                 : nullptr;
    std::string found = "no level in play";
    if (game != nullptr)
    {
        const GameStats* stats = game->GetGameStats();
        if (!stats->GetIsLevelFinished())
        {
            found = "the level still in play";
        }
        else if (!stats->WasLevelASucces())
        {
            found = "the level lost";
        }
        else if (stats->GetStars() < command.number)
        {
            found = "the level won with " + std::to_string(stats->GetStars()) + " stars";
        }
        else
        {
            return true;
        }
    }
    Fail("script line " + std::to_string(command.line) + " at " + std::to_string(command.at) +
             " s: expected the level won with at least " + std::to_string(command.number) +
             " stars, found " + found,
         ScriptFailed);
    return false;
}

void DesktopProgram::Frame(float dt)
{
    const auto begun = std::chrono::steady_clock::now();
    pinch.Frame(engine::Director::Shared(), dt);
    GameApplication::NativeFrame(dt);
    SaveScreenshots();
    window->SwapBuffers();
    const auto ended = std::chrono::steady_clock::now();
    std::vector<double>& times = frameSeconds[lastScene.substr(0, lastScene.find('/'))];
    times.push_back(std::chrono::duration<double>(ended - begun).count());
    if (options.trace && frameSeconds.size() == 1 && times.size() == 1)
    {
        std::printf("first frame drawn %.1f ms after launch\n",
                    std::chrono::duration<double, std::milli>(ended - launched).count());
        std::fflush(stdout);
    }
    TraceScene();
    // After the frame's figures, which count the work and not the wait.
    if (!unpaced)
    {
        pacer->Wait();
    }
}

void DesktopProgram::TraceFigures() const
{
    if (!options.trace)
    {
        return;
    }
    for (const auto& [scene, seconds] : frameSeconds)
    {
        std::vector<double> sorted = seconds;
        std::sort(sorted.begin(), sorted.end());
        std::printf("frames in %s: %zu, median %.2f ms, worst %.2f ms\n", scene.c_str(),
                    sorted.size(), sorted[sorted.size() / 2] * 1000.0, sorted.back() * 1000.0);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    std::fflush(stdout);
}

void DesktopProgram::SaveScreenshots()
{
    for (const InputScript::Command& screenshot : pendingScreenshots)
    {
        const engine::PixelImage image = backend->ReadPixels();
        if (image.IsEmpty() || !image.SavePng(screenshot.text))
        {
            const std::string where = screenshot.line > 0
                                          ? "script line " + std::to_string(screenshot.line) +
                                                " at " + std::to_string(screenshot.at) + " s: "
                                          : std::string();
            Fail(where + "cannot save the screenshot " + screenshot.text, ScriptFailed);
        }
    }
    pendingScreenshots.clear();
}

void DesktopProgram::LoseContext()
{
    std::string error;
    if (!window->RecreateContext(error))
    {
        Fail("the GL context could not be made again (" + error + ")", StartFailed);
        return;
    }
    // The host's surface callback again: the game restores its textures and GL state.
    GameApplication::NativeInit(static_cast<int>(surface.width), static_cast<int>(surface.height));
    if (options.trace)
    {
        std::printf("context lost and made again\n");
        std::fflush(stdout);
    }
}

engine::Point DesktopProgram::ViewPoint(const engine::Point& windowPoint) const
{
    // Window points are drawable pixels on most screens, fewer on a high-density one.
    const engine::Size points = window->SizeInPoints();
    const engine::Size pixels = window->DrawableSize();
    const engine::Point pixel(
        points.width > 0 ? windowPoint.x * pixels.width / points.width : windowPoint.x,
        points.height > 0 ? windowPoint.y * pixels.height / points.height : windowPoint.y);
    const engine::Point onSurface = engine::Letterbox(surface, pixels).ToSurface(pixel);
    const engine::Size view = engine::Director::Shared().WinSize();
    if (surface.width <= 0 || surface.height <= 0)
    {
        return onSurface;
    }
    return engine::Point(onSurface.x * view.width / surface.width,
                         onSurface.y * view.height / surface.height);
}

void DesktopProgram::TraceScene()
{
    const std::string name = SceneName::Of(engine::Director::Shared().RunningScene());
    if (name != lastScene)
    {
        lastScene = name;
        engine::Log::Print(engine::Log::Debug, "Desktop", "scene %s", name.c_str());
        if (options.trace)
        {
            std::printf("scene %s\n", name.c_str());
            std::fflush(stdout);
        }
    }
}

void DesktopProgram::Shutdown()
{
    if (started)
    {
        started = false;
        TraceFigures();
        // The progress first, so nothing below can lose it.
        engine::UserDefaults::FlushShared();
        // The scenes go while the textures, the sound player and the GL context they use are
        // still there; the director's own static teardown then finds nothing left to release.
        engine::Director::Shared().Reset();
        backend = nullptr;
        engine::TextureCache::Shared().RemoveAllTextures();
        HostActivity::Install(nullptr);
        engine::SoundPlayer::CloseShared();
    }
    translator.reset();
    window.reset();
    SDL_Quit();
}

} // namespace Orvane::Desktop
