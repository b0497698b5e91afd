/*
 * Checks the dotted line that previews a throw. The fixture pulls a fish with BeginAim and Aiming,
 * renders once and compares the visible dot sprites with a flight path worked out in the test
 * itself. The last tests call the static helpers StepTime, GetVel and GetPoint without a scene, to
 * cover speeds near zero.
 */
#include "WorldView/Interface/TrajectoryVisualizer.h"

#include "OverlayTestScene.h"
#include "Presentation/Renderer.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/World/Simulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using Orvane::Fish;
using Orvane::Rendering::TrajectoryVisualizer;

namespace
{

// The player's fish in a real world, held still so a finger can pull it, drawn by the
// trajectory renderer.
class TrajectoryVisualizerTest : public ::testing::Test
{
protected:
    TrajectoryVisualizerTest() : scene(1024.0f, 768.0f, 20.0f, b2Vec2(-5.0f, -5.0f))
    {
        simulation.AddObject(&fish);
        fish.OverrideFlingLyingStill(true);
        renderer.AddRenderable(&fish);
    }
    // The fish is a member declared after the simulation and so is destroyed before it; it has to
    // leave the simulation first.
    ~TrajectoryVisualizerTest() override { simulation.RemoveObject(&fish); }

    // Pulls the fish by the given part of its pull range, the aim pointing at the angle.
    void Pull(float percent, float angle)
    {
        // 0 gives the shortest pull that counts and 1 the longest; 0.5 lies midway between the two
        // lengths.
        const float length =
            fish.GetMinPullLength() + percent * (fish.GetMaxPullLength() - fish.GetMinPullLength());
        const b2Vec2 start = fish.GetPosition();
        ASSERT_TRUE(fish.BeginAim(start, 0));
        // The finger goes to the side opposite the angle, since the aim runs from the finger back
        // to its start.
        fish.Aiming(start - length * b2Vec2(std::cos(angle), std::sin(angle)), 0);
    }

    // Keeps the order in which the scene lists the sprites; the flight test relies on it to match
    // dot i with step i.
    std::vector<engine::Sprite*> VisibleDots() const
    {
        std::vector<engine::Sprite*> visible;
        for (engine::Sprite* dot : scene.SpritesOf("UI/trajectory_square"))
        {
            if (dot->IsVisible())
            {
                visible.push_back(dot);
            }
        }
        return visible;
    }

