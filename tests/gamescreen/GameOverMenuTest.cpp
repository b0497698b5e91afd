/*
 * Puts one game-over panel under the fixture's GUI root, hooks its two choice events to a recorder
 * and checks it without the in-game menu around it. Level results are fed in through the shared
 * stats object and reach the panel when Display is called, while button taps come back as recorded
 * event names.
 */
#include "GameScreen/Menus/GameOverMenu.h"

#include "Presentation/Gui/Label.h"
#include "Presentation/Gui/OpacityButton.h"
#include "Presentation/ParticleManager.h"

#include "MenuFixture.h"
#include "NamedEventRecorder.h"

#include <gtest/gtest.h>

#include <vector>

using Orvane::GameOverMenu;

namespace
{

class GameOverMenuTest : public ::testing::Test, public MenuFixture
{
protected:
    GameOverMenuTest()
    {
        menu = new GameOverMenu(engine::Size(HudScene::Width, HudScene::Height));
        menu->SetParent(root);
        menu->RetrySelected.Hook(&raised, &Raised::Retry);
        menu->QuitSelected.Hook(&raised, &Raised::Quit);
        gui.Frame();
    }

    NamedEventRecorder named{"GameOver"};
    Raised raised;
    GameOverMenu* menu = nullptr;
};

TEST_F(GameOverMenuTest, NamesWhyTheLevelWasLostAndStartsTheFanfareOnce)
{
    struct Case
    {
        const char* name;
        bool outOfBounds;
        const char* title;
    };
    const std::vector<Case> cases = {
        {"the fish left the level", true, "out of bounds!"},
        {"the tails ran out", false, "out of tails!"},
    };
    // Before the first Display the title already reads as a loss by tails, which is why the
    // out-of-bounds case comes first in the table: it has to change the text.
    EXPECT_EQ(menu->GetTitleLabel()->GetText(), "out of tails!");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that a size of one proves one event per Display.
        named.seen.clear();
        stats.Reset(3, nullptr, level.get());
        stats.SetFishOutOfBounds(c.outOfBounds);
        stats.Finish(false);
        // Pausing hid the world's particles; the end screen shows them again.
        Orvane::Rendering::ParticleManager::Instance()->SetVisible(false);
        menu->Display(&stats);
        EXPECT_EQ(menu->GetTitleLabel()->GetText(), c.title);
        ASSERT_EQ(named.seen.size(), 1u);
        EXPECT_EQ(named.seen[0].name, "GameOver");
        EXPECT_EQ(named.seen[0].object, static_cast<void*>(menu));
        EXPECT_TRUE(Orvane::Rendering::ParticleManager::Instance()->IsVisible());
    }
}

TEST_F(GameOverMenuTest, RetryAndLevelSelectRaiseTheirChoice)
{
    // The scale is 1024 / 1024 = 1, so the centres are expected at x = 682.67 and 341.33 and at y
    // = 75.
    const float s = HudScene::Width / 1024.0f;
    EXPECT_FLOAT_EQ(Centre(menu->GetRetryButton()).x, 2.0f * HudScene::Width / 3.0f);
    EXPECT_FLOAT_EQ(Centre(menu->GetLevelSelectButton()).x, HudScene::Width / 3.0f);
    EXPECT_FLOAT_EQ(Centre(menu->GetRetryButton()).y, 75.0f * s);
    gui.Tap(Centre(menu->GetRetryButton()));
    gui.Tap(Centre(menu->GetLevelSelectButton()));
    // The middle of the screen, (512, 384), lies on neither button, so this tap must add nothing
    // to the list.
    gui.Tap(engine::Point(HudScene::Width / 2.0f, HudScene::Height / 2.0f));
    EXPECT_EQ(raised.seen, (std::vector<std::string>{"Retry", "Quit"}));
}

} // namespace
