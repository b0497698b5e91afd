/*
 * Checks that Run calls OnLaunch only after InitInstance returned true, that Application::Shared()
 * follows the lifetime of application objects, and that the director takes its window size from
 * the GlView attached to it. TestApplication notes its callbacks in calls, so a test can compare
 * both their order and their absence. Shared() is process-wide and expected to be null between the
 * tests, so each test must destroy the applications it creates.
 */
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/GlView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class TestApplication : public engine::Application
{
public:
    bool initAnswer = true;
    std::vector<std::string> calls;

    bool InitInstance() override
    {
        calls.push_back("init");
        return initAnswer;
    }
    bool OnLaunch() override
    {
        calls.push_back("launch");
        return true;
    }
    void OnEnterBackground() override { calls.push_back("background"); }
    void OnEnterForeground() override { calls.push_back("foreground"); }
};

TEST(ApplicationTest, RunLaunchesOnlyWhenTheInstanceStarts)
{
    EXPECT_EQ(engine::Application::Shared(), nullptr);
    {
        TestApplication app;
        EXPECT_EQ(engine::Application::Shared(), &app);
        EXPECT_EQ(app.Run(), 0);
        EXPECT_EQ(app.calls, (std::vector<std::string>{"init", "launch"}));

        // Lives beside app and is destroyed before it; the null check after the block needs both
        // gone.
        TestApplication refusing;
        refusing.initAnswer = false;
        EXPECT_EQ(refusing.Run(), 1);
        EXPECT_EQ(refusing.calls, (std::vector<std::string>{"init"}));
    }
    EXPECT_EQ(engine::Application::Shared(), nullptr);
}

TEST(ApplicationTest, SharedNeverNamesAnApplicationThatIsGone)
{
    auto* first = new TestApplication();
    {
        TestApplication second;
        EXPECT_EQ(engine::Application::Shared(), &second);
        // Ending an application that is no longer the shared one must leave the pointer to second
        // alone.
        delete first; // the older one ends first
        EXPECT_EQ(engine::Application::Shared(), &second);
    }
    EXPECT_EQ(engine::Application::Shared(), nullptr);

    TestApplication older;
    {
        TestApplication newer;
        EXPECT_EQ(engine::Application::Shared(), &newer);
    }
    // When the newest ends, the pointer falls back to the older one still alive.
    EXPECT_EQ(engine::Application::Shared(), &older);
}

TEST(ApplicationTest, DirectorWindowSizeFollowsItsGlView)
{
    engine::Director& director = engine::Director::Shared();
    director.Reset();
    engine::GlView& view = engine::GlView::Shared();
    view.SetFrameSize(engine::Size(800, 580));
    EXPECT_EQ(director.WinSize(), engine::Size(0, 0)); // not the director's view yet

    director.SetOpenGLView(&view);
    EXPECT_EQ(director.OpenGLView(), &view);
    EXPECT_EQ(director.WinSizeInPixels(), engine::Size(800, 580));
    view.SetFrameSize(engine::Size(1024, 768));
    EXPECT_EQ(director.WinSize(), engine::Size(1024, 768));
    // GL counts y from the bottom: 768 - 8 = 760.
    EXPECT_EQ(director.ConvertToGL(engine::Point(10, 8)), engine::Point(10, 760));

    director.SetFrameSize(engine::Size(1024, 768), 2.0f);
    EXPECT_EQ(director.WinSize(), engine::Size(512, 384));
    EXPECT_EQ(director.WinSizeInPixels(), engine::Size(1024, 768));
    director.Reset();
    EXPECT_EQ(director.OpenGLView(), nullptr);
}

} // namespace
