/*
 * Checks how a fish's state becomes quads from the atlas, first through the visualizer's static
 * rules and then through whole frames. The head, body and squash rules are tried with tables of
 * plain values, so those tests need no world. The fixture tests step a real fish, simulation and
 * renderer together, change the fish through its own calls or events, and read back the quads and
 * particle systems that result. Some frame tests take their expected images and lengths from the
 * same static rules, so a wrong rule has to be caught by the tables.
 */
#include "WorldView/Objects/FishVisualizer.h"

#include "WorldViewFixture.h"

#include "Presentation/Renderer.h"
#include "Simulation/Objects/Block.h"
#include "Simulation/Objects/Fish.h"
#include "engine/ParticleSystemQuad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace
{

using Orvane::Fish;
using Orvane::Rendering::FishVisualizer;
using Orvane::Rendering::Renderer;
using FishRenderer = Renderer<Fish, FishVisualizer>;
using engine::Point;
using Look = FishVisualizer::Look;

constexpr float Zoom = 20.0f;
constexpr float Radius = 1.3f;
// A power of two, so it is exact in binary: 64 such frames add up to one second with no rounding
// error.
constexpr float FrameTime = 1.0f / 64.0f;

// Joins the two static steps: the look picks a head, and the head names an image. Returning
// std::string makes EXPECT_EQ compare characters and not pointers.
std::string HeadFor(const Look& look)
{
    return FishVisualizer::HeadImage(FishVisualizer::ChooseHead(look));
}

TEST(FishHeadTest, HeadImageByStateFaceAndTimers)
{
    struct Case
    {
        const char* what;
        Look look;
        const char* image;
    };
    auto look = [](Fish::FishState state, Fish::IdleState face)
    {
        Look l;
        l.state = state;
        l.face = face;
        return l;
    };
    // Takes the look by value, so a row built on the shared idle look changes a copy and leaves
    // the other rows alone.
    auto with = [](Look l, auto change)
    {
        change(l);
        return l;
    };
    const Look idle = look(Fish::Idle, Fish::IdleHead0);
    // Many rows differ from a neighbour in one input, to catch the change of image. At full pull,
    // animationTime 0.16 gives pull5 and 0.23 gives pull6. Face 1 has its own blink, run by
    // blinkTime: 025 at 0, 019 at 0.05 and 024 at 0.3, while face 2 swaps to the common blink
    // image at once and face 3 ignores blinking. A hitPercent of 0.8, 0.45 and 0.3 steps down
    // through hit3, hit2 and hit1, and -1 stays on hit1.
    const Case cases[] = {
        {"pull 0.5", with(idle, [](Look& l) { l.aiming = true, l.pull = 0.5f; }),
         "Fish/Head_pull3"},
        {"pull 0.05", with(idle, [](Look& l) { l.aiming = true, l.pull = 0.05f; }),
         "Fish/Head_pull1"},
        {"pull 0.99", with(idle, [](Look& l) { l.aiming = true, l.pull = 0.99f; }),
         "Fish/Head_pull6"},
        {"full pull early",
         with(idle, [](Look& l) { l.aiming = true, l.pull = 1.0f, l.animationTime = 0.16f; }),
         "Fish/Head_pull5"},
        {"full pull late",
         with(idle, [](Look& l) { l.aiming = true, l.pull = 1.0f, l.animationTime = 0.23f; }),
         "Fish/Head_pull6"},
        {"idle", idle, "Fish/Head_pull1"},
        {"idle blinking", with(idle, [](Look& l) { l.blinking = true; }), "Fish/Head_blink"},
        {"face 1", look(Fish::Idle, Fish::IdleHead1), "Fish/fish_head_025"},
        {"face 1 blink start",
         with(look(Fish::Idle, Fish::IdleHead1), [](Look& l) { l.blinking = true; }),
         "Fish/fish_head_025"},
        {"face 1 blink 0.05",
         with(look(Fish::Idle, Fish::IdleHead1),
              [](Look& l) { l.blinking = true, l.blinkTime = 0.05f; }),
         "Fish/fish_head_019"},
        {"face 1 blink closed",
         with(look(Fish::Pulled, Fish::IdleHead1),
              [](Look& l) { l.blinking = true, l.blinkTime = 0.3f; }),
         "Fish/fish_head_024"},
        {"face 2 blinking",
         with(look(Fish::Idle, Fish::IdleHead2), [](Look& l) { l.blinking = true; }),
         "Fish/Head_blink"},
        {"face 2", look(Fish::Idle, Fish::IdleHead2), "Fish/fish_head_018"},
        {"face 3 never blinks",
         with(look(Fish::Idle, Fish::IdleHead3), [](Look& l) { l.blinking = true; }),
         "Fish/fish_head_020"},
        {"face 4", look(Fish::Idle, Fish::IdleHead4), "Fish/fish_head_021"},
        {"screaming at rest", look(Fish::Idle, Fish::Screaming), "Fish/fish_head_036"},
        {"grin first half",
         with(look(Fish::Idle, Fish::Grinning), [](Look& l) { l.animationTime = 0.45f; }),
         "Fish/fish_head_031"},
        {"grin second half",
         with(look(Fish::Idle, Fish::Grinning), [](Look& l) { l.animationTime = 0.65f; }),
         "Fish/fish_head_032"},
        {"asleep eyes shut",
         with(look(Fish::Idle, Fish::Sleeping), [](Look& l) { l.animationTime = 2.5f; }),
         "Fish/fish_head_033"},
        {"asleep snoring",
         with(look(Fish::Idle, Fish::Sleeping), [](Look& l) { l.animationTime = 1.0f; }),
         "Fish/fish_head_034"},
        {"angry start", with(look(Fish::Idle, Fish::Angry), [](Look& l) { l.faceTime = 2.6f; }),
         "Fish/fish_head_036"},
        {"angry fuming a",
         with(look(Fish::Idle, Fish::Angry),
              [](Look& l) { l.faceTime = 2.0f, l.animationTime = 0.25f; }),
         "Fish/fish_head_040"},
        {"angry fuming b",
         with(look(Fish::Idle, Fish::Angry),
              [](Look& l) { l.faceTime = 2.0f, l.animationTime = 0.35f; }),
         "Fish/fish_head_041"},
        {"flying scream",
         with(look(Fish::Flying, Fish::Screaming), [](Look& l) { l.faceTime = 2.0f; }),
         "Fish/fish_head_036"},
        {"flying scream late",
         with(look(Fish::Flying, Fish::Screaming),
              [](Look& l) { l.faceTime = 1.0f, l.animationTime = 0.05f; }),
         "Fish/fish_head_037"},
        {"flying scream late b",
         with(look(Fish::Flying, Fish::Screaming),
              [](Look& l) { l.faceTime = 1.0f, l.animationTime = 0.15f; }),
         "Fish/fish_head_038"},
        {"flying grin", look(Fish::Flying, Fish::Grinning), "Fish/fish_head_031"},
        {"flying cheering",
         with(look(Fish::Flying, Fish::IdleHead2), [](Look& l) { l.jumpFaceTime = 1.0f; }),
         "Fish/fish_head_039"},
        {"flying after the cheer",
         with(look(Fish::Flying, Fish::IdleHead2), [](Look& l) { l.jumpFaceTime = 1.3f; }),
         "Fish/Head_happy2"},
        {"flying", look(Fish::Flying, Fish::IdleHead0), "Fish/Head_happy2"},
        {"light hit", look(Fish::LightHit, Fish::IdleHead0), "Fish/Head_hit1"},
        {"heavy hit fresh",
         with(look(Fish::HeavyHit, Fish::IdleHead0), [](Look& l) { l.hitPercent = 0.8f; }),
         "Fish/Head_hit3"},
        {"heavy hit middle",
         with(look(Fish::HeavyHit, Fish::IdleHead0), [](Look& l) { l.hitPercent = 0.45f; }),
         "Fish/Head_hit2"},
        {"heavy hit ending",
         with(look(Fish::HeavyHit, Fish::IdleHead0), [](Look& l) { l.hitPercent = 0.3f; }),
         "Fish/Head_hit1"},
        {"heavy hit run out",
         with(look(Fish::HeavyHit, Fish::IdleHead0), [](Look& l) { l.hitPercent = -1.0f; }),
         "Fish/Head_hit1"},
        {"sad in bowl", look(Fish::InBowlSad, Fish::IdleHead0), "Fish/fish_head_020"},
        {"sad in bowl blinking",
         with(look(Fish::InBowlSad, Fish::IdleHead0), [](Look& l) { l.blinking = true; }),
         "Fish/Head_blink"},
        {"in bowl", look(Fish::InBowl, Fish::IdleHead0), "Fish/Head_happy2"},
        {"happy in bowl jumping",
         with(look(Fish::InBowlHappy, Fish::IdleHead0), [](Look& l) { l.jumpFaceTime = 0.5f; }),
         "Fish/fish_head_039"},
        {"happy in bowl blinking",
         with(look(Fish::InBowlHappy, Fish::IdleHead0), [](Look& l) { l.blinking = true; }),
         "Fish/Head_blink"},
        {"crying start", look(Fish::Crying, Fish::IdleHead0), "Fish/Head_pull1"},
        {"crying 0.5",
         with(look(Fish::Crying, Fish::IdleHead0), [](Look& l) { l.outOfTailsTime = 0.5f; }),
         "Fish/Head_pull2"},
        {"crying 0.9",
         with(look(Fish::Crying, Fish::IdleHead0), [](Look& l) { l.outOfTailsTime = 0.9f; }),
         "Fish/cry1"},
        {"crying on a",
         with(look(Fish::Crying, Fish::IdleHead0), [](Look& l) { l.outOfTailsTime = 2.1f; }),
         "Fish/cry2"},
        {"crying on b",
         with(look(Fish::Crying, Fish::IdleHead0), [](Look& l) { l.outOfTailsTime = 2.3f; }),
         "Fish/cry3"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(HeadFor(c.look), c.image) << c.what;
    }
}

TEST(FishBodyTest, BodyStretchesWithThePullAndWobblesBackAfterTheFling)
{
    struct Case
    {
        bool aiming;
        float pull;
        float sinceFling;
        float k; // the stretch, from the rules
    };
    // The cosine of 1.5 pi is 0, so this comes to 0.25 * 0.5 = 0.125, the stretch left at 0.15 s
    // of a wobble that is gone by 0.3 s.
    const float wobbleAtHalf = 0.25f * 0.5f * (1.0f + std::cos(1.5f * 3.14159265f));
    // Aiming decides which input counts. The third row aims with no pull 0.1 s after a fling and
    // stays at 0, so the wobble is not added. The fourth no longer aims, so its pull of 0.7 is
    // ignored and the wobble starts at 0.5.
    const Case cases[] = {
        {true, 0.5f, 1000.0f, 0.5f},  {true, 1.0f, 1000.0f, 1.0f},        {true, 0.0f, 0.1f, 0.0f},
        {false, 0.7f, 0.0f, 0.5f},    {false, 0.0f, 0.15f, wobbleAtHalf}, {false, 0.0f, 0.3f, 0.0f},
        {false, 0.0f, 1000.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        const FishVisualizer::Body body =
            FishVisualizer::BodyFor(c.aiming, c.pull, c.sinceFling, Radius);
        // The length runs from 0.672 at k = 0 to 4 at k = 1; k = 0.5 gives 0.6721311 + 1.6639345 =
        // 2.3360656.
        EXPECT_NEAR(body.length, 0.6721311f + 3.3278689f * c.k, 1e-5f)
            << c.aiming << " " << c.pull << " " << c.sinceFling;
        EXPECT_NEAR(body.finX, -0.2f * Radius - 0.8f * Radius * c.k, 1e-5f);
    }
}

TEST(FishBodyTest, HeadOnHitSquashesByTheImpulse)
{
    struct Case
    {
        bool squashing;
        float time;
        float impulse;
        float factor;
    };
    // The depth grows with the impulse up to a limit: 100 gives 0.15, while 200 and 300 both give
    // 0.3. Over time it follows half a sine wave of 0.3 s, deepest at 0.15 s. At 0.075 s and
    // impulse 200 the factor is 1 - 0.7071 * 0.3, about 0.788. A factor of 1 means no squash,
    // expected at time 0, after the 0.3 s, without the squashing flag and for a negative impulse,
    // which must not stretch the fish.
    const Case cases[] = {
        {true, 0.15f, 100.0f, 0.85f},
        {true, 0.15f, 300.0f, 0.7f},
        {true, 0.15f, 200.0f, 0.7f},
        {true, 0.0f, 300.0f, 1.0f},
        {true, 0.075f, 200.0f, 1.0f - std::sin(0.25f * 3.14159265f) * 0.3f},
        {true, 0.31f, 300.0f, 1.0f},
        {false, 0.15f, 300.0f, 1.0f},
        {true, 0.15f, -50.0f, 1.0f},
    };
    for (const Case& c : cases)
    {
        EXPECT_NEAR(FishVisualizer::SquashFactor(c.squashing, c.time, c.impulse), c.factor, 1e-5f)
            << c.time << " " << c.impulse;
    }
}

// The player's fish resting on a floor in the fixture's world, drawn by the game's renderer.
class FishVisualizerTest : public WorldViewFixture
{
protected:
    FishVisualizerTest()
    {
        Add(std::make_unique<Orvane::Block>(b2Vec2(0.0f, -0.5f), b2Vec2(400.0f, 1.0f), 0.0f, true,
                                            Orvane::BlockEarth, Orvane::ShapeUnknown));
        // Add takes the object over and returns a reference to it, so fish only borrows the
        // address and must not be deleted here.
        fish = &Add(std::make_unique<Fish>(b2Vec2(0.0f, 0.8f * Radius), Radius));
        fish->Reset();
        LookAt(Point(-20.0f, -5.0f), Zoom);
    }

    // One game frame: the fish, the world, the fish's visualizer, the picture.
    void Frame(FishRenderer& renderer, float dt = FrameTime)
    {
        // Rendering comes after the updates so that the quads show this step's position and
        // animation, and Draw() comes last because the quad helpers read what it drew. A dt of 0
        // redraws without letting time pass.
        fish->Update(dt);
        simulation.Update(dt);
        renderer.Update(dt);
        renderer.Render(&camera);
        Draw();
    }

    // The atlas quads of the fish drawn in the last frame, by image name.
    std::map<std::string, engine::Quad> FishQuads() const
    {
        std::map<std::string, engine::Quad> quads;
        for (const engine::Quad& quad : QuadsOf("Atlas"))
        {
            // Quads that share an image name overwrite each other here, so the tests take the
            // number of quads from QuadsOf and not from this map.
            quads[ImageOf(quad)] = quad;
        }
        return quads;
    }

    Point View(b2Vec2 world) const { return camera.TransformPoint(Point(world.x, world.y)); }

    Fish* fish = nullptr;
};

TEST_F(FishVisualizerTest, RestingFishIsDrawnAsHeadBodyTailAndFinThroughItsFrame)
{
    FishRenderer renderer(textures.get());
    renderer.AddRenderable(fish);
    for (int i = 0; i < 64; ++i)
    {
        Frame(renderer);
    }
    // Back to the breathing's zero, facing right and upright: a plain frame.
    ASSERT_EQ(fish->GetState(), Fish::Idle);
    // The corner checks compare x and y directly, so any turn picked up while settling must be
    // taken out first.
    fish->SetRotation(0.0f);
    // This fresh visualizer is never updated, so its own clocks stay at their start. It draws from
    // the same atlas as the renderer's visualizer, so the next Draw() yields the quads of both.
    FishVisualizer probe;
    probe.InitVisualizer(textures.get(), fish);
    probe.Visualize(fish, &camera);
    Draw();
    std::vector<engine::Quad> quads = QuadsOf("Atlas");
    // Done before the next ASSERT, since a failing ASSERT leaves the function at once and would
    // skip it. The quads are already copied into the local vector.
    probe.DestroyVisualizer(textures.get(), fish);
    // The probe's four quads come after the renderer's four.
    ASSERT_EQ(quads.size(), 8u);
    quads.erase(quads.begin(), quads.begin() + 4);
    Look look;
    look.face = fish->GetIdleState();
    look.blinking = fish->IsBlinking();
    look.blinkTime = fish->blinkTime;
    look.faceTime = fish->faceTime;
    const std::string images[] = {HeadFor(look), "Fish/Body_short", "Fish/Tail", "Fish/Fin"};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(ImageOf(quads[i]), images[i]);
    }
    // View units per local unit of the fish: 20 * 1.3 * 1.2 = 31.2. The shift d below is -0.325
    // local units, or 10.14 view units.
    const float s = Zoom * Radius * 1.2f;
    const float d = -0.25f * Radius;
    const Point origin = View(fish->GetPosition());
    // Example: local(0, -1), where the head's corner 0 belongs, is 10.14 view units left of the
    // fish's centre and 31.2 below it.
    auto local = [&](float x, float y) { return Point(origin.x + (x + d) * s, origin.y + y * s); };
    auto expectCorner = [](const engine::Quad& quad, int corner, Point p, const char* what)
    {
        EXPECT_NEAR(quad.corners[corner].x, p.x, 0.05f) << what << " " << corner;
        EXPECT_NEAR(quad.corners[corner].y, p.y, 0.05f) << what << " " << corner;
    };
    expectCorner(quads[0], 0, local(0.0f, -1.0f), "head");
    expectCorner(quads[0], 2, local(1.7540984f, 1.0f), "head");
    // The parts join along x: the body runs 0.04 past the head's back edge at 0, so the two
    // overlap, and the tail ends where the body begins, at -length. The body's half height is also
    // length, around a centre at -0.1.
    const float length = FishVisualizer::RestLength;
    expectCorner(quads[1], 0, local(-length, -0.1f - length), "body");
    expectCorner(quads[1], 2, local(0.04f, -0.1f + length), "body");
    expectCorner(quads[2], 0, local(-length - 1.3114754f, -0.8639344f), "tail");
    expectCorner(quads[2], 2, local(-length, 0.4639344f), "tail");
}

TEST_F(FishVisualizerTest, FishIsAlwaysDrawnWhateverItsViewMark)
{
    FishRenderer renderer(textures.get());
    renderer.AddRenderable(fish);
    fish->inView = false;
    Frame(renderer);
    EXPECT_EQ(QuadsOf("Atlas").size(), 4u);
}

TEST_F(FishVisualizerTest, PokeWiggleRunsItsCourseOnceAndShowsTheFlaps)
{
    FishRenderer renderer(textures.get());
    renderer.AddRenderable(fish);
    Frame(renderer);
    fish->Poked.Invoke(fish);
    Frame(renderer, 0.0f);
    // Phase 0: the first flap, no tail or fin, the hit face.
    std::map<std::string, engine::Quad> quads = FishQuads();
    EXPECT_EQ(QuadsOf("Atlas").size(), 2u);
    EXPECT_EQ(quads.count("Fish/Head_hit2"), 1u);
    EXPECT_EQ(quads.count("Fish/body_flap1"), 1u);

    Frame(renderer, 0.125f); // phase 1: the plain body and tail again
    quads = FishQuads();
    EXPECT_EQ(QuadsOf("Atlas").size(), 4u);
    EXPECT_EQ(quads.count("Fish/Body_short"), 1u);
    Frame(renderer, 0.1f); // phase 2: the second flap
    quads = FishQuads();
    EXPECT_EQ(quads.count("Fish/body_flap2"), 1u);
    EXPECT_EQ(QuadsOf("Atlas").size(), 2u);

    // A second poke at 0.225 s does not restart the wiggle: it ends 0.4 s after the first.
    fish->Poked.Invoke(fish);
    // From 0.225 s these steps lead to 0.375 s and then 0.405 s, just past the end. A wiggle
    // restarted by the second poke would be at 0.18 s and still show the hit face. The quad count
    // alone could not tell, because the plain phase of the wiggle also draws four.
    Frame(renderer, 0.15f);
    Frame(renderer, 0.03f);
    quads = FishQuads();
    EXPECT_EQ(quads.count("Fish/Head_hit2"), 0u);
    EXPECT_EQ(QuadsOf("Atlas").size(), 4u);
}

TEST_F(FishVisualizerTest, FrozenFishWearsIceAndKeepsItsTailWhenPoked)
{
    FishRenderer renderer(textures.get());
    renderer.AddRenderable(fish);
    fish->Freeze(0.5f);
    Frame(renderer);
    std::map<std::string, engine::Quad> quads = FishQuads();
    EXPECT_EQ(quads.count("Powerups/Ice/head"), 1u);
    EXPECT_EQ(quads.count("Powerups/Ice/body"), 1u);
    // The map's operator[] inserts an empty quad for a missing name, so it is the count above that
    // reports a missing ice head.
    const Point before = Centre(quads["Powerups/Ice/head"]);

    fish->Poked.Invoke(fish);
    Frame(renderer, 0.1f);
    quads = FishQuads();
    // Four quads mean that tail and fin are still drawn; the flap phases of an unfrozen fish's
    // wiggle leave only two.
    EXPECT_EQ(QuadsOf("Atlas").size(), 4u);
    EXPECT_EQ(quads.count("Powerups/Ice/head"), 1u);
    EXPECT_EQ(quads.count("Fish/body_flap1"), 0u);
    // The poke still lifts the fish: 0.4 sin(pi / 4) units at a quarter of the wiggle.
    EXPECT_GT(Centre(quads["Powerups/Ice/head"]).y - before.y, 0.2f * Zoom);
}

TEST_F(FishVisualizerTest, HeadOnHitSquashesOnceForItsDuration)
{
    FishRenderer renderer(textures.get());
    renderer.AddRenderable(fish);
    Frame(renderer);
    const float restWidth = [&]
    {
        const engine::Quad head = QuadsOf("Atlas")[0];
        return head.corners[1].x - head.corners[0].x;
    }();
    // Set before the event is raised, so the impulse is in place when the visualizer reacts. An
    // impulse of 100 squashes to 0.85 at the deepest, after 0.15 s.
    fish->hitImpulse = 100.0f;
    fish->HitSomething.Invoke(fish);
    Frame(renderer, 0.15f);
    engine::Quad head = QuadsOf("Atlas")[0];
    EXPECT_NEAR((head.corners[1].x - head.corners[0].x) / restWidth, 0.85f, 0.01f);
    // A second hit in the middle does not restart the squash.
    fish->HitSomething.Invoke(fish);
    // This is 0.31 s after the first hit, past the 0.3 s of the squash. A squash restarted by the
    // second hit would be 0.16 s old, close to its deepest and far from a ratio of 1.
    Frame(renderer, 0.16f);
    head = QuadsOf("Atlas")[0];
    EXPECT_NEAR((head.corners[1].x - head.corners[0].x) / restWidth, 1.0f, 0.01f);
}

TEST_F(FishVisualizerTest, TearsComeOnceWhenOutOfTailsAndGoWithTheFlagOrAReset)
{
    FishRenderer renderer(textures.get());
    renderer.AddRenderable(fish);
    Frame(renderer);
    ASSERT_TRUE(particles->Systems().empty());
    fish->SetOutOfTails(true);
    ASSERT_EQ(particles->Systems().size(), 2u);
    engine::ParticleSystemQuad* tear = particles->Systems()[0];
    // Our own reference keeps the system alive after the fish lets go of it; without it the later
    // RefCount() call would read a freed object.
    tear->Retain();
    EXPECT_EQ(tear->RefCount(), 3); // the visualizer's, the manager's and ours
    // Placed at the head, in world units, at the scale of the effect.
    Frame(renderer);
    EXPECT_NEAR(tear->Scale(), 0.04f, 1e-6f);
    EXPECT_LT(std::fabs(tear->Position().x - fish->GetPosition().x), 3.0f * Radius);
    EXPECT_LT(std::fabs(tear->Position().y - fish->GetPosition().y), 3.0f * Radius);

    fish->SetOutOfTails(false);
    EXPECT_TRUE(particles->Systems().empty());
    EXPECT_EQ(tear->RefCount(), 1); // nobody but us holds it any more
    tear->Release();

    fish->SetOutOfTails(true);
    EXPECT_EQ(particles->Systems().size(), 2u);
    fish->Reset();
    EXPECT_TRUE(particles->Systems().empty());
}

TEST_F(FishVisualizerTest, SleepEffectLastsWhileTheFishSleeps)
{
    FishRenderer renderer(textures.get());
    renderer.AddRenderable(fish);
    // Repeated so that an effect left behind or started twice shows up as a wrong count in that
    // round or the next.
    for (int cycle = 0; cycle < 30; ++cycle)
    {
        fish->SetIdleState(Fish::Sleeping);
        ASSERT_EQ(particles->Systems().size(), 1u) << cycle;
        Frame(renderer);
        fish->SetIdleState(Fish::IdleHead2);
        ASSERT_TRUE(particles->Systems().empty()) << cycle;
    }
    fish->SetIdleState(Fish::Sleeping);
    fish->SetOutOfTails(true);
    EXPECT_EQ(particles->Systems().size(), 3u);
    engine::ParticleSystemQuad* sleep = particles->Systems()[0];
    sleep->Retain();
    // Taking the fish away takes its effects.
    renderer.RemoveRenderable(fish);
    EXPECT_TRUE(particles->Systems().empty());
    EXPECT_EQ(sleep->RefCount(), 1);
    sleep->Release();
    EXPECT_EQ(SpriteCount(), 0);
}

TEST_F(FishVisualizerTest, AnEffectThatCannotLoadIsLeftOut)
{
    levelFolder.Write("tears_L_01.plist", "not a particle description");
    FishRenderer renderer(textures.get());
    renderer.AddRenderable(fish);
    fish->SetOutOfTails(true);
    // One of the two tear systems is missing and the other still runs. Drawing a frame and
    // switching the tears off must cope with the gap.
    EXPECT_EQ(particles->Systems().size(), 1u);
    Frame(renderer);
    fish->SetOutOfTails(false);
    EXPECT_TRUE(particles->Systems().empty());
}

TEST_F(FishVisualizerTest, PulledFishShowsThePullFrameAndAStretchedBody)
{
    FishRenderer renderer(textures.get());
    renderer.AddRenderable(fish);
    for (int i = 0; i < 128 && !fish->IsLyingStill(false); ++i)
    {
        Frame(renderer);
    }
    const b2Vec2 start = fish->GetPosition();
    ASSERT_TRUE(fish->BeginAim(start, 0));
    const float wanted = 0.5f;
    // Linear between the shortest and the longest pull: 0 would be the minimum length, 1 the
    // maximum, and 0.5 is the midpoint.
    const float reach =
        fish->GetMinPullLength() + wanted * (fish->GetMaxPullLength() - fish->GetMinPullLength());
    fish->Aiming(start - b2Vec2(reach, 0.0f), 0);
    // Frame() is not used here: with a zero step, no simulation step and no renderer update, the
    // aim is drawn before physics or animation can move anything.
    fish->Update(0.0f);
    renderer.Render(&camera);
    Draw();
    // Read back from the fish and not taken as 0.5, so the expectations follow the pull it really
    // reached. The upper bound keeps clear of the full pull, where the head also depends on
    // animationTime, which look leaves at its default.
    const float pull = fish->GetPullPercent();
    ASSERT_GT(pull, 0.3f);
    ASSERT_LT(pull, 0.99f);
    Look look;
    look.aiming = true;
    look.pull = pull;
    std::map<std::string, engine::Quad> quads = FishQuads();
    EXPECT_EQ(quads.count(HeadFor(look)), 1u) << HeadFor(look);
    ASSERT_EQ(quads.count("Fish/Body_long"), 1u);
    const engine::Quad& body = quads["Fish/Body_long"];
    const float length =
        std::hypot(body.corners[1].x - body.corners[0].x, body.corners[1].y - body.corners[0].y);
    // The 0.04 is the body's overlap with the head. For a pull of 0.5 this is (2.336 + 0.04) *
    // 31.2, about 74.1 view units.
    const float expected =
        (FishVisualizer::BodyFor(true, pull, 0.0f, Radius).length + 0.04f) * Zoom * Radius * 1.2f;
    EXPECT_NEAR(length, expected, 0.1f);
    EXPECT_NEAR(FishVisualizer::BodyFor(true, pull, 0.0f, Radius).length,
                0.6721311f + 3.3278689f * pull, 1e-5f);
}

TEST_F(FishVisualizerTest, SwimmingFishTurnsWithTheTurnFramesAlone)
{
    FishRenderer renderer(textures.get());
    renderer.AddRenderable(fish);
    const b2Vec2 target(0.0f, 20.0f);
    fish->SetPosition(target - b2Vec2(0.0f, 1.0f));
    fish->SetInWater(target, b2Vec2(4.0f, 0.05f), false);
    LookAt(Point(-20.0f, 5.0f), Zoom);
    int turningFrames = 0;
    std::set<std::string> turnImages;
    for (int frame = 0; frame < 7 * 64; ++frame)
    {
        Frame(renderer);
        float progress = 0.0f;
        bool side = false;
        // The threshold is pi / 16. It has to agree with what the visualizer treats as a turn, or
        // frames at the edges of a turn would fail the quad counts below.
        const bool turning = fish->IsSwimmingTurning(0.19634955f, progress, side);
        const std::vector<engine::Quad> quads = QuadsOf("Atlas");
        if (!turning)
        {
            ASSERT_EQ(quads.size(), 4u) << frame;
            continue;
        }
        ++turningFrames;
        ASSERT_EQ(quads.size(), 1u) << frame;
        const std::string image = ImageOf(quads[0]);
        // Progress is cut into five equal parts: 0.5 gives int(2.5) + 1 = 3, so fish_turn_03. At
        // 1.0 the product is 5, and min holds the index at 4 so that no sixth image is named.
        const std::string expected =
            "Fish/fish_turn_0" + std::to_string(std::min(4, static_cast<int>(5.0f * progress)) + 1);
        EXPECT_EQ(image, expected) << frame;
        turnImages.insert(image);
        // Mirrored in u exactly when one of: facing left, the second turn.
        const bool mirrored = quads[0].texCoords[0].x > quads[0].texCoords[1].x;
        // Comparing with !side makes the right-hand side true when the two flags are equal and
        // false when they differ.
        EXPECT_EQ(mirrored, fish->IsFlipped() != !side) << frame;
        // Sized from the image's pixels: 0.016 local units per pixel across.
        const engine::Rect rect = TextureOf("Atlas")->GetTextureRectangle(image.c_str());
        const float width = std::hypot(quads[0].corners[1].x - quads[0].corners[0].x,
                                       quads[0].corners[1].y - quads[0].corners[0].y);
        // An image 100 pixels wide would come out as 0.016 * 100 * 31.2 = 49.9 view units.
        EXPECT_NEAR(width, 0.016f * rect.size.width * Zoom * Radius * 1.2f, 0.5f);
    }
    EXPECT_GT(turningFrames, 10);
    // The two bounds keep the test from passing without a real turn. Four of the five images are
    // enough, as progress may step past one between frames.
    EXPECT_GE(turnImages.size(), 4u);
}

} // namespace
