/*
 * Checks the pause menu by feeding it game state through Display and reading back its labels, draw
 * counts and raised events. The fixture hooks the four choices to one recorder, so a test clears
 * the recorder, taps a button's centre and compares the whole list of names seen. Text is checked
 * after Display, while draw counts need a frame to have run since. Layout is checked in a
 * 1024-wide design scaled to the scene.
 */
#include "GameScreen/Menus/PauseMenu.h"

#include "Presentation/Gui/Label.h"
#include "Presentation/Gui/OpacityButton.h"

#include "MenuFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using Orvane::PauseMenu;

namespace
{

class PauseMenuTest : public ::testing::Test, public MenuFixture
{
protected:
    PauseMenuTest()
    {
        menu = new PauseMenu(engine::Size(HudScene::Width, HudScene::Height));
        menu->SetParent(root);
        menu->ResumeSelected.Hook(&raised, &Raised::Resume);
        menu->RetrySelected.Hook(&raised, &Raised::Retry);
        menu->TipsSelected.Hook(&raised, &Raised::Tips);
        menu->QuitSelected.Hook(&raised, &Raised::Quit);
        gui.Frame();
    }

    Raised raised;
    PauseMenu* menu = nullptr;
};

TEST_F(PauseMenuTest, ShowsTheLevelNumberAndLowerCasedNameWithItsStarTargets)
{
    // Display copies the state into labels at the time of the call, so each later change of stats
    // below is followed by another Display.
    menu->Display(&stats);
    EXPECT_EQ(menu->GetTitleLabel()->GetText(), "5. stacked shelves");
    EXPECT_EQ(menu->GetTwoStarLabel()->GetText(), "12500");
    EXPECT_EQ(menu->GetThreeStarLabel()->GetText(), "20000");
    gui.Frame();
    EXPECT_EQ(gui.DrawnCount("UI/score_bg"), 1);
    // Title and both targets in glyphs (the space draws nothing).
    EXPECT_EQ(gui.DrawnCount("UI/Font"), 16 + 5 + 5);

    // The next level shown follows the game state.
    gui.assets.Write("other.xml", "<Level name=\"Attic\" pointsFor2Stars=\"700\" "
                                  "pointsFor3Stars=\"900\"/>");
    // The level number is counted from zero and the title from one: SetLevelNo(0) gives "1.
    // attic".
    Orvane::Level other("other.xml");
    other.SetLevelNo(0);
    stats.Reset(3, nullptr, &other);
    menu->Display(&stats);
    EXPECT_EQ(menu->GetTitleLabel()->GetText(), "1. attic");
    EXPECT_EQ(menu->GetTwoStarLabel()->GetText(), "700");
    EXPECT_EQ(menu->GetThreeStarLabel()->GetText(), "900");

    // With no level the labels must be emptied, or they would still show "1. attic" and 700 from
    // the step before.
    stats.Reset(3, nullptr, nullptr);
    menu->Display(&stats);
    EXPECT_EQ(menu->GetTitleLabel()->GetText(), "");
    EXPECT_EQ(menu->GetTwoStarLabel()->GetText(), "");
}

TEST_F(PauseMenuTest, EachButtonRaisesItsOwnChoiceOnce)
{
    struct Case
    {
        const char* design;
        std::function<Orvane::OpacityButton*(PauseMenu*)> button;
        const char* raised;
    };
    const std::vector<Case> cases = {
        {"UI/btn_resume", [](PauseMenu* m) { return m->GetResumeButton(); }, "Resume"},
        {"UI/btn_retry", [](PauseMenu* m) { return m->GetRetryButton(); }, "Retry"},
        {"UI/btn_tips", [](PauseMenu* m) { return m->GetTipsButton(); }, "Tips"},
        {"UI/btn_levelselect", [](PauseMenu* m) { return m->GetLevelSelectButton(); }, "Quit"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.raised);
        // Clearing first lets the comparison with a one-element list prove two things: the tap
        // raised this choice once, and it raised no other.
        raised.seen.clear();
        Orvane::OpacityButton* button = c.button(menu);
        EXPECT_EQ(button->GetDesign(), c.design);
        EXPECT_EQ(gui.DrawnCount(c.design), 1);
        gui.Tap(Centre(button));
        EXPECT_EQ(raised.seen, std::vector<std::string>{c.raised});
    }
    // A tap on the middle of the screen is no choice.
    raised.seen.clear();
    gui.Tap(engine::Point(HudScene::Width / 2.0f, HudScene::Height / 2.0f));
    EXPECT_TRUE(raised.seen.empty());
}

TEST_F(PauseMenuTest, ButtonsSitAlongTheBottomInTheirOrder)
{
    const float s = HudScene::Width / 1024.0f;
    struct Case
    {
        Orvane::OpacityButton* button;
        float centreX;
    };
    const std::vector<Case> cases = {
        {menu->GetTipsButton(), HudScene::Width / 3.0f},
        {menu->GetLevelSelectButton(), HudScene::Width / 2.0f},
        {menu->GetRetryButton(), 2.0f * HudScene::Width / 3.0f},
    };
    for (const Case& c : cases)
    {
        EXPECT_FLOAT_EQ(Centre(c.button).x, c.centreX);
        EXPECT_FLOAT_EQ(Centre(c.button).y, 75.0f * s);
    }
    // This one is measured by its position rather than its centre, 137 design units in from the
    // right edge.
    EXPECT_FLOAT_EQ(menu->GetResumeButton()->GetPosition().x, HudScene::Width - 137.0f * s);
}

} // namespace
