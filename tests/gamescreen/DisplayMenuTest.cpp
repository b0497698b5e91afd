/*
 * Checks that the in-game display follows the game's state: the tails count, the warning message,
 * the mulligan button with its arrow, and the rows of power-up icons. The tests change GameStats,
 * its mulligan or a power-up, and the display reacts through what it has hooked on them. The
 * result is read back from its controls and from what the scene drew. The display, the stats and
 * the power-ups point at one another, so the order in which they are built and torn down matters.
 */
#include "GameScreen/Menus/DisplayMenu.h"
#include "GameScreen/Menus/PowerUpControl.h"

#include "Presentation/Gui/Label.h"
#include "Presentation/Gui/OpacityButton.h"
#include "Presentation/Gui/TextMessage.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/PowerUps/DynamitePowerUp.h"
#include "Simulation/PowerUps/FirePowerUp.h"
#include "Simulation/PowerUps/IcePowerUp.h"
#include "Simulation/PowerUps/PinChusionPowerUp.h"
#include "Simulation/Progress/LevelInfo.h"
#include "Simulation/Rules/GameStats.h"
#include "Simulation/World/Simulation.h"

#include "HudScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using engine::Point;
using Orvane::DisplayMenu;
using Orvane::GameStats;
using Orvane::PowerUp;
using Orvane::PowerUpControl;

namespace
{

constexpr float H = HudScene::Height;

class DisplayMenuTest : public ::testing::Test
{
protected:
    // The stats are reset to five tails before the display is built on them, so its first label
    // already has a count to show.
    DisplayMenuTest()
    {
        simulation.AddObject(&fish);
        stats.Reset(5, nullptr, nullptr);
        stats.SetPointsAllowed(true);
        display = new DisplayMenu(engine::Size(HudScene::Width, H), &stats);
        display->SetParent(gui.Show());
        gui.Frame();
    }
    // The display goes first, while the stats and power-ups it listens to still exist. The
    // power-ups go next, before the fish they were activated on leaves the simulation. A test that
    // has deleted the display itself must set the pointer to null, which makes this delete do
    // nothing.
    ~DisplayMenuTest() override
    {
        delete display;
        powerUps.clear();
        simulation.RemoveObject(&fish);
        simulation.Reset();
    }

    // The scene's pick-up: made, activated, combined with those carried, then reported.
    template <class P> P* PickUp()
    {
        powerUps.push_back(std::make_unique<P>(simulation.GetContacter()));
        P* powerUp = static_cast<P*>(powerUps.back().get());
        // Activation comes before the list is built, because inactive power-ups are left out of it
        // and the new one has to take part in the combining.
        powerUp->Activate(&fish);
        std::vector<PowerUp*> list;
        for (const auto& each : powerUps)
        {
            if (each->IsActive())
            {
                list.push_back(each.get());
            }
        }
        for (PowerUp* each : list)
        {
            each->CombinePowerUp(list);
        }
        // Reported last, so the display hears of the pick-up when combining is already done. A
        // second dynamite has by then been merged into the first and gets no row.
        stats.PowerupPickedUp(nullptr, powerUp);
        return powerUp;
    }

    // The "two shots left!" messages on the display.
    int Warnings() const
    {
        // Looks through the display's direct children. The cast gives null for a child of another
        // type, which then counts as zero.
        int n = 0;
        for (int i = 0; i < display->ChildrenCount(); ++i)
        {
            auto* message = dynamic_cast<Orvane::TextMessage*>(display->GetChild(i));
            n += message != nullptr && message->GetText() == "two shots left!" ? 1 : 0;
        }
        return n;
    }

