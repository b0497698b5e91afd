/*
 * Runs the sound test screen inside the shared director and checks it from outside. The list must
 * name the sound files found in the asset folders, and a tap on a name must play that file while
 * the music goes on. Both tests rely on a sound and its label having the same index. The director
 * is shared state, so the fixture resets it before and after each test.
 */
#include "FrontEnd/TestSoundEngine.h"
#include "Presentation/Gui/Label.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SoundPlayer.h"
#include "engine/base/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace
{

// The sound test screen as the director's scene over the build's assets.
class TestSoundEngineTest : public ::testing::Test
{
protected:
    TestSoundEngineTest()
    {
        engine::Director::Shared().Reset();
        engine::Director::Shared().SetFrameSize(engine::Size(1024, 768));
        engine::Scene* scene = TestSoundEngine::scene();
        screen = static_cast<TestSoundEngine*>(scene->Children().front());
        engine::Director::Shared().RunWithScene(scene);
        // The scene came with a reference of its own. It is given up only after the director runs
        // the scene, so the screen pointer stays usable.
        scene->Release();
    }
    ~TestSoundEngineTest() override { engine::Director::Shared().Reset(); }

    // Labels measure y from the bottom and view points from the top, hence the flip: a label at y
    // 100 and 20 high is touched at 768 - 110 = 658. Both frames last zero seconds, so a tap takes
    // no time off the throttle.
    void Tap(const Orvane::Gui::Label* label)
    {
        const engine::Point p = label->GetGlobalPosition();
        const engine::Size s = label->GetSize();
        const engine::Point view(p.x + s.width / 2, 768 - (p.y + s.height / 2));
        engine::Director::Shared().InjectTouchBegan(0, view);
        engine::Director::Shared().MainLoop(0.0f);
        engine::Director::Shared().InjectTouchEnded(0, view);
        engine::Director::Shared().MainLoop(0.0f);
    }

    TestSoundEngine* screen = nullptr;
};

TEST_F(TestSoundEngineTest, ListsEverySoundOfTheAssetsOnce)
{
    std::vector<std::string> expected;
    for (const std::string& folder : engine::Files::AssetRoots())
    {
        for (const auto& entry : std::filesystem::directory_iterator(folder))
        {
            if (entry.path().extension() == ".ogg")
            {
                expected.push_back(entry.path().filename().string());
            }
        }
    }
    // unique drops only neighbouring duplicates, so the names are sorted first. A file present in
    // two asset folders is then expected once.
    std::sort(expected.begin(), expected.end());
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    // With no files at all the comparisons below would pass without testing anything.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(screen->GetSounds(), expected);
    ASSERT_EQ(screen->GetLabels().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(screen->GetLabels()[i]->GetText(), expected[i]);
    }
}

TEST_F(TestSoundEngineTest, TappedNamePlaysItsSoundOverTheLoopingMusic)
{
    EXPECT_TRUE(engine::SoundPlayer::Shared().IsBackgroundMusicPlaying());
    const auto& sounds = screen->GetSounds();
    const auto yahoo = std::find(sounds.begin(), sounds.end(), "Yahoo.ogg");
    ASSERT_NE(yahoo, sounds.end());
    Tap(screen->GetLabels()[yahoo - sounds.begin()]);
    ASSERT_NE(screen->GetLastPlayed(), 0u);
    EXPECT_TRUE(engine::SoundPlayer::Shared().IsEffectPlaying(screen->GetLastPlayed()));
    // The throttle refuses the same file at once, and lets it through after a quarter second.
    Tap(screen->GetLabels()[yahoo - sounds.begin()]);
    EXPECT_EQ(screen->GetLastPlayed(), 0u);
    // 20 frames of 1/60 s make a third of a second, safely past the quarter second.
    for (int i = 0; i < 20; ++i)
    {
        engine::Director::Shared().MainLoop(1.0f / 60.0f);
    }
    Tap(screen->GetLabels()[yahoo - sounds.begin()]);
    EXPECT_NE(screen->GetLastPlayed(), 0u);
}

} // namespace
