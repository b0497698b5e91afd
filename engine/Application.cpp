/*
 * Tracks the living applications in a list that constructors and destructors keep current, and
 * runs the two start steps of one.
 */
#include "engine/Application.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <vector>

namespace engine
{

namespace
{

// Applications alive, oldest first; the newest is the shared one.
std::vector<Application*>& Live()
{
    // Made on first use, so even an application constructed during static initialisation finds the
    // list ready.
    static std::vector<Application*> live;
    return live;
}

} // namespace

Application::Application()
{
    if (!Live().empty())
    {
        Log::Print(Log::Warn, "engine", "A second application replaces the first");
    }
    Live().push_back(this);
}

Application::~Application()
{
    // Removal works at any position; when the newest goes, the one before it is shared again.
    Live().erase(std::remove(Live().begin(), Live().end(), this), Live().end());
}

Application* Application::Shared()
{
    return Live().empty() ? nullptr : Live().back();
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