    Orvane::Logic::Simulation simulation;
    Orvane::Fish fish{b2Vec2(0.0f, 1.4f), 1.3f};
    std::vector<std::unique_ptr<PowerUp>> powerUps;
    HudScene gui;
    GameStats stats;
    DisplayMenu* display = nullptr;
};

TEST_F(DisplayMenuTest, TailsLabelShowsTheCountAndBouncesForASecondOnEachChange)
{
    Orvane::Gui::Label* tails = display->GetTailsLabel();
    EXPECT_EQ(tails->GetText(), " x 5");
    // 70 frames are more than a second, so a bounce left over from the start has ended and the
    // label is at its resting size of 80.
    gui.Frames(70);
    ASSERT_FLOAT_EQ(tails->GetFontSize(), 80.0f);
    stats.SetTails(4);
    EXPECT_EQ(tails->GetText(), " x 4");
    float largest = 0.0f;
    for (int i = 0; i < 12; ++i) // the first 0.2 s
    {
        gui.Frame();
        largest = std::max(largest, tails->GetFontSize());
    }
    // The peak must come close to one and a half times the resting size, 1.5 * 80 = 120, without
    // passing it.
    EXPECT_GE(largest, 115.0f);
    EXPECT_LE(largest, 120.0f);
    gui.Frames(50); // past the second
    const float settled = tails->GetFontSize();
    // The end of the bounce need not land exactly on 80. What counts is that the size then stays
    // put for another 20 frames.
    EXPECT_NEAR(settled, 80.0f, 1.0f);
    gui.Frames(20);
    EXPECT_FLOAT_EQ(tails->GetFontSize(), settled); // the bounce has let go
}

TEST_F(DisplayMenuTest, TwoShotsLeftWarnsOnlyAfterATurnLeavingExactlyTwoTailsOutOfTheWater)
{
    // Covers one, two and three tails, in and out of the water, so a warning for "two or fewer" or
    // one that ignores the water would fail.
    struct Case
    {
        int tails;
        bool inWater;
        int warnings;
    } const cases[] = {{1, false, 0}, {2, false, 1}, {3, false, 0},
                       {1, true, 0},  {2, true, 0},  {3, true, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.tails << " tails, in water " << c.inWater);
        // The tails are set before the turn ends, since the warning is decided when the turn
        // completes.
        stats.SetTails(c.tails);
        stats.TurnCompleted(false, c.inWater);
        EXPECT_EQ(Warnings(), c.warnings);
        gui.Frames(234, 1.0f / 60.0f); // 3.9 s
        EXPECT_EQ(Warnings(), c.warnings);
        // 234 + 12 = 246 frames make 4.1 s. The message must be gone here, or it would be counted
        // again in the next case.
        gui.Frames(12); // past 4 s the message has gone
        EXPECT_EQ(Warnings(), 0);
    }
}

TEST_F(DisplayMenuTest, MulliganButtonShowsWhileAllowedWithItsCountAboveOne)
{
    // A count of 1 leaves the label empty, and a count of 0 hides the button even though a
    // mulligan is allowed. In the last case the label keeps its "2" while hidden.
    struct Case
    {
        bool allowed;
        int count;
        bool visible;
        const char* text;
    } const cases[] = {{true, 1, true, ""},
                       {true, 2, true, "2"},
                       {true, 3, true, "3"},
                       {true, 0, false, ""},
                       {false, 2, false, "2"}};
    Orvane::Mulligan* mulligan = stats.GetMulligan();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.allowed << " " << c.count);
        // Setting the opposite value first makes the later SetAllowed a real change in every case,
        // whatever the case before left behind.
        mulligan->SetAllowed(!c.allowed);
        mulligan->SetCount(c.count);
        mulligan->SetAllowed(c.allowed);
        EXPECT_EQ(display->GetMulliganButton()->GetVisible(), c.visible);
        EXPECT_EQ(display->GetMulliganLabel()->GetVisible(), c.visible);
        EXPECT_EQ(display->GetMulliganLabel()->GetText(), c.text);
        gui.Frame();
        EXPECT_EQ(gui.DrawnCount("UI/btn_mulligan"), c.visible ? 1 : 0);
    }
}

TEST_F(DisplayMenuTest, MulliganButtonSpendsOneUntilTheLevelIsOver)
{
    stats.TurnCompleted(false, false);
    ASSERT_TRUE(display->GetMulliganButton()->GetVisible());
    const Point p = display->GetMulliganButton()->GetGlobalPosition();
    // The point is kept because the later tap aims at the same place after the button has been
    // hidden. It lies 20 units in from the button's corner.
    const Point centre(p.x + 20.0f, p.y + 20.0f);
    gui.Tap(centre);
    EXPECT_EQ(stats.GetMulligan()->GetCount(), 2);
    EXPECT_FALSE(display->GetMulliganButton()->GetVisible());

    // A used mulligan hides the button, and the end of the next turn brings it back.
    stats.TurnCompleted(false, false);
    ASSERT_TRUE(display->GetMulliganButton()->GetVisible());
    stats.Finish(false);
    EXPECT_FALSE(display->GetMulliganButton()->GetVisible());
    // Once the level is over allowing a mulligan shows nothing, and a click spends none.
    stats.GetMulligan()->SetAllowed(false);
    stats.GetMulligan()->SetAllowed(true);
    EXPECT_FALSE(display->GetMulliganButton()->GetVisible());
    // The button is forced into view so that the tap can reach it. The unchanged count then shows
    // that the click itself is refused once the level is over, not merely that the button was
    // hidden.
    display->GetMulliganButton()->SetVisible(true);
    gui.Tap(centre);
    EXPECT_EQ(stats.GetMulligan()->GetCount(), 2);
}

