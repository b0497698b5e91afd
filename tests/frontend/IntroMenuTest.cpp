/*
 * Runs the intro as the director's only scene and steps time by hand, so positions, held pictures,
 * sizes and volume can be checked at exact moments of its timeline. Touches go in through the
 * director as well, and the end of the intro is seen through its Exited event, which the fixture
 * counts. The director is shared, so the fixture resets it before and after a test.
 */
#include "FrontEnd/IntroMenu.h"
#include "Presentation/AudioEngine.h"
#include "Presentation/Gui/TextureControl.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SoundPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

constexpr float W = 1024.0f;
constexpr float H = 768.0f;

// A new intro running as the director's scene with the build's pictures and music.
class IntroMenuTest : public ::testing::Test
{
protected:
    IntroMenuTest()
    {
        engine::Director::Shared().Reset();
        engine::Director::Shared().SetFrameSize(engine::Size(W, H));
        intro = new IntroMenu(nullptr);
        // Hooked before the scene runs, so no exit can be missed.
        intro->Exited.Hook(this, &IntroMenuTest::OnExited);
        engine::Scene* scene = IntroMenu::scene(intro);
        engine::Director::Shared().RunWithScene(scene);
        // Drops the fixture's own reference; the running scene is held by the director from here
        // on.
        scene->Release();
    }
    ~IntroMenuTest() override { engine::Director::Shared().Reset(); }

    void OnExited(IntroMenu*) { ++exits; }
    void Frame(float dt) { engine::Director::Shared().MainLoop(dt); }
    void Tap()
    {
        engine::Director::Shared().InjectTouchBegan(0, engine::Point(W / 2, H / 2));
        engine::Director::Shared().InjectTouchEnded(0, engine::Point(W / 2, H / 2));
    }
    float Volume() { return intro->GetAudio().GetMusicVolume(); }
    // How far the strip of pictures has moved, in screen widths.
    float Shift() const { return (0.5f * W - intro->GetImages()[0].control->GetPosition().x) / W; }

    IntroMenu* intro = nullptr;
    int exits = 0;
};

// The eased slide: the cubic Hermite curve from 0 to 1 with outer points 0 and no tension,
// whose tangents are 1/2 at the start and 0 at the end.
float Eased(float mu)
{
    const float mu2 = mu * mu;
    const float mu3 = mu2 * mu;
    // At 0.5 the first part gives 0.0625 and the second 0.5, together 0.5625: a little past the
    // middle.
    return (mu3 - 2 * mu2 + mu) * 0.5f + (-2 * mu3 + 3 * mu2);
}

TEST_F(IntroMenuTest, PicturesSlideInOnTheTimeline)
{
    struct Case
    {
        float t;
        float shift;
        int page;
    };
    const std::vector<Case> cases = {
        {2.0f, 0.0f, 0},
        {4.75f, Eased(0.5f), 0},
        {5.0f, 1.0f, 1},
        {7.4f, 1.0f, 1},
        {7.55f, 1.0f + Eased(0.5f), 1},
        {8.8f, 2.0f, 2},
        {8.9f, 2.0f + Eased(0.5f), 2},
        {9.5f, 3.0f, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.t);
        // Frames of a twentieth of a second, the last one landing on the time.
        while (intro->GetElapsed() + 0.05f < c.t)
        {
            Frame(0.05f);
        }
        // The remainder, at most about 0.05 s, puts the clock on the sampled time however the
        // earlier steps were rounded.
        Frame(c.t - intro->GetElapsed());
        EXPECT_NEAR(Shift(), c.shift, 1e-4f);
        EXPECT_EQ(intro->GetPage(), c.page);
        for (const IntroMenu::Image& image : intro->GetImages())
        {
            // Shift reads the first picture only; this shows that the others moved by the same
            // distance.
            EXPECT_NEAR(image.basePosition.x - image.control->GetPosition().x, c.shift * W, 0.05f);
        }
    }
    EXPECT_FLOAT_EQ(Eased(0.5f), 0.5625f);
}

