#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "Core/EventHandler.h"
#include "Core/EventManager.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/World/Simulation.h"

// Shared set-up of the fish tests: a real world with a long floor, the player's fish resting on
// it, and a "Fish" handler that writes down every named event with the time it came.

// A static box: floor, wall or something to poke. Pokeable boxes are sensors, so they never
// push the fish, and count how often they were poked.
class FishTestBox : public Orvane::Logic::SimulationObject
{
public:
    FishTestBox(const b2Vec2& centre, const b2Vec2& halfSize, bool pokeable = false)
        : halfSize(halfSize)
    {
        bodyDefinition.type = b2_staticBody;
        bodyDefinition.position = centre;
        isPokeable = pokeable;
    }

    void InitPhysicsProperties() override
    {
        b2PolygonShape box;
        box.SetAsBox(halfSize.x, halfSize.y);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.isSensor = isPokeable;
        fixture.filter.categoryBits = category;
        body->CreateFixture(&fixture);
    }

    bool CanBePoked() const override { return canBePoked; }
    bool Poke() override
    {
        ++pokes;
        return true;
    }
    void BeginContact(SimulationObject* /*other*/) override { ++beginContacts; }

    b2Vec2 halfSize;
    // 1 is static scenery, 2 loose blocks.
    uint16_t category = 1;
    bool canBePoked = true;
    int pokes = 0;
    int beginContacts = 0;
};

struct NamedFishEvent
{
    std::string name;
    float time;
};

class RecordingFishHandler : public Orvane::Utils::EventHandler<Orvane::Fish>
{
public:
    RecordingFishHandler(std::vector<NamedFishEvent>* journal, const float* clock)
        : journal(journal), clock(clock)
    {
    }

    void Invoked(Orvane::Fish* /*fish*/, const std::string& eventName, void* /*data*/) override
    {
        journal->push_back({eventName, *clock});
    }

private:
    std::vector<NamedFishEvent>* journal;
    const float* clock;
};

// Frame times that are exact in binary, so thresholds in seconds are met on known frames.
constexpr float FrameTime = 1.0f / 64.0f;
constexpr float FishRadius = 1.3f;
// Resting on the floor, the fish's inner circle (0.8 of its radius) touches it.
const b2Vec2 FishRestPoint(0.0f, 0.8f * FishRadius);

class FishTestWorld
{
public:
    FishTestWorld()
    {
        Orvane::Utils::EventManager::Instance()->AddEventHandler(
            "Fish", new RecordingFishHandler(&events, &clock));
        simulation.AddObject(&floor);
        simulation.AddObject(&fish);
        // As on a level load: the fish is placed, then reset (which also wakes its body).
        fish.Reset();
    }

    ~FishTestWorld() { Orvane::Utils::EventManager::Instance()->DeleteAll(); }

    // One frame as the game screen runs it: the fish first, then the world and its contacts.
    void Frame(bool stepWorld = true)
    {
        clock += FrameTime;
        fish.Update(FrameTime);
        if (stepWorld)
        {
            simulation.Update(FrameTime);
        }
    }

    void Frames(int count, bool stepWorld = true)
    {
        for (int i = 0; i < count; ++i)
        {
            Frame(stepWorld);
        }
    }

    // Lets the fish land on the floor and come to rest, then forgets the events so far.
    void Settle()
    {
        Frames(64);
        events.clear();
    }

    int Count(const std::string& name) const
    {
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [&name](const NamedFishEvent& event)
                                              { return event.name == name; }));
    }

    std::vector<float> TimesOf(const std::string& name) const
    {
        std::vector<float> times;
        for (const NamedFishEvent& event : events)
        {
            if (event.name == name)
            {
                times.push_back(event.time);
            }
        }
        return times;
    }

    Orvane::Logic::Simulation simulation;
    FishTestBox floor{b2Vec2(0.0f, -0.5f), b2Vec2(200.0f, 0.5f)};
    Orvane::Fish fish{FishRestPoint, FishRadius};
    std::vector<NamedFishEvent> events;
    float clock = 0.0f;
};

// Counts the raises of the fish's typed events, in order.
class FishEventLog
{
public:
    explicit FishEventLog(Orvane::Fish* fish) : fish(fish)
    {
        fish->Flung.Hook(this, &FishEventLog::OnFlung);
        fish->LyingStill.Hook(this, &FishEventLog::OnLyingStill);
        fish->LyingStillChanged.Hook(this, &FishEventLog::OnLyingStillChanged);
        fish->Poked.Hook(this, &FishEventLog::OnPoked);
        fish->HitSomething.Hook(this, &FishEventLog::OnHitSomething);
        fish->HitWaterSurface.Hook(this, &FishEventLog::OnHitWaterSurface);
        fish->IdleStateChanged.Hook(this, &FishEventLog::OnIdleStateChanged);
        fish->WasReset.Hook(this, &FishEventLog::OnWasReset);
        fish->OutOfTailsChanged.Hook(this, &FishEventLog::OnOutOfTailsChanged);
    }

    ~FishEventLog()
    {
        fish->Flung.UnHook(this, &FishEventLog::OnFlung);
        fish->LyingStill.UnHook(this, &FishEventLog::OnLyingStill);
        fish->LyingStillChanged.UnHook(this, &FishEventLog::OnLyingStillChanged);
        fish->Poked.UnHook(this, &FishEventLog::OnPoked);
        fish->HitSomething.UnHook(this, &FishEventLog::OnHitSomething);
        fish->HitWaterSurface.UnHook(this, &FishEventLog::OnHitWaterSurface);
        fish->IdleStateChanged.UnHook(this, &FishEventLog::OnIdleStateChanged);
        fish->WasReset.UnHook(this, &FishEventLog::OnWasReset);
        fish->OutOfTailsChanged.UnHook(this, &FishEventLog::OnOutOfTailsChanged);
    }

    int Count(const std::string& name) const
    {
        return static_cast<int>(std::count(raised.begin(), raised.end(), name));
    }

    std::vector<std::string> raised;
    std::vector<Orvane::Fish::IdleState> faces;

private:
    void OnFlung(Orvane::Fish*) { raised.push_back("Flung"); }
    void OnLyingStill(Orvane::Fish*) { raised.push_back("LyingStill"); }
    void OnLyingStillChanged(Orvane::Fish*) { raised.push_back("LyingStillChanged"); }
    void OnPoked(Orvane::Fish*) { raised.push_back("Poked"); }
    void OnHitSomething(Orvane::Fish*) { raised.push_back("HitSomething"); }
    void OnHitWaterSurface(Orvane::Fish*) { raised.push_back("HitWaterSurface"); }
    void OnIdleStateChanged(Orvane::Fish* changed)
    {
        raised.push_back("IdleStateChanged");
        faces.push_back(changed->GetIdleState());
    }
    void OnWasReset(Orvane::Fish*) { raised.push_back("WasReset"); }
    void OnOutOfTailsChanged(Orvane::Fish*) { raised.push_back("OutOfTailsChanged"); }

    Orvane::Fish* fish;
};
