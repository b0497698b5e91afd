/*
 * Steps a reference-counted particle manager by hand, with no scene or frame loop. Systems are
 * loaded from small plist files written by the fixture, handed to the manager, advanced with
 * Update and then drawn into a fresh render list with Visit. Both the test and the manager hold
 * references to a system: Make gives the test one, which it must release itself, and
 * AddParticleSystem takes another that ends when the system finishes, is removed, or the manager
 * dies. Render only matters to placement, since it chooses the camera the next Visit draws
 * through.
 */
#include "Presentation/ParticleManager.h"
#include "Presentation/Camera.h"
#include "Presentation/ColorParticleSystem.h"
#include "Presentation/GraphicsDevice.h"

#include "engine/RenderList.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>

#include <string>

using engine::Point;
using Orvane::ParticleSystems::ColorParticleSystem;
using Orvane::Rendering::Camera;
using Orvane::Rendering::ParticleManager;

namespace
{

// Only the timing differs between files. Start and end colour are equal, as are start and end
// size, so a particle looks the same at any age and a test can expect one exact colour.
std::string Plist(float duration, float rate, int maxParticles, float life)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>duration</key><real>" +
           std::to_string(duration) + "</real><key>emissionRate</key><real>" +
           std::to_string(rate) + "</real><key>maxParticles</key><integer>" +
           std::to_string(maxParticles) + "</integer><key>life</key><real>" + std::to_string(life) +
           "</real><key>speed</key><real>20</real><key>angleVariance</key><real>180</real>"
           "<key>startSize</key><real>4</real><key>endSize</key><real>4</real>"
           "<key>startColor</key><string>1 0.5 0.25 1</string>"
           "<key>endColor</key><string>1 0.5 0.25 1</string></dict></plist>";
}

class ParticleManagerTest : public ::testing::Test
{
protected:
    ParticleManagerTest()
    {
        // Ten particles over 0.1 s, each living 0.2 s: done after two updates of 0.5 s.
        assets.Write("burst.plist", Plist(0.1f, 100.0f, 10, 0.2f));
        // Two particles every 0.5 s, living far longer than any test.
        assets.Write("steady.plist", Plist(-1.0f, 4.0f, 100, 100.0f));
        // Well-formed XML, but the key has no value after it, so the refusal must come from
        // reading the dictionary.
        assets.Write("broken.plist", "<plist><dict><key>duration</key></dict></plist>");
        manager = new ParticleManager();
    }
    // A test that releases the manager itself has to set the pointer to null, or it would be
    // released twice here.
    ~ParticleManagerTest() override
    {
        if (manager != nullptr)
        {
            manager->Release();
        }
    }

    // A system from the file that the test holds one reference to.
    static ColorParticleSystem* Make(const char* file)
    {
        // The check below is an EXPECT because a function that returns a value cannot use gtest's
        // ASSERT macros.
        ColorParticleSystem* system = ColorParticleSystem::FromFile(file);
        EXPECT_NE(system, nullptr) << file;
        return system;
    }

    // The manager's picture, as a render list.
    engine::RenderList Draw() const
    {
        engine::RenderList list;
        list.Clear();
        manager->Visit(list);
        return list;
    }

    TestAssets assets;
    ParticleManager* manager = nullptr;
};

TEST_F(ParticleManagerTest, FromFileRefusesABrokenDescription)
{
    EXPECT_EQ(ColorParticleSystem::FromFile("broken.plist"), nullptr);
    EXPECT_EQ(ColorParticleSystem::FromFile("missing.plist"), nullptr);
}

TEST_F(ParticleManagerTest, FinishedSystemsLeaveInTheFrameTheyFinish)
{
    ColorParticleSystem* first = Make("burst.plist");
    ColorParticleSystem* second = Make("burst.plist");
    ColorParticleSystem* third = Make("steady.plist");
    ColorParticleSystem* reference = Make("steady.plist");
    // The two bursts stand next to each other and ahead of the steady one. Both finish in the same
    // update, so a loop that skipped an entry after removing one would miss a neighbour.
    for (ColorParticleSystem* system : {first, second, third})
    {
        manager->AddParticleSystem(system);
    }
    // One reference from Make and one from the manager.
    EXPECT_EQ(first->RefCount(), 2);

    // reference gets the same steps outside the manager. If third lost an update while the bursts
    // were being removed, its particle count would fall behind.
    for (int frame = 0; frame < 2; ++frame)
    {
        manager->Update(0.5f);
        reference->Update(0.5f);
    }
    ASSERT_EQ(manager->Systems().size(), 1u);
    EXPECT_EQ(manager->Systems()[0], third);
    EXPECT_EQ(third->ParticleCount(), reference->ParticleCount());
    // 4 particles a second * 0.5 s * 2 updates = 4, none of them old enough to die.
    EXPECT_EQ(third->ParticleCount(), 4u);
    // The manager let go of the finished ones; the test's own references remain.
    EXPECT_EQ(first->RefCount(), 1);
    EXPECT_EQ(second->RefCount(), 1);

    // Removing a system that already left the list changes nothing.
    manager->RemoveParticleSystem(first);
    EXPECT_EQ(manager->Systems().size(), 1u);
    EXPECT_EQ(first->RefCount(), 1);

    for (ColorParticleSystem* system : {first, second, third, reference})
    {
        system->Release();
    }
}

