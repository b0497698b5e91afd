/*
 * Keeps the one pointer to the host's services and makes sure callers get an object to call.
 * Install swaps the pointer; Installed hands out that host or, when it is null, a shared NoHost
 * whose methods log their own name and return. Game code can therefore make requests without a
 * null test, and IsInstalled tells the two cases apart.
 */
#include "FrontEnd/HostActivity.h"

#include "engine/base/Log.h"

namespace Orvane
{

namespace
{

// Stands in while no host is installed (tests of the game alone, a host still starting).
class NoHost : public HostActivity
{
public:
    void showLeaderBoards(int) override { Skipped("showLeaderBoards"); }
    void showAchievements() override { Skipped("showAchievements"); }
    void invokeAchivement(const std::string&) override { Skipped("invokeAchivement"); }
    void invokeHighScore(const std::string&, int) override { Skipped("invokeHighScore"); }
    void invokeEvent(const std::string&) override { Skipped("invokeEvent"); }
    void invokeBrowser(const std::string&) override { Skipped("invokeBrowser"); }
    void invokeAppirater(bool) override { Skipped("invokeAppirater"); }
    void invokeQuit() override { Skipped("invokeQuit"); }
    void pocketChangeShowRewardNotification() override
    {
        Skipped("pocketChangeShowRewardNotification");
    }
    void pocketChangeInvokeShop() override { Skipped("pocketChangeInvokeShop"); }
    void invokeFeedVisibility(bool) override { Skipped("invokeFeedVisibility"); }

private:
    static void Skipped(const char* method)
    {
        engine::Log::Print(engine::Log::Debug, "HostBridge", "no host for %s", method);
    }
};

HostActivity* installed = nullptr;

} // namespace

void HostActivity::Install(HostActivity* host)
{
    installed = host;
}

// The choice is made anew on each call, so fetch the host for each request: a kept reference would
// still point to the old host after another Install.
HostActivity& HostActivity::Installed()
{
    static NoHost none;
    return installed != nullptr ? *installed : none;
}

bool HostActivity::IsInstalled()
{
    return installed != nullptr;
}

} // namespace Orvane
