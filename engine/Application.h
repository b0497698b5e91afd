#pragma once

// The game's application object, driven by the host: Run starts it (the instance query, then
// the launch callback), and the host reports going to the background and coming back.
// Normally one exists; Shared gives the newest one alive, null when there is none.

namespace engine
{

class Application
{
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Shared();

    // Answers whether the instance can start; the launch follows only when it does.
    virtual bool InitInstance() { return true; }
    virtual bool OnLaunch() = 0;
    virtual void OnEnterBackground() = 0;
    virtual void OnEnterForeground() = 0;

    // Starts the application: 0 once launched, 1 when the instance query or the launch fails.
    int Run();
};

} // namespace engine
