#include "engine/Application.h"

#include "engine/base/Log.h"

namespace engine
{

namespace
{

Application* current = nullptr;

} // namespace

Application::Application() : previous_(current)
{
    if (current != nullptr)
    {
        Log::Print(Log::Warn, "engine", "A second application replaces the first");
    }
    current = this;
}

Application::~Application()
{
    if (current == this)
    {
        current = previous_;
    }
}

Application* Application::Shared()
{
    return current;
}

int Application::Run()
{
    if (!InitInstance() || !OnLaunch())
    {
        return 1;
    }
    return 0;
}

} // namespace engine
