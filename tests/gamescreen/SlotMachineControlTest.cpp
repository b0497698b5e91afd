/*
 * Drives a slot machine with toys and checks the panel that follows it. A toy goes from Collect
 * into the machine, whose signals make the panel slide in, show an icon and, on the third toy,
 * start a cash-out show of about 4.5 seconds. Tests that measure time step through the fixture's
 * Frame, which moves its clock together with the GUI; the others step the GUI directly. Combos
 * live in a process-wide manager, so they are shared by the tests.
 */
#include "GameScreen/Menus/SlotMachineControl.h"

#include "Presentation/Gui/GuiFont.h"
#include "Presentation/Gui/Label.h"
#include "Simulation/Objects/Toy.h"
#include "Simulation/Rules/ComboManager.h"
#include "Simulation/Rules/SlotMachine.h"

#include "HudScene.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using engine::Point;
using Orvane::ORVToyType;
using Orvane::SlotMachine;
using Orvane::SlotMachineControl;

namespace
{

constexpr float PanelW = 321.0f;
constexpr float PanelH = 118.0f;
constexpr float Dt = 1.0f / 60.0f;

// Counts the panel's PointsAdded with the show time of each.
struct Points
{
    // Reads the fixture's clock through the pointer, which therefore has to be set before the
    // first event arrives.
    void Added(SlotMachineControl*) { times.push_back(*clock); }
    const float* clock = nullptr;
    std::vector<float> times;
};

class SlotMachineControlTest : public ::testing::Test
{
protected:
    SlotMachineControlTest()
    {
        // The combo manager outlives the fixture, while the constructor runs once per test. The
        // static flag keeps the combos from being loaded again for the second test onwards.
        static bool combosLoaded = false;
        if (!combosLoaded)
        {
            combosLoaded = true;
            Orvane::ComboManager* combos = Orvane::ComboManager::Instance();
            tinyxml2::XMLDocument document;
            document.Parse(R"(<Combos default="Mixed Bag" twoOfAKind="Pair" threeOfAKind="Triple">
                                <Combo first="Duck" second="Horse" name="Farm Friends"/>
                              </Combos>)");
            combos->loadXml(&document);
        }
        font.loadFromXML("Font.xml");
        panel =
            new SlotMachineControl(gui.Show(), home, engine::Size(PanelW, PanelH), &machine, &font);
        panel->PointsAdded.Hook(&points, &Points::Added);
        points.clock = &clock;
        gui.Frame();
    }
    // The panel goes before the machine it follows.
    ~SlotMachineControlTest() override
    {
        // Members are destroyed in reverse order of declaration, so gui, declared first, would go
        // last, after the points, machine and font that the panel was given. Resetting the
        // renderer and then the root here takes the panel down while those still exist.
        gui.renderer.reset();
        gui.root.reset();
    }

    void Collect(ORVToyType type)
    {
        // The machine is handed a raw pointer, so the vector keeps the toy alive for the rest of
        // the test, even after the machine has emptied.
        toys.push_back(std::make_unique<Orvane::Toy>(b2Vec2(0.0f, 0.0f), b2Vec2(1.0f, 1.0f), 0.0f,
                                                     false, type));
        machine.AddSlot(toys.back().get());
    }

    void Frame()
    {
        // The clock moves before the GUI does, so an event raised during this frame is stamped
        // with the time at the frame's end. Calls to gui.Frame or gui.Frames leave the clock
        // alone.
        clock += Dt;
        gui.Frame(Dt);
    }

    std::vector<std::string> IconDesigns() const
    {
        std::vector<std::string> designs;
        for (const Orvane::Gui::Control* icon : panel->GetToyIcons())
        {
            designs.push_back(icon->GetDesign());
        }
        return designs;
    }

