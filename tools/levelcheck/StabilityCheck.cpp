/*
 * Watches a level that nobody plays and turns each change into a line of text; an empty list means
 * nothing was found. Run and Start both wake every object, note positions, let frames pass and
 * then look for the noted objects in the player's current lists. Both move the simulation on, so
 * each needs its own freshly loaded level. An object that has left the lists may no longer exist,
 * so its pointer serves only as a key and its saved position goes into the message.
 */
#include "StabilityCheck.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "LevelPlayer.h"
#include "Simulation/Objects/Block.h"
#include "Simulation/Objects/Item.h"
#include "Simulation/Objects/PowerUpBlock.h"
#include "Simulation/Objects/Toy.h"
#include "Simulation/World/SimulationObject.h"

#include <box2d/box2d.h>

namespace LevelCheck
{

namespace
{

// Positions are turned back into level file pixels, 15 to a world unit: (10, 4) reads as (150, 60)
// px. Text beyond the buffer is cut off.
std::string Describe(const char* kind, const b2Vec2& position, const char* what)
{
    char text[160];
    std::snprintf(text, sizeof(text), "left alone, the %s at (%.0f, %.0f) px %s", kind,
                  position.x * 15.0f, position.y * 15.0f, what);
    return text;
}

// Compares addresses and does not look into the object, so it can be asked about one that has
// gone.
template <class T> bool Has(const std::vector<T*>& list, const T* object)
{
    return std::find(list.begin(), list.end(), object) != list.end();
}

} // namespace

std::vector<std::string> StabilityCheck::Run(LevelPlayer& player)
{
    // Box2D does not simulate sleeping bodies until something wakes them; a stack loaded asleep
    // would stand untested.
    for (Orvane::Logic::SimulationObject* object : player.GetSimulation().GetObjects())
    {
        object->SetAwake(true);
    }
    // Copies of the lists as they are now, which later losses do not change.
    const std::vector<Orvane::Block*> blocks = player.Blocks();
    const std::vector<Orvane::Toy*> toys = player.Toys();
    const std::vector<Orvane::Item*> items = player.Items();
    const std::vector<Orvane::PowerUpBlock*> pickUps = player.PickUps();
    // Keyed by plain address so that four unrelated types fit one map.
    std::map<const void*, b2Vec2> start;
    for (auto* block : blocks)
    {
        start[block] = block->GetPosition();
    }
    for (auto* toy : toys)
    {
        start[toy] = toy->GetPosition();
    }
    for (auto* item : items)
    {
        start[item] = item->GetPosition();
    }
    for (auto* pickUp : pickUps)
    {
        start[pickUp] = pickUp->GetPosition();
    }

    player.Frames(static_cast<int>(Seconds / LevelPlayer::FrameTime));

    std::vector<std::string> faults;
    for (auto* block : blocks)
    {
        // The lookup has to come first: life may be read only from an object that is still listed.
        // Any life below 3 counts as damage.
        if (!Has(player.Blocks(), block))
        {
            faults.push_back(Describe("block", start[block], "broke"));
        }
        else if (block->GetLife() < 3)
        {
            faults.push_back(Describe("block", start[block], "was damaged"));
        }
    }
    for (auto* toy : toys)
    {
        if (!Has(player.Toys(), toy))
        {
            faults.push_back(Describe("toy", start[toy], "broke"));
        }
        else if (toy->GetLife() < 3)
        {
            faults.push_back(Describe("toy", start[toy], "was damaged"));
        }
    }
    // Items and pick-ups are checked for presence only.
    for (auto* item : items)
    {
        if (!Has(player.Items(), item))
        {
            faults.push_back(Describe("item", start[item], "went off"));
        }
    }
    for (auto* pickUp : pickUps)
    {
        if (!Has(player.PickUps(), pickUp))
        {
            faults.push_back(Describe("pick-up", start[pickUp], "was taken"));
        }
    }
    return faults;
}

std::vector<std::string> StabilityCheck::Start(LevelPlayer& player)
{
    // A world pixel: the level files place objects in pixels, 15 to a world unit.
    const float pixel = 1.0f / 15.0f;
    std::vector<std::string> findings;
    b2World* world = player.GetSimulation().GetWorld();
    const Orvane::Fish* fish = &player.GetFish();
    // Every body awake, a step of no time finds the touching pairs and their manifolds without
    // moving anything.
    for (Orvane::Logic::SimulationObject* object : player.GetSimulation().GetObjects())
    {
        object->SetAwake(true);
    }
    world->Step(0.0f, 8, 3);
    for (b2Contact* contact = world->GetContactList(); contact != nullptr;
         contact = contact->GetNext())
    {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        const auto* first = Orvane::Logic::SimulationObject::FromBody(a->GetBody());
        const auto* second = Orvane::Logic::SimulationObject::FromBody(b->GetBody());
        // Box2D also lists pairs whose bounding boxes merely meet, and sensors do not push. Parts
        // of one object may overlap, and the fish is left out.
        if (!contact->IsTouching() || a->IsSensor() || b->IsSensor() || first == second ||
            first == fish || second == fish)
        {
            continue;
        }
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D gives overlap as a negative separation. At -0.2 the pair is reported as 3 px; at
        // -0.05 it is within the allowed pixel, about 0.067 units. Only the first pointCount
        // entries are filled in.
        float deepest = 0.0f;
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
        {
            deepest = std::min(deepest, manifold.separations[i]);
        }
        if (deepest < -pixel)
        {
            char text[160];
            std::snprintf(text, sizeof(text),
                          "two objects overlap by %.0f px at load, around (%.0f, %.0f) px",
                          -deepest * 15.0f, manifold.points[0].x * 15.0f,
                          manifold.points[0].y * 15.0f);
            findings.push_back(text);
        }
    }

    // The fish is held by hand below, so its movement says nothing about the level.
    std::map<const Orvane::Logic::SimulationObject*, b2Vec2> start;
    for (Orvane::Logic::SimulationObject* object : player.GetSimulation().GetObjects())
    {
        if (object != fish)
        {
            start[object] = object->GetPosition();
        }
    }
    const b2Vec2 held = player.GetFish().GetPosition();
    for (int frame = 0; frame < static_cast<int>(StartSeconds / LevelPlayer::FrameTime); ++frame)
    {
        // Repeated before every frame, so the fish cannot drift off and knock into things during
        // the six seconds.
        player.Play().CarryFish(held);
        player.Frame();
    }
    const std::vector<Orvane::Logic::SimulationObject*>& left = player.GetSimulation().GetObjects();
    for (const auto& [object, position] : start)
    {
        // Asked before GetPosition, which needs an object that still exists.
        if (std::find(left.begin(), left.end(), object) == left.end())
        {
            findings.push_back(Describe("object", position, "was gone after waking at the start"));
            continue;
        }
        // The straight distance between first and last position: 0.1 units is reported as 1.5 px,
        // while 0.05, or 0.75 px, passes.
        const float moved = (object->GetPosition() - position).Length();
        if (moved > pixel)
        {
            char what[80];
            std::snprintf(what, sizeof(what), "moved %.1f px when woken at the start",
                          moved * 15.0f);
            findings.push_back(Describe("object", position, what));
        }
    }
    return findings;
}

} // namespace LevelCheck
