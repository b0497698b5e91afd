#pragma once

#include <string>

namespace Orvane
{

// The services of the program that hosts the game (an Android activity over JNI, or the
// desktop program): leaderboards, achievements, analytics, web pages, the rating prompt, the
// rewards shop, the feed view and quitting. The game only asks; it never waits for an outcome.
// The host installs its implementation once before the game starts; the game calls the
// installed one from the render thread. With none installed every request is a logged no-op.
class HostActivity
{
public:
    virtual ~HostActivity() = default;

    virtual void showLeaderBoards(int board) = 0;
    virtual void showAchievements() = 0;
    virtual void invokeAchivement(const std::string& id) = 0;
    virtual void invokeHighScore(const std::string& board, int score) = 0;
    virtual void invokeEvent(const std::string& text) = 0;
    virtual void invokeBrowser(const std::string& address) = 0;
    virtual void invokeAppirater(bool forced) = 0;
    virtual void invokeQuit() = 0;
    virtual void pocketChangeShowRewardNotification() = 0;
    virtual void pocketChangeInvokeShop() = 0;
    virtual void invokeFeedVisibility(bool visible) = 0;

    // Not owned; null removes the installed host.
    static void Install(HostActivity* host);
    // The installed host, or a stand-in that logs each request and does nothing else.
    static HostActivity& Installed();
    static bool IsInstalled();
};

} // namespace Orvane
