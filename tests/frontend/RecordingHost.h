/*
 * Takes the place of the platform host and turns each request into a line of text, in the order
 * received, without carrying anything out. Tests compare the list with what they expect, and clear
 * it first when earlier requests would get in the way.
 */
#pragma once

#include "FrontEnd/HostActivity.h"

#include <string>
#include <vector>

// Records the host requests by name.
class RecordingHost : public Orvane::HostActivity
{
public:
    void showLeaderBoards(int) override { calls.push_back("showLeaderBoards"); }
    void showAchievements() override { calls.push_back("showAchievements"); }
    void invokeAchivement(const std::string&) override { calls.push_back("invokeAchivement"); }
    void invokeHighScore(const std::string&, int) override { calls.push_back("invokeHighScore"); }
    void invokeEvent(const std::string&) override { calls.push_back("invokeEvent"); }
    void invokeBrowser(const std::string&) override { calls.push_back("invokeBrowser"); }
    void invokeAppirater(bool) override { calls.push_back("invokeAppirater"); }
    void invokeQuit() override { calls.push_back("invokeQuit"); }
    void pocketChangeShowRewardNotification() override
    {
        calls.push_back("pocketChangeShowRewardNotification");
    }
    void pocketChangeInvokeShop() override { calls.push_back("pocketChangeInvokeShop"); }
    void invokeFeedVisibility(bool visible) override
    {
        // The one request whose argument is kept, so that showing and hiding can be told apart.
        calls.push_back(visible ? "invokeFeedVisibility true" : "invokeFeedVisibility false");
    }

    std::vector<std::string> calls;
};
