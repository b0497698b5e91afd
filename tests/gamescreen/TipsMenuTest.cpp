/*
 * Checks the tips menu in its two modes: browsing with buttons, and forced, where a tap closes it.
 * The tips come from a process-wide manager, so the constructor fills it once but resets and
 * unlocks it for each test, leaving the third tip current. Display picks the mode and shows the
 * current tip; taps then either page through the unlocked tips or raise Resume.
 */
#include "GameScreen/Menus/TipsMenu.h"

#include "Presentation/Gui/Label.h"
#include "Presentation/Gui/OpacityButton.h"
#include "Presentation/Gui/TextureControl.h"
#include "Simulation/Tutorial/TipsManager.h"

#include "MenuFixture.h"

#include <gtest/gtest.h>

#include <vector>

using Orvane::TipsManager;
using Orvane::TipsMenu;

namespace
{

class TipsMenuTest : public ::testing::Test, public MenuFixture
{
protected:
    TipsMenuTest()
    {
        // The manager lives for the process: its tips are added once.
        TipsManager* tips = TipsManager::Instance();
        // Without this check each new fixture would add the same four tips again, and the
        // numbering and wrap-around would no longer match.
        if (tips->GetTips().empty())
        {
            tips->AddTip("fling", "Pull And FLING", "tip_fling.png", 1, 1);
            tips->AddTip("poke", "Poke", "tip_poke.png", 2, 1);
            tips->AddTip("mulligan", "Take It Back", "tip_mulligan.png", 3, 1);
            tips->AddTip("fire", "Fire Burns Wood", "tip_fire.png", 9, 1);
        }
        // Unlocks made by an earlier test survive in the manager, so they are dropped before the
        // known state is set up. The other way round, the reset would undo the unlock.
        tips->Reset();
        tips->Unlock(3, Orvane::LevelChapter::PlayRoom); // the first three; the third current
        menu = new TipsMenu(engine::Size(HudScene::Width, HudScene::Height));
        menu->SetParent(root);
        menu->ResumeSelected.Hook(&raised, &Raised::Resume);
        gui.Frame();
    }

    std::string Title() const { return menu->GetTitleLabel()->GetText(); }

    Raised raised;
    TipsMenu* menu = nullptr;
};

TEST_F(TipsMenuTest, ShowsTheCurrentTipNumberedFromOneWithItsPicture)
{
    // Before the first Display the title is a general heading, not a tip.
    EXPECT_EQ(Title(), "how to orvane");
    menu->Display(false);
    EXPECT_EQ(Title(), "3. take it back");
    EXPECT_EQ(menu->GetTipImage()->GetTexture(), "tip_mulligan.png");
}

TEST_F(TipsMenuTest, NextAndPreviousPageThroughTheUnlockedTipsWrappingAround)
{
    menu->Display(false);
    gui.Frame();
    // The tap points are taken once and reused for all steps, so the buttons must keep their
    // places while the pages change.
    const engine::Point next = Centre(menu->GetNextButton());
    const engine::Point previous = Centre(menu->GetPreviousButton());
    struct Step
    {
        engine::Point tap;
        const char* title;
        const char* image;
    };
    // The locked fourth tip is never shown.
    const std::vector<Step> steps = {
        {next, "1. pull and fling", "tip_fling.png"},
        {next, "2. poke", "tip_poke.png"},
        {next, "3. take it back", "tip_mulligan.png"},
        {next, "1. pull and fling", "tip_fling.png"},
        {previous, "3. take it back", "tip_mulligan.png"},
        {previous, "2. poke", "tip_poke.png"},
    };
    // The menu opens on tip 3, so the first tap already wraps to 1. Later, going back from 1 wraps
    // to 3, which skips the locked fourth.
    for (const Step& step : steps)
    {
        gui.Tap(step.tap);
        EXPECT_EQ(Title(), step.title);
        EXPECT_EQ(menu->GetTipImage()->GetTexture(), step.image);
    }
    // Paging stays inside the menu: none of the seven taps raises a choice, Resume included.
    EXPECT_TRUE(raised.seen.empty());
}

TEST_F(TipsMenuTest, ForcedModeHasNoButtonsAndAnyTapCloses)
{
    struct Case
    {
        const char* name;
        bool forced;
        engine::Point tap;
        int resumes;
    };
    // One point lies on the picture and one 5 units from two screen edges, both clear of the
    // buttons. The same tap thus closes the menu in forced mode and does nothing while browsing.
    const engine::Point middle(HudScene::Width / 2.0f, HudScene::Height / 2.0f);
    const engine::Point corner(5.0f, HudScene::Height - 5.0f);
    const std::vector<Case> cases = {
        {"forced, tap on the picture", true, middle, 1},
        {"forced, tap in a corner", true, corner, 1},
        {"browsing, tap on the picture", false, middle, 0},
        {"browsing, tap in a corner", false, corner, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        raised.seen.clear();
        menu->Display(c.forced);
        gui.Frame();
        for (Orvane::OpacityButton* b :
             {menu->GetPreviousButton(), menu->GetNextButton(), menu->GetCloseButton()})
        {
            // Visibility is asked for globally, so a button also counts as hidden when a parent
            // hides it. The draw counts below confirm the same on screen.
            EXPECT_EQ(b->GetGlobalVisible(), !c.forced);
        }
        const int buttons = gui.DrawnCount("UI/btn_left") + gui.DrawnCount("UI/btn_right") +
                            gui.DrawnCount("UI/btn_close");
        EXPECT_EQ(buttons, c.forced ? 0 : 3);
        gui.Tap(c.tap);
        EXPECT_EQ(static_cast<int>(raised.seen.size()), c.resumes);
    }
    // Browsing, the close button resumes, once.
    raised.seen.clear();
    menu->Display(false);
    // The last case left the menu browsing with its buttons laid out, so the close button can be
    // tapped without another frame.
    gui.Tap(Centre(menu->GetCloseButton()));
    EXPECT_EQ(raised.seen, std::vector<std::string>{"Resume"});
}

} // namespace
