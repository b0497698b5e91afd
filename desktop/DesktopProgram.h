#pragma once

#include "DesktopHost.h"
#include "FramePacer.h"
#include "InputScript.h"
#include "Options.h"
#include "ScriptedPull.h"
#include "StoreLock.h"
#include "WheelPinch.h"

#include "engine/Point.h"
#include "engine/Size.h"

#include <SDL.h>

#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine
{
class GlBackend;
class SdlEventTranslator;
class Window;
} // namespace engine

namespace Orvane::Desktop
{

// One run of the game on a desktop: checks the assets, locks the progress store, opens the
// window (or offscreen surface), starts the game through its native init entry with the
// surface size and then feeds it frames, input and the lifecycle until the game quits, the
// window closes, a script ends or SIGINT/SIGTERM arrives. With tracing it also prints when the
// first frame was drawn and, at the end, the frame times by scene and the memory peak. Every way
// out flushes the store and tears down in one order: the director's scenes while textures and sound
// still exist, then the sound player, the window and SDL. Run answers the exit status: 0 after a
// normal end, 1 when the game cannot start (one line on standard error), 3 when a script's
// expectation or screenshot failed.
class DesktopProgram
{
public:
    explicit DesktopProgram(Options options);
    ~DesktopProgram();
    DesktopProgram(const DesktopProgram&) = delete;
    DesktopProgram& operator=(const DesktopProgram&) = delete;

    int Run();

    static constexpr int StartFailed = 1;
    static constexpr int ScriptFailed = 3;
    // A --size the GL context cannot draw, like any other bad size of the command line.
    static constexpr int BadSize = 2;

private:
    bool Start();
    void Interactive();
    void Scripted();
    // Runs the commands due at `now`; false when the run must end before the next frame.
    bool RunCommands(double now, std::size_t& next);
    // Fails the run unless the level in play is won with at least the command's stars.
    bool ExpectWon(const InputScript::Command& command);
    void HandleEvent(const SDL_Event& event);
    void Frame(float dt);
    void SaveScreenshots();
    void LoseContext();
    // Where a point of the window (points from its top-left) falls on the game's view.
    engine::Point ViewPoint(const engine::Point& windowPoint) const;
    void TraceScene();
    // With tracing: the frame times of each scene (median, worst) and the memory peak.
    void TraceFigures() const;
    bool ShouldQuit() const;
    void Shutdown();
    void Fail(const std::string& line, int status);

    Options options;
    DesktopHost host;
    StoreLock lock;
    InputScript script;
    WheelPinch pinch;
    ScriptedPull pull;
    std::unique_ptr<engine::Window> window;
    engine::GlBackend* backend = nullptr; // owned by the director
    std::unique_ptr<engine::SdlEventTranslator> translator;
    std::unique_ptr<FramePacer> pacer;
    // An offscreen script steps as fast as it can; every other run is paced.
    bool unpaced = false;
    // The size the game is laid out for, in pixels: the window's as it opened.
    engine::Size surface;
    // Screenshot commands of this frame (line 0 for --screenshot).
    std::vector<InputScript::Command> pendingScreenshots;
    std::set<int> scriptFingers;
    std::string lastScene;
    std::chrono::steady_clock::time_point launched = std::chrono::steady_clock::now();
    // Wall time of each frame, by the class of the scene it ran (the part before "/").
    std::map<std::string, std::vector<double>> frameSeconds;
    bool started = false;
    bool quit = false;
    bool scriptOver = false;
    bool background = false;
    int status = 0;
};

} // namespace Orvane::Desktop
