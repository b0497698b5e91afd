/*
 * Drives the level-complete panel through its timed show and checks what a player would see, hear
 * and be able to tap at chosen moments. Each test prepares the shared game state, displays the
 * panel and then advances the GUI scene in fixed frames, with a running elapsed time that stands
 * for seconds since Display. Results come back along three channels: the panel's own labels and
 * stars, the menu events collected by a listener, and the named events kept by the recorder. A
 * test that displays the panel twice must set the elapsed time back to zero, or its later times
 * would be reached too early.
 */
#include "GameScreen/Menus/LevelCompleteMenu.h"

#include "GameScreen/Menus/StarRibbon.h"
#include "Presentation/Gui/Label.h"
#include "Presentation/Gui/OpacityButton.h"
#include "Simulation/Progress/LevelChapter.h"
#include "Simulation/Progress/LevelManager.h"
#include "Simulation/Progress/PlayerData.h"

#include "MenuFixture.h"
#include "NamedEventRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using Orvane::LevelCompleteMenu;

namespace
{

// An exact binary fraction, so elapsed times add up without rounding.
constexpr float Dt = 1.0f / 64.0f;

// MenuFixture is a base, not a member, so its scene, level and game state exist before the
// constructor body hands them to the menu. The named event recorder is a member with an
// initializer and is therefore listening before the menu is created.
class LevelCompleteMenuTest : public ::testing::Test, public MenuFixture
{
protected:
    LevelCompleteMenuTest()
    {
        menu = new LevelCompleteMenu(engine::Size(HudScene::Width, HudScene::Height), &stats);
        menu->SetParent(root);
        menu->RetrySelected.Hook(&raised, &Raised::Retry);
        menu->QuitSelected.Hook(&raised, &Raised::Quit);
        menu->NextLevelSelected.Hook(&raised, &Raised::Next);
        Orvane::PlayerData::Instance()->PocketChangeRewardRequested.Hook(
            this, &LevelCompleteMenuTest::RewardRequested);
    }
    // PlayerData is a singleton that outlives the test. Without this the next reward request would
    // call into a destroyed fixture.
    ~LevelCompleteMenuTest() override
    {
        Orvane::PlayerData::Instance()->PocketChangeRewardRequested.UnHook(
            this, &LevelCompleteMenuTest::RewardRequested);
    }

    void RewardRequested(Orvane::PlayerData*) { ++rewards; }

    // Wins the level (thresholds 12500 and 20000) with points before the tail bonus.
    void Win(int points, int tailsLeft)
    {
        // The tails and the score have to be in place before Finish, because the stars are judged
        // on the total with the bonus: 18000 points and 3 tails give 21000, which passes the 20000
        // for three stars although 18000 does not.
        stats.Reset(3, nullptr, level.get());
        stats.SetTails(tailsLeft);
        stats.SetScore(points);
        stats.Finish(true);
        menu->Display(&stats);
    }

    // Runs frames until t seconds after Display.
    void RunTo(float t)
    {
        // Runs only whole frames that end at or before t, so a time that is no multiple of Dt
        // stops short: 3.9 ends after 249 frames, at 3.890625. As the sums are exact, a multiple
        // of Dt is reached precisely, and asking for elapsed + Dt runs one frame.
        while (elapsed + Dt <= t)
        {
            gui.Frame(Dt);
            elapsed += Dt;
        }
    }

    std::string Title() const { return menu->GetTitleLabel()->GetText(); }
    int FilledStars() const
    {
        int n = 0;
        for (int i = 0; i < 3; ++i)
        {
            // A star that has not popped yet is null, so counting the others gives the progress of
            // the animation.
            n += menu->GetFilledStar(i) != nullptr ? 1 : 0;
        }
        return n;
    }

    NamedEventRecorder named{"LevelComplete"};
    Raised raised;
    LevelCompleteMenu* menu = nullptr;
    int rewards = 0;
    float elapsed = 0.0f;
};

TEST_F(LevelCompleteMenuTest, ScoreHoldsASecondThenCountsUpToTheFullScoreThenAsksForRewards)
{
    Win(14000, 3); // 17000 with the bonus
    EXPECT_EQ(menu->GetTailLabel()->GetText(), "  3 x 1000");
    struct Step
    {
        float time;
        const char* title;
        bool tailRow;
        int rewards;
    };
    // One second of hold, then the bonus of 3000 is added evenly over the next second: at 1.5 s
    // half of it is in, 14000 + 1500 = 15500. The tail row still stands at 3.0 s and is gone by
    // 3.125 s, by which time the reward request has been raised once. The row for 5.0 s makes sure
    // that it is not raised again.
    const std::vector<Step> steps = {
        {0.0f, "14000", true, 0},    {0.5f, "14000", true, 0},  {1.0f, "14000", true, 0},
        {1.5f, "15500", true, 0},    {2.5f, "17000", true, 0},  {3.0f, "17000", true, 0},
        {3.125f, "17000", false, 1}, {5.0f, "17000", false, 1},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.time);
        RunTo(step.time);
        EXPECT_EQ(Title(), step.title);
        EXPECT_EQ(menu->GetTailLabel()->GetGlobalVisible(), step.tailRow);
        EXPECT_EQ(menu->GetTailIcon()->GetGlobalVisible(), step.tailRow);
        EXPECT_EQ(rewards, step.rewards);
    }
}