    // Half of the 321 wide panel is 160.5, so it rests centred on a 1024 wide screen with its left
    // edge at 351.5.
    const Point home{1024.0f / 2.0f - 160.5f, 2.0f};
    HudScene gui;
    Orvane::Gui::GuiFont font;
    SlotMachine machine;
    std::vector<std::unique_ptr<Orvane::Toy>> toys;
    SlotMachineControl* panel = nullptr;
    Points points;
    float clock = 0.0f;
};

TEST_F(SlotMachineControlTest, ToysFillTheSlotsInOrderAndThePanelSlidesUp)
{
    EXPECT_FALSE(panel->IsShown());
    // Hidden, the panel waits two of its own heights away: 2 - 2 x 118 = -234.
    EXPECT_EQ(panel->GetPosition(), Point(home.x, home.y - 2.0f * PanelH));
    Collect(Orvane::ToyHorse);
    EXPECT_TRUE(panel->IsShown());
    Frame();
    EXPECT_EQ(IconDesigns(), std::vector<std::string>{"Toys/horse_01"});
    Collect(Orvane::ToyTeddy);
    Frame();
    EXPECT_EQ(IconDesigns(), (std::vector<std::string>{"Toys/horse_01", "Toys/teddy_01"}));

    // The horse is wider than high: it fills the cell's width; the teddy fills its height.
    const float c = PanelW / 428.0f;
    // The scale c is 321 / 428 = 0.75 and a cell is 109 x 111 design units. The 121 x 103 horse is
    // limited by width: it becomes 81.75 wide and about 69.6 high, and is centred vertically at
    // 16.5 + 41.625 = 58.125. The teddy is limited by height and centred horizontally in the
    // second cell, which starts at 117.75.
    const Orvane::Gui::Control* horse = panel->GetToyIcons()[0];
    const Orvane::Gui::Control* teddy = panel->GetToyIcons()[1];
    EXPECT_FLOAT_EQ(horse->GetSize().width, 109.0f * c);
    EXPECT_FLOAT_EQ(horse->GetSize().height, 103.0f * 109.0f * c / 121.0f);
    EXPECT_FLOAT_EQ(horse->GetPosition().x, 32.0f * c);
    EXPECT_FLOAT_EQ(horse->GetPosition().y + horse->GetSize().height / 2.0f,
                    22.0f * c + 111.0f * c / 2.0f);
    EXPECT_FLOAT_EQ(teddy->GetSize().height, 111.0f * c);
    EXPECT_FLOAT_EQ(teddy->GetPosition().x + teddy->GetSize().width / 2.0f,
                    157.0f * c + 109.0f * c / 2.0f);

    float y = panel->GetPosition().y;
    // With the two frames above this makes 31, one more than the 30 in half a second, so rounding
    // in the summed steps cannot leave the slide unfinished.
    for (int i = 0; i < 29; ++i) // half a second after the first toy
    {
        Frame();
        EXPECT_GE(panel->GetPosition().y, y);
        y = panel->GetPosition().y;
    }
    // Exact equality holds only if the slide ends on the home point itself rather than close to
    // it.
    EXPECT_EQ(panel->GetPosition(), home);
    EXPECT_EQ(gui.DrawnCount("Toys/horse_01"), 1);
    EXPECT_EQ(gui.DrawnCount("Toys/teddy_01"), 1);
}

TEST_F(SlotMachineControlTest, CashOutShowsTheComboNameBulbsAndValueThenCountsThePoints)
{
    struct Case
    {
        std::vector<ORVToyType> toys;
        const char* name;
        // The multiplier and the value shown are separate expectations: "farm friends" and "pair"
        // both have multiplier 2 but show 5000 and 10000.
        int multiplier;
        std::size_t lights;
        const char* value;
        std::vector<bool> blinking; // which icons blink
    };
    const std::vector<Case> cases = {
        {{Orvane::ToyBall, Orvane::ToyCar, Orvane::ToyDoll},
         "mixed bag",
         1,
         0,
         "5000",
         {true, true, true}},
        {{Orvane::ToyCar, Orvane::ToyBall, Orvane::ToyCar},
         "pair",
         2,
         6,
         "10000",
         {true, false, true}},
        {{Orvane::ToyDuck, Orvane::ToyBall, Orvane::ToyHorse},
         "farm friends",
         2,
         6,
         "5000",
         {false, true, false}},
        {{Orvane::ToyTeddy, Orvane::ToyTeddy, Orvane::ToyTeddy},
         "triple",
         3,
         18,
         "25000",
         {true, true, true}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The panel is shared by the cases, so a show still running is ended, old event times are
        // dropped and the clock restarts. The third toy below then starts the show at clock zero.
        panel->Stop();
        points.times.clear();
        clock = 0.0f;
        for (ORVToyType type : c.toys)
        {
            Collect(type);
        }
        // No frame has run since the third toy: the cash-out, the emptying of the machine and the
        // combo label all happen inside the call that adds it.
        EXPECT_EQ(machine.GetCount(), 0); // the machine emptied after the cash-out
        ASSERT_TRUE(panel->IsCashingOut());
        EXPECT_EQ(panel->GetComboMultiplier(), c.multiplier);
        EXPECT_EQ(panel->GetComboLabel()->GetText(), c.name);
        ASSERT_EQ(panel->GetToyIcons().size(), 3u);

        std::vector<bool> blinked(3, false);
        bool litEarly = false;
        bool litLate = false;
        bool litMiddle = false;
        std::string shown;
        // The limit lies past 4.5 s plus one frame, so the hiding of the panel falls inside the
        // loop.
        while (clock < 4.6f)
        {
            Frame();
            // Progress as a fraction of 4.45 s. One frame is about 0.004 of it, so the gaps
            // between 0.049 and 0.06, and between 0.94 and 0.951, leave a few frames of slack
            // around the moments the bulbs go on and off.
            const float a = clock / 4.45f;
            bool anyLit = false;
            for (const Orvane::Gui::Control* light : panel->GetLights())
            {
                anyLit = anyLit || light->GetVisible();
            }
            litEarly = litEarly || (a < 0.049f && anyLit);
            litLate = litLate || (a > 0.951f && anyLit);
            litMiddle = litMiddle || (a > 0.06f && a < 0.94f && anyLit);
            // By this stretch, about 3.3 s to 4.0 s, the label has changed from the combo's name
            // to its value.
            if (a > 0.75f && a < 0.9f)
            {
                shown = panel->GetComboLabel()->GetText();
            }
            // The icons are indexed only while the show runs, when there are three of them;
            // afterwards the list may be shorter.
            if (panel->IsCashingOut())
            {
                for (std::size_t i = 0; i < 3; ++i)
                {
                    // An icon counts as blinking if its alpha drops below 1 in at least one frame
                    // of the show.
                    blinked[i] = blinked[i] || panel->GetToyIcons()[i]->GetColor().a < 1.0f;
                }
            }
        }
        EXPECT_EQ(shown, c.value);
        EXPECT_FALSE(litEarly);
        EXPECT_FALSE(litLate);
        EXPECT_EQ(litMiddle, c.lights > 0);
        EXPECT_EQ(blinked, c.blinking);
        EXPECT_FALSE(panel->IsCashingOut());
        EXPECT_FALSE(panel->GetBanner()->GetVisible());
        EXPECT_TRUE(panel->GetLights().empty());
        // First raised 95 % into the 4.45 s show, last when the panel hides at 4.5 s.
        ASSERT_FALSE(points.times.empty());
        // Events fall on frame boundaries, so the first may come up to one frame after 4.2275 s.
        // The extra 1e-4 absorbs the error of adding Dt over and over.
        EXPECT_GT(points.times.front(), 0.95f * 4.45f);
        EXPECT_LE(points.times.front(), 0.95f * 4.45f + Dt + 1e-4f);
        EXPECT_GT(points.times.back(), 4.5f);
        EXPECT_LE(points.times.back(), 4.5f + Dt + 1e-4f);
        EXPECT_FALSE(panel->IsShown()); // the machine is empty: out it goes
    }
}

TEST_F(SlotMachineControlTest, BulbsStandWhereTheLightTableSays)
{
    for (ORVToyType type : {Orvane::ToySheep, Orvane::ToySheep, Orvane::ToySheep})
    {
        Collect(type);
    }
    // A reference to the panel's own list, not a copy. The list is empty again once the show is
    // over, so the reads below all happen before that.
    const std::vector<Orvane::Gui::Control*>& lights = panel->GetLights();
    ASSERT_EQ(lights.size(), 18u);
    const float w = panel->GetBanner()->GetSize().width;
    const float h = 90.0f;
    EXPECT_FLOAT_EQ(w, 466.0f); // "triple" is narrower than the smallest banner
    // Bulbs 0 to 2 stand at the left, 3 to 14 in a row of twelve at h + 20, and 15 to 17 mirror
    // the left side. The row is spaced (466 - 20) / 12 = 37.17 apart and starts half a step in, at
    // 28.58. Bulb 14 then stands at 437.42, which is 28.58 from the other end.
    const struct
    {
        std::size_t index;
        Point position;
        float rotation;
    } expected[] = {
        {0, Point(-6.5f, 0.25f * h), 0.0f},
        {1, Point(-10.0f, 0.65f * h), 0.0f},
        {2, Point(-10.0f, h + 10.0f), 45.0f},
        {3, Point(10.0f + (w - 20.0f) / 24.0f, h + 20.0f), 90.0f},
        {14, Point(10.0f + (w - 20.0f) / 24.0f + 11.0f * (w - 20.0f) / 12.0f, h + 20.0f), 90.0f},
        {15, Point(w + 10.0f, h + 10.0f), 135.0f},
        {16, Point(w + 10.0f, 0.65f * h), 180.0f},
        {17, Point(w + 6.5f, 0.25f * h), 180.0f},
    };
    for (const auto& e : expected)
    {
        SCOPED_TRACE(e.index);
        EXPECT_NEAR(lights[e.index]->GetPosition().x, e.position.x, 1e-3f);
        EXPECT_NEAR(lights[e.index]->GetPosition().y, e.position.y, 1e-3f);
        EXPECT_FLOAT_EQ(lights[e.index]->GetRotation(), e.rotation);
        EXPECT_EQ(lights[e.index]->GetAnchor(), Point(0.5f, 0.5f));
    }
    // Halfway through the show the row of three colours runs.
    while (clock < 2.2f)
    {
        Frame();
    }
    // Counts every bulb whose picture is not the unlit one; the draw counts then confirm that the
    // lit ones use just the three colours.
    int coloured = 0;
    for (const Orvane::Gui::Control* light : lights)
    {
        coloured += light->GetDesign() != "UI/bulb_off" ? 1 : 0;
    }
    EXPECT_EQ(coloured, 18);
    EXPECT_EQ(gui.DrawnCount("UI/bulb_blue") + gui.DrawnCount("UI/bulb_red") +
                  gui.DrawnCount("UI/bulb_yellow"),
              18);
}

TEST_F(SlotMachineControlTest, LongComboNameWidensTheBanner)
{
    // "mixed bag" at 80 is 9 x 20 = 180 wide: the banner keeps its 466; a name of 30 letters
    // (600 wide) gets 660.
    Orvane::ComboManager::Instance()->AddCombo("sheep", "doll", "car",
                                               "Sheep Doll And Car Parade Time");
    // The combo has to be registered before the toys go in, since the third toy fixes the name. It
    // stays in the shared manager for tests that run later in the process.
    for (ORVToyType type : {Orvane::ToySheep, Orvane::ToyDoll, Orvane::ToyCar})
    {
        Collect(type);
    }
    EXPECT_EQ(panel->GetComboLabel()->GetText(), "sheep doll and car parade time");
    EXPECT_FLOAT_EQ(panel->GetBanner()->GetSize().width, 30.0f * 20.0f + 60.0f);
    // The banner stays centred on the panel even when it is wider: 160.5 - 330 = -169.5, so it
    // sticks out by 169.5 at either side.
    EXPECT_FLOAT_EQ(panel->GetBanner()->GetPosition().x, PanelW / 2.0f - 330.0f);
    EXPECT_FLOAT_EQ(panel->GetComboLabel()->GetSize().width, 660.0f);
}

TEST_F(SlotMachineControlTest, ToyCollectedDuringTheShowWaitsForItsEndThenThePanelReturns)
{
    for (ORVToyType type : {Orvane::ToyBall, Orvane::ToyCar, Orvane::ToyDoll})
    {
        Collect(type);
    }
    Frame();
    // The machine emptied at the third toy, so the duck takes the first slot of a new round while
    // the panel still shows the old three.
    Collect(Orvane::ToyDuck);
    for (int i = 0; i < 60; ++i)
    {
        Frame();
        ASSERT_EQ(IconDesigns(),
                  (std::vector<std::string>{"Toys/ball_01", "Toys/car_01", "Toys/doll_01"}));
    }
    while (clock < 4.55f)
    {
        Frame();
    }
    Frame();
    EXPECT_EQ(IconDesigns(), std::vector<std::string>{"Toys/duck_01"});
    EXPECT_TRUE(panel->IsShown());
    // The ball, car and doll blinked in the show; the new icon must start fully opaque rather than
    // inherit a faded alpha.
    EXPECT_FLOAT_EQ(panel->GetToyIcons()[0]->GetColor().a, 1.0f);
}

TEST_F(SlotMachineControlTest, ResetEmptyMachineSlidesOutAndStaysOut)
{
    Collect(Orvane::ToyBall);
    gui.Frames(40);
    ASSERT_EQ(panel->GetPosition(), home);
    machine.Reset();
    EXPECT_FALSE(panel->IsShown());
    // The reset puts the panel at its hidden place at once, before a frame runs. The 60 frames
    // that follow show that no leftover slide brings it back.
    EXPECT_EQ(panel->GetPosition(), Point(home.x, home.y - 2.0f * PanelH));
    gui.Frames(60);
    EXPECT_EQ(panel->GetPosition(), Point(home.x, home.y - 2.0f * PanelH));
    EXPECT_TRUE(IconDesigns().empty());
}

TEST_F(SlotMachineControlTest, StopEndsTheShowAndTheNextToySlidesInAgain)
{
    for (ORVToyType type : {Orvane::ToyBall, Orvane::ToyBall, Orvane::ToyBall})
    {
        Collect(type);
    }
    gui.Frames(60);
    panel->Stop();
    EXPECT_FALSE(panel->IsCashingOut());
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(panel->GetBanner()->GetVisible());
    // Five seconds, longer than a whole show, so a show that was still running would have raised
    // its points by now.
    gui.Frames(300);
    EXPECT_TRUE(points.times.empty()); // a stopped show never counts its points
    Collect(Orvane::ToyHorse);
    Frame();
    // After one frame the panel must still be below -116. That shows the slide starts over from
    // -234 instead of resuming at home.
    EXPECT_LT(panel->GetPosition().y, home.y - PanelH);
}

TEST_F(SlotMachineControlTest, TransparencyReachesEveryPartButTheBulbs)
{
    Collect(Orvane::ToyBall);
    Frame();
    panel->SetTransparency(0.5f);
    EXPECT_FLOAT_EQ(panel->GetToyIcons()[0]->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(panel->GetBanner()->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(panel->GetComboLabel()->GetColor().a, 0.5f);
    // The panel needs half a second to slide in before its drawn quads are checked; the
    // transparency has to survive those frames too.
    gui.Frames(40);
    for (const HudScene::Drawn& d : gui.DrawnQuads())
    {
        if (d.design == "UI/combo_bg" || d.design == "Toys/ball_01")
        {
            // Half of 255 is 127.5, so the tolerance accepts 127 as well as 128.
            EXPECT_NEAR(d.quad.color.a, 127.5f, 1.0f) << d.design; // bytes
        }
    }
}

TEST_F(SlotMachineControlTest, NothingStaysHookedOnceThePanelIsGone)
{
    Collect(Orvane::ToyBall);
    Collect(Orvane::ToyBall);
    delete panel;
    panel = nullptr;
    // Two balls are already in, so the first car completes three and cashes out, and the second
    // opens a new round for Reset to clear. A hook left behind would call into the deleted panel.
    Collect(Orvane::ToyCar);
    Collect(Orvane::ToyCar);
    machine.Reset();
    gui.Frames(3);
    EXPECT_TRUE(points.times.empty());
    EXPECT_TRUE(gui.DrawnQuads().empty());
}

} // namespace
