/*
 * Checks the score panel of a running game, which is driven almost wholly by signals from
 * GameStats and from the current turn. Scores, multipliers and toys are set on the stats; the
 * panel passes them on to the score line, the combo wheel, the slot machine panel and the
 * multiplier animation, and frames then play them out. A reset replaces the current turn, so tests
 * fetch it again afterwards. Several tests also delete the panel early and go on raising signals,
 * to prove that it has unhooked itself.
 */
#include "GameScreen/Menus/TurnScoreMenu.h"

#include "Core/EventHandlerBase.h"
#include "Core/EventManager.h"
#include "GameScreen/Menus/ComboWheel.h"
#include "GameScreen/Menus/MultiplierScoreAnimation.h"
#include "GameScreen/Menus/SlotMachineControl.h"
#include "Presentation/Gui/Label.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Objects/Toy.h"
#include "Simulation/Rules/GameStats.h"
#include "Simulation/Rules/TurnScore.h"

#include "HudScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using engine::Point;
using Orvane::GameStats;
using Orvane::TurnScoreMenu;

namespace
{

constexpr float Dt = 1.0f / 60.0f;

// Counts the named events of the multiplier animation.
class FinalScores : public Orvane::Utils::EventHandlerBase
{
public:
    explicit FinalScores(std::vector<Point>* points) : points(points) {}
    // The data pointer has no type of its own and is read as a point only once the name matches.
    // The point is copied, so nothing depends on how long the sender's lasts.
    void Invoke(void*, const char* eventName, void* data) override
    {
        if (std::string(eventName) == "FinalScore")
        {
            points->push_back(*static_cast<Point*>(data));
        }
    }

private:
    std::vector<Point>* points = nullptr;
};

class TurnScoreMenuTest : public ::testing::Test
{
protected:
    TurnScoreMenuTest()
    {
        // The handler writes into this fixture's list but is registered with a process-wide
        // manager. The destructor's DeleteAll keeps it from outliving the list.
        Orvane::Utils::EventManager::Instance()->AddEventHandler("MultiplierAnimation",
                                                                 new FinalScores(&finals));
        stats.Reset(5, nullptr, nullptr);
        menu = new TurnScoreMenu(engine::Size(HudScene::Width, HudScene::Height), &stats);
        menu->SetParent(gui.Show());
        gui.Frame();
    }
    ~TurnScoreMenuTest() override
    {
        // The panel goes first, while the stats it is hooked to still exist. Tests that delete it
        // themselves set the pointer to null, which makes this a no-op.
        delete menu;
        Orvane::Utils::EventManager::Instance()->DeleteAll();
    }

    std::string ScoreText() const { return menu->GetScoreLabel()->GetText(); }

    // Sets the level score and lets the panel count towards it.
    void Score(int points)
    {
        stats.SetScore(points);
        stats.StartTurn();
    }