TEST_F(LevelCompleteMenuTest, WinWithoutTailsLeftShowsNoBonusAndKeepsItsScore)
{
    Win(21000, 0);
    EXPECT_EQ(menu->GetTailLabel()->GetText(), " x 0");
    // The times fall into the hold, the count-up, the time after it and the time after the tail
    // row would have gone, so a stray bonus would show in one of them.
    for (float t : {0.5f, 1.5f, 2.5f, 3.5f})
    {
        RunTo(t);
        EXPECT_EQ(Title(), "21000");
    }
}

TEST_F(LevelCompleteMenuTest, EarnedStarsPopOneAfterAnotherWithTheirSounds)
{
    const float s = HudScene::Width / 1024.0f;
    struct Case
    {
        int points; // before the bonus of three tails
        int stars;
    };
    // With the bonus of 3000 the totals are 8000, 17000 and 21000 against thresholds of 12500 and
    // 20000, which gives one, two and three stars.
    const std::vector<Case> cases = {{5000, 1}, {14000, 2}, {18000, 3}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stars);
        named.seen.clear();
        elapsed = 0.0f;
        Win(c.points, 3);
        ASSERT_EQ(stats.GetStars(), c.stars);
        // Displaying the win has raised just the one event with the star count. The star events
        // follow it, which is why star i is looked up at index i + 1 below.
        ASSERT_EQ(named.seen.size(), 1u);
        EXPECT_EQ(named.seen[0].name, "LevelComplete");
        EXPECT_EQ(named.seen[0].count, c.stars);
        EXPECT_EQ(FilledStars(), 0);

        std::vector<float> times;
        // Steps frame by frame and notes the time of each frame that brought a new event. Two
        // stars popping in the same frame would leave one time too few and fail the size check.
        while (elapsed < 3.0f)
        {
            const std::size_t before = named.seen.size();
            RunTo(elapsed + Dt);
            if (named.seen.size() > before)
            {
                times.push_back(elapsed);
            }
        }
        EXPECT_EQ(named.Count("StarComplete"), c.stars);
        EXPECT_EQ(FilledStars(), c.stars);
        ASSERT_EQ(static_cast<int>(times.size()), c.stars);
        for (int i = 0; i < c.stars; ++i)
        {
            // Half way into each star's half second, the first after a quarter second's wait;
            // each star starts on the frame after the last one ended, so each may lag a frame
            // or two more.
            const float due = 0.5f + 0.5f * static_cast<float>(i);
            // The stars are due at 0.5, 1.0 and 1.5 s. The allowance grows by two frames per star,
            // so the third may come up to six frames late, at 1.59375 s.
            EXPECT_GE(times[static_cast<std::size_t>(i)], due);
            EXPECT_LE(times[static_cast<std::size_t>(i)],
                      due + 2.0f * static_cast<float>(i + 1) * Dt);
            // The sound comes from the star's slot.
            const NamedEventRecorder::Seen& star = named.seen[static_cast<std::size_t>(i) + 1];
            // Three slots of 129 stand side by side about the middle of the screen, so the row
            // starts 193.5 to the left and a slot's centre lies 64.5 further in. At a scale of 1
            // on a width of 1024 the centres are 383, 512 and 641.
            EXPECT_NEAR(star.point.x,
                        HudScene::Width / 2.0f - 193.5f * s + 129.0f * s * static_cast<float>(i) +
                            64.5f * s,
                        0.01f);
            EXPECT_NEAR(star.point.y, HudScene::Height - 250.0f * s + 63.0f * s, 0.01f);
        }
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(menu->GetFilledStar(i) != nullptr, i < c.stars);
            EXPECT_TRUE(menu->GetStarSlot(i)->GetGlobalVisible());
        }
        // The settled star fills its slot.
        const Orvane::Gui::Control* last = menu->GetFilledStar(c.stars - 1);
        EXPECT_NEAR(last->GetSize().width, 129.0f * s, 0.01f);
        // Every slot shows its empty star, the earned ones a filled star over it, and the
        // ribbon its five.
        EXPECT_EQ(gui.DrawnCount("UI/star"), 3);
        EXPECT_EQ(gui.DrawnCount("UI/star_filled"), c.stars + 5);
    }
}

TEST_F(LevelCompleteMenuTest, AResultWithoutStarsPopsNone)
{
    // A state that earned no star (the level not won) shown on the panel.
    stats.Reset(3, nullptr, level.get());
    stats.SetScore(400);
    // Finish is left out on purpose: a won level earns a star even below the first threshold, as
    // 5000 points do in the test above.
    ASSERT_EQ(stats.GetStars(), 0);
    menu->Display(&stats);
    RunTo(3.5f);
    EXPECT_EQ(FilledStars(), 0);
    EXPECT_EQ(named.Count("StarComplete"), 0);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(menu->GetStarSlot(i)->GetGlobalVisible());
    }
}