TEST_F(ParticleManagerTest, ManagerReleasesTheSystemsStillListed)
{
    ColorParticleSystem* kept = Make("steady.plist");
    ColorParticleSystem* given = Make("steady.plist");
    manager->AddParticleSystem(kept);
    manager->AddParticleSystem(given);
    given->Release(); // fire and forget: the manager holds the only reference
    // Removing drops the manager's reference, and adding again below takes a new one, so kept is
    // listed when the manager goes.
    manager->RemoveParticleSystem(kept);
    EXPECT_EQ(kept->RefCount(), 1);
    manager->AddParticleSystem(kept);
    // This ends the manager and its references to both systems. given had no other owner and must
    // not be touched from here on; kept survives on the test's reference.
    manager->Release();
    manager = nullptr;
    EXPECT_EQ(kept->RefCount(), 1);
    kept->Release();
}

// The view position of the centre of every particle quad of the system in the list.
std::vector<Point> DrawnCentres(const engine::RenderList& list, const engine::Node* system)
{
    std::vector<Point> centres;
    for (const engine::RenderGroup* group : list.GroupsFrom(system))
    {
        for (const engine::Quad& quad : group->quads)
        {
            // The mean of the four corners is the centre however the quad is turned, so the
            // particle's size and rotation do not matter.
            Point sum;
            for (int corner = 0; corner < 4; ++corner)
            {
                sum += group->ViewCorner(quad, corner);
            }
            centres.push_back(sum / 4.0f);
        }
    }
    return centres;
}

TEST_F(ParticleManagerTest, SystemsArePlacedThroughTheCamera)
{
    ColorParticleSystem* system = Make("steady.plist");
    system->SetPosition(Point(10.0f, 4.0f));
    system->SetScale(0.04f);
    manager->AddParticleSystem(system);
    manager->Update(1.0f);
    ASSERT_GT(system->ParticleCount(), 0u);

    Camera camera(Point(480.0f, 320.0f));
    // The limits come first so that the zoom of 30 lies within them.
    camera.SetZoomLimits(1.0f, 100.0f);
    camera.SetZoom(30.0f);
    camera.SetPosition(Point(5.0f, 2.0f));
    camera.ResetSmoothness();

    // The cast gives both list entries the same type, which the loop needs. The pass without a
    // camera comes second, so it also shows that the earlier camera does not linger.
    for (Camera* through : {&camera, static_cast<Camera*>(nullptr)})
    {
        SCOPED_TRACE(through != nullptr ? "with camera" : "without camera");
        manager->Render(through);
        const engine::RenderList list = Draw();
        const std::vector<Point> centres = DrawnCentres(list, system);
        // Quads and particles are paired by index below, so their numbers must agree first.
        ASSERT_EQ(centres.size(), system->ParticleCount());
        for (std::size_t i = 0; i < centres.size(); ++i)
        {
            const Point local = system->Particles()[i].position;
            const Point world = Point(10.0f, 4.0f) + local * 0.04f;
            // A particle at local (25, 0) is at world (10 + 25 * 0.04, 4) = (11, 4). Through the
            // camera that becomes ((11 - 5) * 30, (4 - 2) * 30) = (180, 60); without one it stays
            // (11, 4).
            const Point expected = through != nullptr ? (world - Point(5.0f, 2.0f)) * 30.0f : world;
            EXPECT_NEAR(centres[i].x, expected.x, 1e-3f);
            EXPECT_NEAR(centres[i].y, expected.y, 1e-3f);
        }
        EXPECT_FALSE(list.IsBlendEnabled()); // the blend switch is as it was
    }
    system->Release();
}

TEST_F(ParticleManagerTest, InvisibleSystemsAreUpdatedButNotDrawn)
{
    ColorParticleSystem* system = Make("steady.plist");
    manager->AddParticleSystem(system);
    system->SetVisible(false);
    manager->Update(0.5f);
    // 4 a second * 0.5 s = 2: hiding a system does not pause it. Once visible again, it draws
    // these particles without a further update.
    EXPECT_EQ(system->ParticleCount(), 2u);
    EXPECT_TRUE(Draw().GroupsFrom(system).empty());
    system->SetVisible(true);
    EXPECT_EQ(Draw().GroupsFrom(system).size(), 1u);
    system->Release();
}

TEST_F(ParticleManagerTest, SetColorLeavesTheDrawnColours)
{
    ColorParticleSystem* system = Make("steady.plist");
    system->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_TRUE(system->IsColorSet());
    manager->AddParticleSystem(system);
    manager->Update(0.5f);
    const engine::RenderList list = Draw();
    ASSERT_EQ(list.GroupsFrom(system).size(), 1u);
    for (const engine::Quad& quad : list.GroupsFrom(system)[0]->quads)
    {
        // The file's 1, 0.5 and 0.25 times 255 are 255, 127.5 and 63.75, rounded to 255, 128 and
        // 64. The black given to SetColor is recorded but does not tint them.
        EXPECT_EQ(quad.color, engine::Color4(255, 128, 64, 255));
    }
    system->Release();
}

TEST(WorldParticleManagerTest, SurvivesRemovalFromARenderRoot)
{
    ParticleManager* world = ParticleManager::Instance();
    EXPECT_EQ(ParticleManager::Instance(), world);
    // The second round would use a destroyed object if leaving the first device had freed the
    // shared manager.
    for (int screen = 0; screen < 2; ++screen)
    {
        auto* device = new Orvane::Rendering::GraphicsDevice();
        device->AddChild(world, 10);
        device->RemoveChild(world, true);
        device->Release();
    }
    // The shared instance must keep a reference of its own after both devices are gone; the exact
    // count is left open.
    EXPECT_GE(world->RefCount(), 1);
    world->Update(0.1f);
    EXPECT_TRUE(world->Systems().empty());
}

} // namespace
