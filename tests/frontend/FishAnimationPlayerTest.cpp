/*
 * Checks how a player steps through named animations on a control, and what happens when one ends,
 * is replaced, is stopped or is not known. Each test plays a name, calls Update with a step in
 * animation frames, and reads the result back from the control and the player. The animations are
 * ramps whose x position equals their own time, so the control itself tells which moment was
 * shown. A log hooked to the finish event records the names and can start another animation from
 * inside the handler.
 */
#include "FrontEnd/FishAnimationPlayer.h"
#include "FrontEnd/FishAnimation.h"
#include "Presentation/Gui/Control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Point;
using Orvane::FishAnimation;
using Orvane::FishAnimationPlayer;
using Orvane::Gui::Control;

namespace
{

// Records the finished animations; optionally plays another one from the handler.
struct FinishLog
{
    // Runs inside the player's Update. The player already counts as stopped here, which leaves
    // room for the handler to call Play.
    void On(FishAnimationPlayer::EventData* e)
    {
        EXPECT_TRUE(e->player->IsStoppped());
        names.push_back(e->animationName);
        if (!next.empty())
        {
            e->player->Play(next);
        }
    }
    std::vector<std::string> names;
    std::string next;
};

// An animation whose x position counts its own time, with the given duration.
FishAnimation* Ramp(float duration, const std::string& image)
{
    // With a duration of 4 the keys are x = 0 at 0 and x = 4 at 4, so time 1.5 shows x = 1.5. The
    // position key at the end also sets the duration.
    auto* animation = new FishAnimation();
    animation->AddPosition(0, Point(0, 0));
    animation->AddPosition(duration, Point(duration, 0));
    animation->AddImage(0, image);
    return animation;
}

class FishAnimationPlayerTest : public ::testing::Test
{
protected:
    FishAnimationPlayerTest()
    {
        player.AddAnimation("Idle", Ramp(23, "idle"));
        player.AddAnimation("Push", Ramp(4, "push"));
        player.AddAnimation("Crash", Ramp(6, "crash"));
        player.SetDefaultAnimation("Idle");
        player.AnimationFinished.Hook(&log, &FinishLog::On);
    }

    // Declared before the player so that it is destroyed after it; the player holds a hook to this
    // object.
    FinishLog log;
    FishAnimationPlayer player;
    Control fish;
};

TEST_F(FishAnimationPlayerTest, EachUpdateShowsThePresentTimeThenAdvances)
{
    player.Play("Push");
    player.Update(&fish, 1.5f);
    EXPECT_EQ(fish.GetPosition().x, 0.0f);
    EXPECT_EQ(fish.GetDesign(), "push");
    player.Update(&fish, 1.5f);
    EXPECT_EQ(fish.GetPosition().x, 1.5f);
    EXPECT_EQ(player.GetTime(), 3.0f);
}

TEST_F(FishAnimationPlayerTest, FinishesOnTheFirstUpdatePastItsDurationAndFallsBackToTheDefault)
{
    // At 60 updates a second of 0.2 frames, in single precision like the player counts.
    int expectedUpdates = 0;
    // Counts the times that are not yet past 23, which is one update each; the update that carries
    // the time beyond 23 is the last. In exact arithmetic that is 116 (0 to 115 times 0.2), but
    // the rounding of repeated additions can shift it, so the same additions are made here.
    for (float t = 0.0f; !(t > 23.0f); t += 0.2f)
    {
        ++expectedUpdates;
    }
    player.Play("Idle");
    int updates = 0;
    while (log.names.empty() && updates < 1000)
    {
        player.Update(&fish, 0.2f);
        ++updates;
    }
    EXPECT_EQ(updates, expectedUpdates);
    EXPECT_EQ(log.names, std::vector<std::string>({"Idle"}));
    // The default starts over at once: the next update shows its first frame.
    EXPECT_EQ(player.AnimationPlaying(), "Idle");
    EXPECT_EQ(player.GetTime(), 0.0f);
    // Moves the fish away first, so that x = 0 afterwards can only come from the update.
    fish.SetPosition(Point(99, 0));
    player.Update(&fish, 0.2f);
    EXPECT_EQ(fish.GetPosition().x, 0.0f);
}

TEST_F(FishAnimationPlayerTest, AnAnimationStartedByTheFinishHandlerWinsOverTheDefault)
{
    log.next = "Crash";
    player.Play("Push");
    // The time reaches 4 on the fourth step, which is not yet past the duration; the fifth step
    // makes it 5 and finishes the push.
    for (int i = 0; i < 5; ++i)
    {
        player.Update(&fish, 1.0f);
    }
    EXPECT_EQ(log.names, std::vector<std::string>({"Push"}));
    EXPECT_EQ(player.AnimationPlaying(), "Crash");
    player.Update(&fish, 1.0f);
    EXPECT_EQ(fish.GetDesign(), "crash");
}

TEST_F(FishAnimationPlayerTest, PlayReplacesWithoutAFinishEvent)
{
    player.Play("Push");
    player.Update(&fish, 3.0f);
    player.Play("Crash");
    EXPECT_EQ(player.GetTime(), 0.0f);
    player.Update(&fish, 3.0f);
    EXPECT_TRUE(log.names.empty());
    EXPECT_EQ(fish.GetDesign(), "crash");
}

TEST_F(FishAnimationPlayerTest, AnUnknownNameAnimatesNothingUntilAKnownOneIsPlayed)
{
    // The name is kept even though no animation belongs to it, so AnimationPlaying alone does not
    // tell that something runs.
    player.Play("Wobble");
    EXPECT_TRUE(player.IsStoppped());
    EXPECT_EQ(player.AnimationPlaying(), "Wobble");
    fish.SetPosition(Point(7, 7));
    for (int i = 0; i < 100; ++i)
    {
        player.Update(&fish, 1.0f);
    }
    EXPECT_EQ(fish.GetPosition(), Point(7, 7));
    EXPECT_TRUE(log.names.empty());

    player.Play("Push");
    player.Update(&fish, 1.0f);
    EXPECT_EQ(fish.GetDesign(), "push");
}

TEST_F(FishAnimationPlayerTest, StopLeavesNothingPlaying)
{
    player.Play("Push");
    player.Stop();
    EXPECT_TRUE(player.IsStoppped());
    EXPECT_EQ(player.AnimationPlaying(), "");
    fish.SetDesign("kept");
    player.Update(&fish, 10.0f);
    EXPECT_EQ(fish.GetDesign(), "kept");
    EXPECT_TRUE(log.names.empty());
}

TEST_F(FishAnimationPlayerTest, ReplacingThePlayingAnimationGoesOnWithTheNewOne)
{
    player.Play("Push");
    player.Update(&fish, 2.0f);
    // Only the animation is exchanged, not the time: the next update shows time 2 of the new ramp,
    // hence x = 2 with the new image.
    player.AddAnimation("Push", Ramp(4, "push2"));
    player.Update(&fish, 1.0f);
    EXPECT_EQ(fish.GetDesign(), "push2");
    EXPECT_EQ(fish.GetPosition().x, 2.0f);
}

} // namespace