TEST_F(DisplayMenuTest, PowerUpRowsShowOneHalfOverlappingIconPerUseAndStackDownwards)
{
    const float fireH = 65.6f;
    PowerUp* fire = PickUp<Orvane::FirePowerUp>();
    // The count is raised after the pick-up was reported, so the row already on the display has to
    // grow to three icons.
    fire->SetCount(3);
    PowerUp* pins = PickUp<Orvane::PinChusionPowerUp>();
    std::vector<PowerUpControl*> rows = display->GetIndicators();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->GetPowerUp(), fire);
    ASSERT_EQ(rows[0]->IconCount(), 3);
    for (int j = 0; j < 3; ++j)
    {
        // Icons start at 0, 24.4 and 48.8, each covering the right half of the one before.
        EXPECT_FLOAT_EQ(rows[0]->GetIcon(j)->GetPosition().x, 48.8f * 0.5f * j);
        EXPECT_FLOAT_EQ(rows[0]->GetIcon(j)->GetSize().width, 48.8f);
    }
    // Three icons, each shifted by half a width: two icon widths in all.
    const Orvane::Gui::Control* last = rows[0]->GetIcon(2);
    EXPECT_FLOAT_EQ(last->GetPosition().x + last->GetSize().width, 2.0f * 48.8f);
    EXPECT_EQ(rows[0]->GetPosition(), Point(10.0f, H - 250.0f));
    // The second row lies one icon height and a gap of 10 lower: 65.6 + 10 = 75.6 units below the
    // first.
    EXPECT_EQ(rows[1]->GetPosition(), Point(10.0f, H - 250.0f - fireH - 10.0f));
    gui.Frame();
    EXPECT_EQ(gui.DrawnCount("UI/powerup_indicator_fire"), 3);
    EXPECT_EQ(gui.DrawnCount("UI/powerup_indicator_pins"), pins->GetCount());

    // Losing the upper row moves the pins up into its place. The rows are fetched again because
    // the earlier vector is a copy and does not follow the display.
    fire->Deactivate(false);
    rows = display->GetIndicators();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->GetPowerUp(), pins);
    EXPECT_EQ(rows[0]->GetPosition(), Point(10.0f, H - 250.0f));
    gui.Frame();
    EXPECT_EQ(gui.DrawnCount("UI/powerup_indicator_fire"), 0);

    // A power-up picked up later shows in the lowest row.
    PickUp<Orvane::IcePowerUp>();
    EXPECT_EQ(display->GetIndicators().back()->GetPowerUp(), powerUps.back().get());
    gui.Frame();
    EXPECT_EQ(gui.DrawnCount("UI/powerup_indicator_ice"), powerUps.back()->GetCount());
}

TEST_F(DisplayMenuTest, SecondDynamiteAddsNoRowAndTheFirstShowsTwoSticks)
{
    PowerUp* first = PickUp<Orvane::DynamitePowerUp>();
    PickUp<Orvane::DynamitePowerUp>();
    const std::vector<PowerUpControl*> rows = display->GetIndicators();
    // Both dynamites were reported to the display, but the second was combined into the first,
    // whose count now gives the two icons.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->GetPowerUp(), first);
    EXPECT_EQ(rows[0]->IconCount(), 2);
    gui.Frame();
    EXPECT_EQ(gui.DrawnCount("Powerups/Dynamite/icon"), 2);
}

TEST_F(DisplayMenuTest, PowerUpDeletedWhileShownTakesItsRow)
{
    PickUp<Orvane::PinChusionPowerUp>();
    PowerUp* fire = PickUp<Orvane::FirePowerUp>();
    // Destroyed without Deactivate, so the display has to notice the deletion itself. Erasing
    // shifts the owning pointers but not the objects, so fire stays valid.
    powerUps.erase(powerUps.begin()); // the pin cushion, still active
    std::vector<PowerUpControl*> rows = display->GetIndicators();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->GetPowerUp(), fire);
    EXPECT_EQ(rows[0]->GetPosition(), Point(10.0f, H - 250.0f));
    gui.Frame();
    EXPECT_EQ(gui.DrawnCount("UI/powerup_indicator_pins"), 0);
}

