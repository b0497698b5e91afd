/*
 * Checks that requests made through HostActivity go to the installed host, and that with none
 * installed they are only logged, so callers need no null check.
 */
#include "FrontEnd/HostActivity.h"

#include "RecordingHost.h"
#include "support/LogRecorder.h"

#include <gtest/gtest.h>

using Orvane::HostActivity;

namespace
{

TEST(HostActivityTest, WithoutAHostEveryRequestIsALoggedNoOpAndAnInstalledHostGetsThem)
{
    HostActivity::Install(nullptr);
    ASSERT_FALSE(HostActivity::IsInstalled());
    {
        LogRecorder log;
        HostActivity::Installed().invokeQuit();
        HostActivity::Installed().invokeHighScore("playroom", 10);
        EXPECT_TRUE(log.Logged("no host for invokeQuit"));
        EXPECT_TRUE(log.Logged("no host for invokeHighScore"));
    }

    RecordingHost host;
    // The host is a local object, so it has to be uninstalled before the test ends.
    HostActivity::Install(&host);
    EXPECT_TRUE(HostActivity::IsInstalled());
    HostActivity::Installed().invokeQuit();
    HostActivity::Installed().invokeFeedVisibility(false);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"invokeQuit", "invokeFeedVisibility false"}));

    HostActivity::Install(nullptr);
    HostActivity::Installed().invokeQuit();
    // Still two calls: the removed host gets nothing more.
    EXPECT_EQ(host.calls.size(), 2u);
}

} // namespace