TEST_F(LevelCompleteMenuTest, AChoiceDuringTheCountUpStopsEverythingAndAsksForNoRewards)
{
    struct Case
    {
        std::function<Orvane::OpacityButton*(LevelCompleteMenu*)> button;
        const char* raised;
    };
    const std::vector<Case> cases = {
        {[](LevelCompleteMenu* m) { return m->GetRetryButton(); }, "Retry"},
        {[](LevelCompleteMenu* m) { return m->GetLevelSelectButton(); }, "Quit"},
        {[](LevelCompleteMenu* m) { return m->GetNextButton(); }, "NextLevel"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.raised);
        raised.seen.clear();
        named.seen.clear();
        elapsed = 0.0f;
        Win(18000, 3);
        // The second star is due at about 1.0 s and the third at about 1.5 s, so the tap lands
        // while both the score and the stars are still under way.
        RunTo(1.1875f); // counting, the second star popping
        const std::string title = Title();
        const int filled = FilledStars();
        const int sounds = named.Count("StarComplete");
        ASSERT_LT(filled, 3);
        gui.Tap(Centre(c.button(menu)));
        EXPECT_EQ(raised.seen, std::vector<std::string>{c.raised});
        // Runs well past 3.125 s, when an undisturbed panel has hidden its tail row and asked for
        // rewards. The reward counter is not reset between the cases, so the zero below covers the
        // earlier choices too.
        RunTo(4.0f);
        EXPECT_EQ(Title(), title);
        EXPECT_EQ(FilledStars(), filled);
        EXPECT_EQ(named.Count("StarComplete"), sounds);
        EXPECT_TRUE(menu->GetTailLabel()->GetGlobalVisible());
        EXPECT_EQ(rewards, 0);
    }
}

TEST_F(LevelCompleteMenuTest, ShownAgainItStartsOverWithoutTheLastStars)
{
    Win(18000, 3);
    RunTo(3.5f);
    ASSERT_EQ(FilledStars(), 3);
    elapsed = 0.0f;
    named.seen.clear();
    Win(5000, 1);
    EXPECT_EQ(FilledStars(), 0);
    EXPECT_EQ(Title(), "5000");
    EXPECT_EQ(menu->GetTailLabel()->GetText(), "  1 x 1000");
    // The first showing ran long enough to hide this row, so it has to be brought back along with
    // the score and the stars.
    EXPECT_TRUE(menu->GetTailLabel()->GetGlobalVisible());
    RunTo(3.5f);
    EXPECT_EQ(FilledStars(), 1);
    EXPECT_EQ(named.Count("StarComplete"), 1);
    EXPECT_EQ(Title(), "6000");
}

TEST_F(LevelCompleteMenuTest, AnUnlockedChapterIsAnnouncedForFourSeconds)
{
    auto notes = [this]()
    {
        int n = 0;
        // The announcement is found by its text among the panel's direct children. The cast skips
        // the children that are not labels.
        for (int i = 0; i < menu->ChildrenCount(); ++i)
        {
            auto* label = dynamic_cast<Orvane::Gui::Label*>(menu->GetChild(i));
            n += label != nullptr && label->GetText() == "new chapter unlocked!" ? 1 : 0;
        }
        return n;
    };
    Orvane::LevelChapter kitchen("Kitchen", Orvane::LevelChapter::Kitchen);
    // The unlock is raised before the panel is displayed, and the note is looked for once the win
    // is shown. The event carries only the chapter's address, so the chapter lives to the end of
    // the test.
    Orvane::LevelManager::Instance()->ChapterUnlocked.Invoke(&kitchen);
    Win(18000, 3);
    EXPECT_EQ(notes(), 1);
    RunTo(3.9f);
    EXPECT_EQ(notes(), 1);
    RunTo(4.2f);
    EXPECT_EQ(notes(), 0);
}

TEST_F(LevelCompleteMenuTest, RibbonShowsTheTargetsAndSlidesIn)
{
    Win(14000, 3);
    Orvane::StarRibbon* ribbon = menu->GetRibbon();
    EXPECT_EQ(ribbon->GetTwoStarLabel()->GetText(), "12500");
    EXPECT_EQ(ribbon->GetThreeStarLabel()->GetText(), "20000");
    EXPECT_FLOAT_EQ(ribbon->GetBackground()->GetColor().a, 1.0f);
    // The slide is under way right after Display and over within a second, and only then is the
    // resting position compared.
    EXPECT_TRUE(ribbon->IsAnimating());
    RunTo(1.0f);
    EXPECT_FALSE(ribbon->IsAnimating());
    const float s = HudScene::Width / 1024.0f;
    EXPECT_FLOAT_EQ(ribbon->GetPosition().x, -30.0f * s);
    EXPECT_FLOAT_EQ(ribbon->GetPosition().y, 140.0f * s);
}

} // namespace