// The pair held is the page on show and the one that slides in next; the last page has no
// successor and stands alone.
TEST_F(IntroMenuTest, AtMostTwoPicturesHoldTheirImages)
{
    const auto held = [this]
    {
        std::vector<std::string> names;
        for (const IntroMenu::Image& image : intro->GetImages())
        {
            names.push_back(image.control->GetTexture());
        }
        return names;
    };
    EXPECT_EQ(held(), (std::vector<std::string>{"intro1.png", "intro2.png", "", ""}));
    Frame(5.0f);
    EXPECT_EQ(held(), (std::vector<std::string>{"", "intro2.png", "intro3.png", ""}));
    Frame(3.0f);
    EXPECT_EQ(held(), (std::vector<std::string>{"", "", "intro3.png", "intro4.png"}));
    Frame(1.0f);
    EXPECT_EQ(held(), (std::vector<std::string>{"", "", "", "intro4.png"}));
}

TEST_F(IntroMenuTest, ThirdPictureGrowsFromSixtyToOneHundredTenPercent)
{
    const auto width = [this] { return intro->GetImages()[2].control->GetSize().width; };
    Frame(7.4f);
    EXPECT_NEAR(width(), 0.6f * W, 0.01f);
    Frame(0.3f); // 7.7 s: half way
    // The growth follows a quarter sine: 0.6 + 0.5 * sin(45°) is about 0.954, or 976 points of
    // 1024.
    EXPECT_NEAR(width(), (0.6f + 0.5f * std::sin(0.5f * 3.14159265f / 2)) * W, 0.05f);
    Frame(1.0f); // 8.7 s, still shown until the last slide
    EXPECT_NEAR(width(), 1.1f * W, 0.01f);
    Frame(0.1f);
    EXPECT_NEAR(Shift(), 2.0f, 1e-4f);
}

// Taps on through the fade to show that further taps neither restart it nor raise a second exit.
TEST_F(IntroMenuTest, TapsSkipTheIntroOnceAfterItsFade)
{
    Frame(0.05f);
    EXPECT_NEAR(Volume(), 0.5f, 0.01f);
    Tap();
    // A frame of no length lets the tap be handled without moving the clock, so the fade is timed
    // from here.
    Frame(0.0f);
    ASSERT_TRUE(intro->IsExiting());
    // Starts above the music's volume, so the first comparison can't fail by itself.
    float last = 1.0f;
    float seconds = 0.0f;
    while (exits == 0 && seconds < 1.0f)
    {
        Tap();
        Frame(0.05f);
        seconds += 0.05f;
        if (exits == 0)
        {
            EXPECT_LE(Volume(), last + 1e-6f);
            last = Volume();
        }
    }
    EXPECT_EQ(exits, 1);
    // The fade's 0.3 s, and the fader's last frame or two.
    EXPECT_GE(seconds, 0.3f - 1e-4f);
    EXPECT_LE(seconds, 0.45f + 1e-4f);
    EXPECT_FALSE(engine::SoundPlayer::Shared().IsBackgroundMusicPlaying());
    Tap();
    Frame(0.05f);
    Frame(0.05f);
    EXPECT_EQ(exits, 1);
}

// The frames add up to 10.19 s, just before the end at 10.2 s, and the next one passes it.
TEST_F(IntroMenuTest, WithoutATapTheIntroEndsAfterItsTimeline)
{
    for (int i = 0; i < 101; ++i)
    {
        Frame(0.1f);
    }
    Frame(0.09f);
    EXPECT_FALSE(intro->IsExiting());
    Frame(0.02f);
    EXPECT_TRUE(intro->IsExiting());
    EXPECT_EQ(exits, 0);
    Frame(0.18f); // the music fades over 0.38 s from 10.2 s
    // At 10.39 s, 0.19 of the 0.38 s have gone, so half the volume is left.
    EXPECT_NEAR(Volume(), 0.5f, 0.03f);
    for (int i = 0; i < 3; ++i)
    {
        Frame(0.1f);
    }
    EXPECT_EQ(exits, 1);
}

} // namespace