    std::vector<Point> finals;
    HudScene gui;
    GameStats stats;
    TurnScoreMenu* menu = nullptr;
};

TEST_F(TurnScoreMenuTest, ScoreCountsAQuarterOfTheGapEachQuarterSecondButAtLeast100PerSecond)
{
    EXPECT_EQ(ScoreText(), "0");
    Score(1000);
    gui.Frame();
    // A gap of 1000 is covered at 4000 points per second this frame.
    EXPECT_EQ(ScoreText(), "67");
    // The true value is 4000 / 60 = 66.67, and the label rounds it up to 67. Starting from the
    // rounded figure is one reason the comparison below allows a point of slack.
    float last = 67.0f;
    int frames = 1;
    // The frame limit ends the loop even if the count never arrives, so the test fails instead of
    // hanging.
    while (menu->GetShownScore() < 1000.0f && frames < 200)
    {
        gui.Frame();
        ++frames;
        const float shown = menu->GetShownScore();
        EXPECT_GT(shown, last - 1.0f);
        EXPECT_LE(shown, 1000.0f);
        last = shown;
    }
    // The speed is taken anew each frame, so the gap shrinks by 1/15 a frame down to 25 points
    // and the last 25 take a quarter second: about 1.1 s in all.
    EXPECT_GT(frames * Dt, 1.0f);
    EXPECT_LT(frames * Dt, 1.25f);
    EXPECT_EQ(ScoreText(), "1000");

    // A gap of 10 goes at the floor of 100 points per second: 0.1 s.
    Score(1010);
    gui.Frames(5);
    // Each frame adds 100 / 60 = 1.67, so five frames reach 1008.33, shown rounded up as 1009. The
    // sixth frame closes the gap.
    EXPECT_EQ(ScoreText(), "1009");
    gui.Frame();
    EXPECT_EQ(ScoreText(), "1010");

    // A lower score is shown at once.
    Score(400);
    gui.Frame();
    EXPECT_EQ(ScoreText(), "400");
}

TEST_F(TurnScoreMenuTest, MultiplierColoursRepeatEveryTenAndStartAtOne)
{
    const int table[10][3] = {{165, 255, 255}, {44, 217, 255}, {0, 255, 204}, {0, 255, 36},
                              {161, 255, 0},   {255, 215, 0},  {255, 131, 0}, {255, 47, 0},
                              {255, 0, 74},    {255, 76, 255}};
    // The entry is the multiplier less one, modulo ten: 11 gives 0 and 20 gives 9. Zero and
    // negative multipliers fall back to entry 0 instead of indexing before the table.
    const struct
    {
        int multiplier;
        int entry;
    } cases[] = {{1, 0}, {2, 1}, {10, 9}, {11, 0}, {20, 9}, {0, 0}, {-3, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.multiplier);
        const Orvane::Gui::Control::Color color = menu->MultiplierToColor(c.multiplier);
        EXPECT_FLOAT_EQ(color.r, table[c.entry][0] / 255.0f);
        EXPECT_FLOAT_EQ(color.g, table[c.entry][1] / 255.0f);
        EXPECT_FLOAT_EQ(color.b, table[c.entry][2] / 255.0f);
        EXPECT_FLOAT_EQ(color.a, 1.0f);
    }
}

TEST_F(TurnScoreMenuTest, TurnEndMultipliesTheBaseScoreInFrontOfThePlayerThenCountsItUp)
{
    struct Case
    {
        int multiplier;
        float length;
        std::size_t finalScores;
        std::vector<std::string> texts; // the score texts of the animation, in order
    };
    const std::vector<Case> cases = {
        {1, 1.3f, 0, {"250"}},
        {3, 3.4f, 1, {"250", "250 x3", "750"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.multiplier);
        finals.clear();
        // Brings the score back to zero, so the totals below belong to this case alone. It also
        // starts a new turn, which is why the turn is fetched only afterwards.
        stats.Reset(5, nullptr, nullptr);
        gui.Frame();
        Orvane::TurnScore* turn = stats.CurrentTurnScore();
        turn->SetBaseScore(250);
        turn->SetMultiplier(c.multiplier);
        EXPECT_TRUE(menu->GetComboWheel()->GetIsShown());
        // Ending the turn starts the animation and hides the wheel within this call, before a
        // frame runs.
        stats.TurnCompleted(false, false);
        Orvane::MultiplierScoreAnimation* animation = menu->GetMultiplierAnimation();
        ASSERT_TRUE(animation->IsAnimating());
        EXPECT_FALSE(menu->GetComboWheel()->GetIsShown());
        EXPECT_FLOAT_EQ(menu->GetTargetScore(), 0.0f); // held back until the animation ends
        std::vector<std::string> texts;
        int frames = 0;
        // The cap of 400 frames is about 6.7 s, well beyond the longest animation here, so one
        // that never ends shows up as a failure.
        while (animation->IsAnimating() && frames < 400)
        {
            gui.Frame();
            ++frames;
            const std::string text = animation->GetScoreLabel()->GetText();
            // A text is noted only when it differs from the last one, which reduces many frames to
            // the sequence of stages. The frame that ends the animation is left out, because the
            // label is blank by then.
            if (animation->IsAnimating() && (texts.empty() || texts.back() != text))
            {
                texts.push_back(text);
            }
        }
        EXPECT_EQ(texts, c.texts);
        EXPECT_NEAR(frames * Dt, c.length, 2.0f * Dt);
        EXPECT_EQ(finals.size(), c.finalScores);
        // With multiplier 3 the event arrives once and carries the point where the product is
        // formed; with multiplier 1 there is nothing to multiply and no event is expected.
        for (const Point& p : finals)
        {
            EXPECT_EQ(p, animation->GetCalcPoint());
        }
        EXPECT_EQ(stats.GetScore(), 250 * c.multiplier);
        // Once the animation is over the held-back total is released, 750 for a multiplier of 3,
        // and the score line starts counting towards it.
        EXPECT_FLOAT_EQ(menu->GetTargetScore(), 250.0f * c.multiplier);
        // The product ended on the score line.
        EXPECT_FLOAT_EQ(animation->GetScoreLabel()->GetPosition().y, animation->GetCalcPoint().y);
        EXPECT_EQ(animation->GetScoreLabel()->GetText(), "");
    }
}

TEST_F(TurnScoreMenuTest, TurnWithoutBaseScoreStartsNoAnimation)
{
    // The multiplier alone is not enough: with a base score of zero the product would be zero, so
    // there is nothing to animate.
    stats.CurrentTurnScore()->SetMultiplier(2);
    stats.TurnCompleted(false, false);
    EXPECT_FALSE(menu->GetMultiplierAnimation()->IsAnimating());
    gui.Frames(5);
    EXPECT_TRUE(finals.empty());
}

TEST_F(TurnScoreMenuTest, BaseScoreShowsWhileItChangesAndHidesTwoSecondsAfter)
{
    Orvane::Gui::Label* base = menu->GetMultiplierAnimation()->GetScoreLabel();
    stats.CurrentTurnScore()->SetBaseScore(100);
    EXPECT_EQ(base->GetText(), "100");
    EXPECT_TRUE(base->GetVisible());
    // The second change comes 1.5 s after the first and restarts the two-second wait. The label is
    // then still visible 114 frames (1.9 s) later, although 3.4 s have passed since the first
    // change, and is gone after 122 frames (2.03 s).
    gui.Frames(90);
    stats.CurrentTurnScore()->SetBaseScore(300);
    EXPECT_EQ(base->GetText(), "300");
    gui.Frames(114);
    EXPECT_TRUE(base->GetVisible());
    gui.Frames(8);
    EXPECT_FALSE(base->GetVisible());
}

TEST_F(TurnScoreMenuTest, NewLevelShowsItsNameForFiveSecondsShrunkToFitTheScreen)
{
    struct Case
    {
        const char* name;
        std::string shown;
        float fontSize; // 140, or less so that the text is 0.9 of the screen wide
    };
    // Kept as a named string because the case below stores only a pointer to its characters.
    const std::string longName = "The Very Long Room With Many Blocks And Toys";
    const std::string longShown = "1. the very long room with many blocks and toys";
    // A glyph is a quarter of the font size wide, so at 140 the 47 characters need 47 x 35 = 1645.
    // The room is 0.9 x 1024 = 921.6, which gives 140 x 921.6 / 1645 = 78.4, floored to 78. "1.
    // room" needs 245 and keeps the full size.
    const std::vector<Case> cases = {
        {"Room", "1. room", 140.0f},
        {longName.c_str(), longShown,
         std::floor(140.0f * 0.9f * 1024.0f / (longShown.size() * 140.0f / 4.0f))},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        gui.assets.Write("Named.xml", std::string("<Level name=\"") + c.name + "\" shots=\"3\"/>");
        Orvane::Level level("Named.xml");
        stats.Reset(3, nullptr, &level);
        stats.StartLevel();
        Orvane::Gui::Label* name = menu->GetLevelNameLabel();
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->GetText(), c.shown);
        EXPECT_FLOAT_EQ(name->GetFontSize(), c.fontSize);
        EXPECT_FALSE(menu->GetScoreLabel()->GetVisible());
        gui.Frames(204); // 3.4 s
        // The name is still opaque here. Half alpha at 4.25 s and the end at 5 s fit an even fade
        // that begins at 3.5 s.
        EXPECT_FLOAT_EQ(name->GetColor().a, 1.0f);
        gui.Frames(51); // 4.25 s: halfway through the fade
        EXPECT_NEAR(name->GetColor().a, 0.5f, 0.02f);
        gui.Frames(46); // past 5 s
        // The label is removed rather than hidden, so callers of the getter must expect null
        // whenever no name is showing. The score line, hidden in the meantime, returns.
        EXPECT_EQ(menu->GetLevelNameLabel(), nullptr);
        EXPECT_TRUE(menu->GetScoreLabel()->GetVisible());
        // A restart of the same level shows no name.
        stats.Reset(3, nullptr, &level);
        gui.Frame();
        EXPECT_EQ(menu->GetLevelNameLabel(), nullptr);
        // The level is local to this pass of the loop, so the stats have to let go of it before it
        // is destroyed.
        stats.Reset(3, nullptr, nullptr);
    }
}

TEST_F(TurnScoreMenuTest, ZoomHidesThePanelsButNotTheScore)
{
    Orvane::Toy toy(b2Vec2(0.0f, 0.0f), b2Vec2(1.0f, 1.0f), 0.0f, false, Orvane::ToyDuck);
    stats.CollectToy(&toy);
    stats.CurrentTurnScore()->SetBaseScore(100);
    // Gives the slot machine panel time to finish its half-second slide, so that its background is
    // on screen to be counted.
    gui.Frames(40);
    ASSERT_EQ(gui.DrawnCount("UI/combo_bg"), 1);
    ASSERT_EQ(gui.DrawnCount("ComboWheel/wheel"), 1);
    const int glyphs = gui.DrawnCount("UI/Font");
    stats.BeginZoom();
    gui.Frame();
    EXPECT_EQ(gui.DrawnCount("UI/combo_bg"), 0);
    EXPECT_EQ(gui.DrawnCount("ComboWheel/wheel"), 0);
    EXPECT_EQ(gui.DrawnCount("Toys/duck_01"), 0);
    EXPECT_GT(gui.DrawnCount("UI/Font"), 0); // the score line
    // Fewer glyphs, but not none: the other texts disappear with the panels while the score line
    // stays.
    EXPECT_LT(gui.DrawnCount("UI/Font"), glyphs);
    stats.EndZoom();
    gui.Frame();
    EXPECT_EQ(gui.DrawnCount("UI/combo_bg"), 1);
    // The toy dies at the end of this test, before the stats do, so the reset drops it from the
    // slot machine first.
    stats.Reset(5, nullptr, nullptr);
}

TEST_F(TurnScoreMenuTest, SlotMachinePanelTurnsHalfClearUnderTheFishOrTheAim)
{
    Orvane::Toy toy(b2Vec2(0.0f, 0.0f), b2Vec2(1.0f, 1.0f), 0.0f, false, Orvane::ToyDuck);
    stats.CollectToy(&toy);
    gui.Frames(40);
    Orvane::SlotMachineControl* panel = menu->GetSlotMachinePanel();
    ASSERT_TRUE(panel->IsShown());
    // The centre of the resting panel: 351.5 + 160.5 across and 2 + 59 up.
    const b2Vec2 inside(512.0f, 61.0f);
    // The hit box is 1.5 times the panel about its centre: 80 beyond each side.
    const b2Vec2 nearEdge(512.0f + 160.5f + 75.0f, 61.0f);
    const b2Vec2 away(100.0f, 600.0f);
    // Half the hit box is 160.5 x 1.5 = 240.75 wide, so the point 235.5 from the centre still
    // counts. Fish and aim together give 0.5, not 0.25, and the last case shows that the panel
    // turns opaque again once both have left.
    const struct
    {
        b2Vec2 fish;
        b2Vec2 aim;
        float alpha;
    } cases[] = {{away, away, 1.0f},     {inside, away, 0.5f},   {away, inside, 0.5f},
                 {nearEdge, away, 0.5f}, {inside, inside, 0.5f}, {away, away, 1.0f}};
    for (const auto& c : cases)
    {
        stats.SetFocusPoints(c.fish, c.aim);
        gui.Frame();
        EXPECT_FLOAT_EQ(panel->GetToyIcons()[0]->GetColor().a, c.alpha);
    }
    stats.Reset(5, nullptr, nullptr);
}

TEST_F(TurnScoreMenuTest, RestartInTheMiddleOfATurnFollowsTheNewTurnOnly)
{
    stats.CurrentTurnScore()->SetBaseScore(40);
    // A restart drops the running turn without a word and begins a new one.
    stats.Reset(5, nullptr, nullptr);
    // The dropped turn was never completed, so its 40 points must not start an animation.
    EXPECT_FALSE(menu->GetMultiplierAnimation()->IsAnimating());
    stats.CurrentTurnScore()->SetBaseScore(70);
    EXPECT_EQ(menu->GetMultiplierAnimation()->GetScoreLabel()->GetText(), "70");
    EXPECT_TRUE(menu->GetComboWheel()->GetIsShown());
    delete menu; // leaves the live turn, and no other
    menu = nullptr;
    // The turn outlives the panel. These changes would reach freed memory if the panel had stayed
    // hooked to the turn that began with the reset.
    stats.CurrentTurnScore()->SetBaseScore(90);
    stats.CurrentTurnScore()->SetMultiplier(2);
    gui.Frame();
    EXPECT_TRUE(gui.DrawnQuads().empty());
}

TEST_F(TurnScoreMenuTest, NothingStaysHookedOnceThePanelIsGone)
{
    Orvane::Toy toy(b2Vec2(0.0f, 0.0f), b2Vec2(1.0f, 1.0f), 0.0f, false, Orvane::ToyDuck);
    Orvane::TurnScore* turn = stats.CurrentTurnScore();
    turn->SetBaseScore(10);
    stats.CollectToy(&toy);
    delete menu;
    menu = nullptr;
    // The turn fetched before the delete is still the current one, so its signals are tried first.
    // The calls after it raise the signals of the stats in turn, and the new turn is fetched again
    // once this one has completed.
    turn->SetBaseScore(20);
    turn->SetMultiplier(2);
    stats.StartTurn();
    stats.TurnCompleted(false, false);
    stats.CurrentTurnScore()->SetBaseScore(5);
    // Together with the toy collected before the delete these make three, so the slot machine goes
    // through a whole cash-out with no panel attached.
    stats.CollectToy(&toy);
    stats.CollectToy(&toy);
    stats.BeginZoom();
    stats.EndZoom();
    stats.StartLevel();
    stats.Finish(true);
    stats.Reset(5, nullptr, nullptr);
    gui.Frames(3);
    EXPECT_TRUE(gui.DrawnQuads().empty());
    EXPECT_TRUE(finals.empty());
}

} // namespace