    // The renderer is built from the scene's textures, so the scene has to be declared before it
    // and outlive it.
    OverlayTestScene scene;
    Orvane::Logic::Simulation simulation;
    Fish fish{b2Vec2(0.0f, 0.0f), 1.3f};
    Orvane::Rendering::Renderer<Fish, TrajectoryVisualizer> renderer{scene.textures.get()};
};

TEST_F(TrajectoryVisualizerTest, TwelveHiddenDotsWaitInTheAtlasBatch)
{
    const std::vector<engine::Sprite*> dots = scene.SpritesOf("UI/trajectory_square");
    ASSERT_EQ(dots.size(), 12u);
    for (engine::Sprite* dot : dots)
    {
        // No frame has been rendered yet, so the dots must start out hidden.
        EXPECT_FALSE(dot->IsVisible());
        EXPECT_EQ(dot->ZOrder(), 49);
    }
}

TEST_F(TrajectoryVisualizerTest, LongerPullsShowMoreDots)
{
    struct Case
    {
        float pull;
        std::size_t dots;
    };
    // The count rises with the pull until it reaches the twelve sprites made up front; 0.5 and 0.9
    // both show all of them.
    for (const Case& c :
         {Case{0.1f, 5}, Case{0.3f, 7}, Case{0.4f, 9}, Case{0.5f, 12}, Case{0.9f, 12}})
    {
        Pull(c.pull, 0.6f);
        ASSERT_TRUE(fish.IsAimActive());
        renderer.Render(&scene.camera);
        EXPECT_EQ(VisibleDots().size(), c.dots) << c.pull;
        // Ends this aim so that the next BeginAim starts afresh.
        fish.CancelShot();
    }
}

TEST_F(TrajectoryVisualizerTest, NoDotsWithoutAnActiveAim)
{
    Pull(0.5f, 0.6f);
    renderer.Render(&scene.camera);
    // Without dots here, the empty result after the cancel would prove nothing.
    ASSERT_FALSE(VisibleDots().empty());
    fish.CancelShot();
    renderer.Render(&scene.camera);
    EXPECT_TRUE(VisibleDots().empty());

    // A pull shorter than the minimum is no aim either.
    const b2Vec2 start = fish.GetPosition();
    ASSERT_TRUE(fish.BeginAim(start, 1));
    fish.Aiming(start - b2Vec2(0.5f * fish.GetMinPullLength(), 0.0f), 1);
    ASSERT_FALSE(fish.IsAimActive());
    renderer.Render(&scene.camera);
    EXPECT_TRUE(VisibleDots().empty());
}

TEST_F(TrajectoryVisualizerTest, DotsFollowTheThrowOfFourTimesTheAim)
{
    const float angle = 0.8f;
    Pull(1.0f, angle);
    renderer.Render(&scene.camera);
    const std::vector<engine::Sprite*> dots = VisibleDots();
    ASSERT_EQ(dots.size(), 12u);

    // The throw from the fish along its own angle at four times the aim's length.
    const b2Vec2 origin = fish.GetPosition();
    // Read from the fish instead of reusing the angle of the pull, because the path is drawn along
    // the fish's own rotation.
    const float heading = fish.GetRotation();
    const float speed = 4.0f * fish.GetAimVector().Length();
    // Height loses 5 t squared, half of a gravity of 10.
    auto at = [&](float t)
    {
        return b2Vec2(origin.x + speed * t * std::cos(heading),
                      origin.y + speed * t * std::sin(heading) - 5.0f * t * t);
    };
    const float zoom = scene.Zoom();
    const engine::Rect rect = scene.Rect("UI/trajectory_square");
    float t = 0.0f;
    for (std::size_t i = 0; i < dots.size(); ++i)
    {
        // Velocity at the start of this step: the sideways part stays, the upward part drops by 10
        // per second.
        const b2Vec2 v(speed * std::cos(heading), speed * std::sin(heading) - 10.0f * t);
        // The flight time that covers about 1.4 units at the present speed, so steps get longer as
        // the fish slows down; at speed 14 it is 0.1 s.
        const float step = std::min(1.4f / v.Length(), 0.5f);
        const engine::Point a = scene.T(at(t));
        const engine::Point b = scene.T(at(t + step));
        // A dot sits midway between the two ends of its step, not on the path point itself.
        EXPECT_NEAR(dots[i]->Position().x, (a.x + b.x) / 2.0f, 1e-2) << i;
        EXPECT_NEAR(dots[i]->Position().y, (a.y + b.y) / 2.0f, 1e-2) << i;
        // Sprite rotation is in degrees and turns the opposite way to atan2, hence the factor and
        // the minus sign.
        EXPECT_NEAR(dots[i]->Rotation(), -std::atan2(b.y - a.y, b.x - a.x) * 57.29578f, 1e-2) << i;
        // 0.8 world units square.
        EXPECT_NEAR(dots[i]->ScaleX() * rect.size.width, 0.8f * zoom, 1e-3);
        EXPECT_NEAR(dots[i]->ScaleY() * rect.size.height, 0.8f * zoom, 1e-3);
        // Consecutive dots lie 1.4 units of flight apart.
        if (i > 0)
        {
            const float apart = std::hypot(dots[i]->Position().x - dots[i - 1]->Position().x,
                                           dots[i]->Position().y - dots[i - 1]->Position().y);
            EXPECT_NEAR(apart / zoom, 1.4f, 0.1f) << i;
        }
        t += step;
    }
}

TEST(TrajectoryStep, OnePointFourUnitsOfPathAtMostHalfASecond)
{
    struct Case
    {
        float speed;
        float step;
    };
    // 1.4 / 14 is 0.1 and 1.4 / 28 is 0.05. Speed 2.8 lands exactly on the limit of 0.5, speed 1
    // would give 1.4 and is cut to it, and speed 0 must give the limit too instead of infinity.
    for (const Case& c : {Case{14.0f, 0.1f}, Case{28.0f, 0.05f}, Case{2.8f, 0.5f}, Case{1.0f, 0.5f},
                          Case{0.0f, 0.5f}})
    {
        EXPECT_FLOAT_EQ(TrajectoryVisualizer::StepTime(c.speed), c.step) << c.speed;
    }
}

TEST(TrajectoryStep, TheTopOfAStraightUpThrowKeepsEveryDotFinite)
{
    // Speed 10 straight up stands still after exactly 1 s: the eleventh dot falls on it.
    const float angle = 3.14159265f / 2.0f;
    const b2Vec2 origin(0.0f, 0.0f);
    const b2Vec2 top = TrajectoryVisualizer::GetVel(origin, angle, 10.0f, 10.0f, 1.0f);
    // Not compared with exact zero, because the cosine of a float half pi leaves a tiny sideways
    // speed.
    EXPECT_NEAR(top.Length(), 0.0f, 1e-5);
    const float step = TrajectoryVisualizer::StepTime(top.Length());
    EXPECT_FLOAT_EQ(step, 0.5f);
    const b2Vec2 next = TrajectoryVisualizer::GetPoint(origin, angle, 10.0f, 10.0f, 1.0f + step);
    EXPECT_TRUE(std::isfinite(next.x) && std::isfinite(next.y));
    // At 1.5 s the throw has risen 15 and fallen 11.25, which leaves 3.75.
    EXPECT_NEAR(next.y, 10.0f * 1.5f - 5.0f * 1.5f * 1.5f, 1e-4);
}

} // namespace