TEST_F(DisplayMenuTest, ArrowPointsAtTheMulliganButtonOnlyInTheTwoLevelsThatTeachIt)
{
    // The file name has to match exactly: a small first letter or a trailing space is enough to
    // lose the arrow.
    struct Case
    {
        const char* file;
        bool arrow;
    } const cases[] = {{"Begin3.xml", true},
                       {"Begin4.xml", true},
                       {"Begin2.xml", false},
                       {"begin3.xml", false},
                       {"Begin3.xml ", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        Orvane::LevelInfo info(c.file, true);
        stats.Reset(5, &info, nullptr);
        display->Display(&stats);
        EXPECT_EQ(display->GetMulliganArrow() != nullptr, c.arrow);
        // The stats let go of info before it goes out of scope at the end of the pass. Displaying
        // them again without a level must also take away an arrow shown before.
        stats.Reset(5, nullptr, nullptr);
        display->Display(&stats);
        EXPECT_EQ(display->GetMulliganArrow(), nullptr);
    }
}

TEST_F(DisplayMenuTest, ArrowBobsLeftOfTheButtonAndHidesWithItAndWithTheZoom)
{
    Orvane::LevelInfo info("Begin3.xml", true);
    stats.Reset(5, &info, nullptr);
    display->Display(&stats);
    Orvane::Gui::Control* arrow = display->GetMulliganArrow();
    ASSERT_NE(arrow, nullptr);
    const Orvane::OpacityButton* button = display->GetMulliganButton();
    // The arrow rests 95.25 units left of the button and is centred on its height: 89 / 2 - 75.75
    // / 2 = 6.625 above the button's lower edge.
    const float baseX = button->GetPosition().x - 95.25f;
    const float baseY = button->GetPosition().y + 89.0f / 2.0f - 75.75f / 2.0f;
    EXPECT_FALSE(arrow->GetVisible()); // no mulligan allowed yet
    stats.TurnCompleted(false, false);
    float left = 0.0f;
    // Over one second the arrow may swing up to 40 units left of its base, never right of it, and
    // its height stays fixed.
    for (int i = 0; i < 60; ++i)
    {
        gui.Frame();
        display->Update(1.0f / 60.0f);
        EXPECT_TRUE(arrow->GetVisible());
        EXPECT_FLOAT_EQ(arrow->GetPosition().y, baseY);
        EXPECT_LE(arrow->GetPosition().x, baseX + 1e-3f);
        EXPECT_GE(arrow->GetPosition().x, baseX - 40.0f - 1e-3f);
        left = std::max(left, baseX - arrow->GetPosition().x);
    }
    // The range check alone would accept an arrow that never moved, so the largest swing must come
    // close to the full 40.
    EXPECT_GT(left, 39.0f); // a quarter second in, |sin| reaches 1
    stats.BeginZoom();
    gui.Frame();
    EXPECT_EQ(gui.DrawnCount("Help/arrow"), 0);
    EXPECT_EQ(gui.DrawnCount("UI/btn_mulligan"), 0);
    // Ending the zoom brings both back without a new turn, since the mulligan is still allowed.
    stats.EndZoom();
    gui.Frame();
    EXPECT_EQ(gui.DrawnCount("Help/arrow"), 1);
    EXPECT_EQ(gui.DrawnCount("UI/btn_mulligan"), 1);
}

TEST_F(DisplayMenuTest, NothingStaysHookedOnceTheDisplayIsGone)
{
    PowerUp* fire = PickUp<Orvane::FirePowerUp>();
    stats.SetTails(3);
    // Deleted while the stats, the power-up and the scene live on. Every call below changes
    // something the display was listening to, so a hook left behind would call into a destroyed
    // object.
    delete display;
    display = nullptr;
    stats.SetTails(2);
    stats.TurnCompleted(false, false);
    stats.GetMulligan()->SetAllowed(false);
    stats.BeginZoom();
    stats.EndZoom();
    stats.Finish(false);
    fire->SetCount(1);
    fire->Deactivate(false);
    // A new pick-up must not reach the old display either, and with the display gone the scene has
    // nothing left to draw.
    PickUp<Orvane::IcePowerUp>();
    gui.Frames(3);
    EXPECT_EQ(gui.DrawnQuads().size(), 0u);
}

} // namespace
