/*
 * Sends requests through the installed C++ host bridge to a real JVM and compares them with the
 * calls the Java host recorded. StartJava must run first in each test: it sets the machine pointer
 * that the checks and the teardown use. Once Java runs, the teardown also searches everything the
 * JVM printed, so a JNI misuse fails a test whose own expectations hold.
 */
#include "FrontEnd/HostActivity.h"

#include "JavaMachine.h"
#include "support/LogRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using Orvane::HostActivity;

namespace
{

// The bridge installed by the library-load entry, over the full or the partial host class.
class HostBridgeTest : public ::testing::Test
{
protected:
    // Starts Java with the variant's host class; a test goes on only when this neither skipped
    // (another variant holds this process's machine) nor failed.
    void StartJava(const std::string& variant)
    {
        std::string error;
        java = JavaMachine::Get(variant, error);
        // Only a machine already running the other variant gives this phrase; a JVM that did not
        // start goes on to the assertion. Both macros return from StartJava alone, so each test
        // must check IsSkipped and HasFatalFailure itself.
        if (java == nullptr && error.find("run the test alone") != std::string::npos)
        {
            GTEST_SKIP() << error;
        }
        ASSERT_NE(java, nullptr) << error;
        ASSERT_TRUE(HostActivity::IsInstalled());
        // Drops calls recorded by earlier tests, because the host class outlives a test.
        java->TakeCalls();
    }

    void TearDown() override
    {
        if (java == nullptr)
        {
            return;
        }
        EXPECT_FALSE(java->env->ExceptionCheck());
        const std::string output = JavaMachine::Output();
        // The output gathers for the whole process, so a warning printed during an earlier test
        // fails the later ones too.
        EXPECT_EQ(output.find("WARNING"), std::string::npos) << output;
        EXPECT_EQ(output.find("FATAL"), std::string::npos) << output;
    }

    HostActivity& Host() { return HostActivity::Installed(); }

    JavaMachine* java = nullptr;
};

TEST_F(HostBridgeTest, EveryHostMethodGetsItsArguments)
{
    StartJava("full");
    if (IsSkipped() || HasFatalFailure())
    {
        return;
    }
    struct Case
    {
        std::function<void(HostActivity&)> request;
        std::string call;
    };
    const std::vector<Case> cases = {
        {[](HostActivity& h) { h.showLeaderBoards(0); }, "showLeaderBoards 0"},
        {[](HostActivity& h) { h.showLeaderBoards(-7); }, "showLeaderBoards -7"},
        {[](HostActivity& h) { h.showAchievements(); }, "showAchievements"},
        {[](HostActivity& h) { h.invokeAchivement("1829"); }, "invokeAchivement 1829"},
        {[](HostActivity& h) { h.invokeHighScore("playroom", 123456); },
         "invokeHighScore playroom 123456"},
        {[](HostActivity& h) { h.invokeHighScore("playroom", -1); }, "invokeHighScore playroom -1"},
        {[](HostActivity& h) { h.invokeEvent("Level 1-4 complete"); },
         "invokeEvent Level 1-4 complete"},
        {[](HostActivity& h) { h.invokeEvent("100% done"); }, "invokeEvent 100% done"},
        {[](HostActivity& h) { h.invokeBrowser("https://example.org/a?b=c"); },
         "invokeBrowser https://example.org/a?b=c"},
        {[](HostActivity& h) { h.invokeAppirater(false); }, "invokeAppirater false"},
        {[](HostActivity& h) { h.invokeAppirater(true); }, "invokeAppirater true"},
        {[](HostActivity& h) { h.invokeQuit(); }, "invokeQuit"},
        {[](HostActivity& h) { h.pocketChangeShowRewardNotification(); },
         "pocketChangeShowRewardNotification"},
        {[](HostActivity& h) { h.pocketChangeInvokeShop(); }, "pocketChangeInvokeShop"},
        {[](HostActivity& h) { h.invokeFeedVisibility(true); }, "invokeFeedVisibility true"},
        {[](HostActivity& h) { h.invokeFeedVisibility(false); }, "invokeFeedVisibility false"},
    };
    for (const Case& c : cases)
    {
        c.request(Host());
        // The whole list is compared, so a stray second call fails as well as a wrong argument.
        EXPECT_EQ(java->TakeCalls(), std::vector<std::string>{c.call});
    }
}

// JNI's modified UTF-8 has no four-byte sequences and writes a zero byte as two bytes, so the fish
// and the text with a zero inside need a proper conversion. Invalid bytes must arrive as U+FFFD,
// seen here as EF BF BD: a lone C3 gives one, the overlong C0 AF two, the encoded surrogate ED A0
// 80 three, and F4 90 80 80, beyond U+10FFFF, four.
TEST_F(HostBridgeTest, TextsReachJavaAsValidText)
{
    StartJava("full");
    if (IsSkipped() || HasFatalFailure())
    {
        return;
    }
    // Expected: the text as Java holds it, written back as UTF-8.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Küche", "Küche"},
        {"\xF0\x9F\x90\x9F fish", "\xF0\x9F\x90\x9F fish"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"\xC3", "\xEF\xBF\xBD"},
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& [text, seen] : cases)
    {
        Host().invokeEvent(text);
        EXPECT_EQ(java->TakeCalls(), std::vector<std::string>{"invokeEvent " + seen});
    }
}

