#pragma once

#include "FrontEnd/HostActivity.h"

#include <string>

namespace Orvane::Desktop
{

// The host services on a desktop. Leaderboards, achievements, analytics, the rating prompt,
// the rewards and the feed view have no desktop counterpart: each request is one log line
// (shown with --verbose). A web page opens with xdg-open only when browsing is allowed, else
// it is logged. invokeQuit only raises the quit request; the program ends after the frame.
// With tracing on, every request is also printed to standard output.
class DesktopHost : public HostActivity
{
public:
    DesktopHost(bool allowBrowser, bool trace);

    void showLeaderBoards(int board) override;
    void showAchievements() override;
    void invokeAchivement(const std::string& id) override;
    void invokeHighScore(const std::string& board, int score) override;
    void invokeEvent(const std::string& text) override;
    void invokeBrowser(const std::string& address) override;
    void invokeAppirater(bool forced) override;
    void invokeQuit() override;
    void pocketChangeShowRewardNotification() override;
    void pocketChangeInvokeShop() override;
    void invokeFeedVisibility(bool visible) override;

    bool QuitRequested() const { return quitRequested; }

private:
    void Report(const std::string& call);
    // Starts xdg-open on the address without a shell; false when it could not start.
    static bool OpenInBrowser(const std::string& address);

    bool allowBrowser = false;
    bool trace = false;
    bool quitRequested = false;
};

} // namespace Orvane::Desktop