TEST_F(HostBridgeTest, HostMethodThatThrowsIsClearedAndTheNextCallWorks)
{
    StartJava("full");
    if (IsSkipped() || HasFatalFailure())
    {
        return;
    }
    LogRecorder log;
    Host().invokeEvent("throw");
    // Most JNI calls are not allowed while an exception is pending, so the bridge must clear it
    // before it returns.
    EXPECT_FALSE(java->env->ExceptionCheck());
    EXPECT_TRUE(log.Logged("invokeEvent"));
    Host().invokeEvent("after");
    EXPECT_EQ(java->TakeCalls(), std::vector<std::string>{"invokeEvent after"});
}

TEST_F(HostBridgeTest, MissingHostMethodIsLoggedAndNothingIsCalled)
{
    StartJava("partial");
    if (IsSkipped() || HasFatalFailure())
    {
        return;
    }
    LogRecorder log;
    Host().pocketChangeInvokeShop();
    EXPECT_FALSE(java->env->ExceptionCheck());
    EXPECT_TRUE(log.Logged("get method id of pocketChangeInvokeShop error"));
    EXPECT_TRUE(java->TakeCalls().empty());
    Host().pocketChangeInvokeShop();
    // The count covers both requests, so each failed lookup logs this exact line once.
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(),
                         "get method id of pocketChangeInvokeShop error"),
              2);
    Host().showAchievements();
    EXPECT_EQ(java->TakeCalls(), std::vector<std::string>{"showAchievements"});
}

TEST_F(HostBridgeTest, ManyCallsInOneNativeFrameLeaveNoLocalReferences)
{
    StartJava("full");
    if (IsSkipped() || HasFatalFailure())
    {
        return;
    }
    // The frame promises room for 16 local references, while the loop makes 30000 calls.
    // References left behind would pass that room, and -Xcheck:jni prints a warning that TearDown
    // finds.
    ASSERT_EQ(java->env->PushLocalFrame(16), 0);
    for (int i = 0; i < 10000; ++i)
    {
        Host().invokeAchivement("1829");
        Host().invokeHighScore("playroom", i);
        Host().showAchievements();
    }
    java->env->PopLocalFrame(nullptr);
    EXPECT_EQ(java->TakeCalls().size(), 30000u);
}

TEST_F(HostBridgeTest, ThreadUnknownToTheJvmIsAttachedForTheCall)
{
    StartJava("full");
    if (IsSkipped() || HasFatalFailure())
    {
        return;
    }
    // A JNIEnv belongs to one thread, so the bridge cannot use the main thread's here. The join
    // ends the call before the record is read.
    std::thread worker([this] { Host().invokeAchivement("1849"); });
    worker.join();
    EXPECT_EQ(java->TakeCalls(), std::vector<std::string>{"invokeAchivement 1849"});
}

} // namespace
