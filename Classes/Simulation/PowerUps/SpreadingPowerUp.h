#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <box2d/box2d.h>

#include "Simulation/Objects/Fish.h"
#include "Simulation/PowerUps/PowerUp.h"
#include "Simulation/World/ContactListener.h"
#include "Simulation/World/SimulationContacter.h"
#include "Simulation/World/SimulationObject.h"

namespace Orvane
{

// What fire and ice have in common, over the interface I through which they reach objects
// (IFlammable or IFreezable): a map of affected objects to the seconds each has been affected,
// a spread to the neighbours once per object when it first qualifies, spreading on contacts, a
// fade for drawing and a two-turn life. Maps are keyed and walked by interface pointer. Every
// frame the spread pass runs before the advance pass, so an object reached by a spread is
// advanced in the same frame; an object whose advance reports it dead leaves the map without
// disturbing the others, which each age by exactly one frame time. The kind names the flag of
// the objects of its sort and whether a contact spreads only between two of them, and supplies
// the object's own predicates and the events.
template <class I> class SpreadingPowerUp : public PowerUp, public Logic::ContactListener
{
public:
    ~SpreadingPowerUp() override
    {
        if (contacter != nullptr)
        {
            contacter->RemoveListener(this);
        }
    }

    void Update(float dt) override
    {
        fadeProgress = std::min(std::max(fadeProgress + (active ? dt : -dt) * 3.0f, 0.0f), 1.0f);
        period = std::fmod(period + dt * 1.5f, 1.0f);

        // Spreads only add entries, which a map walk meets safely.
        for (auto it = affected.begin(); it != affected.end(); ++it)
        {
            I* entry = it->first;
            if (CanSpread(entry) && spreadDone.find(entry) == spreadDone.end())
            {
                spreadDone[entry] = true;
                Spread(entry->GeometricalPosition(), 1.5f);
            }
        }

        // Over the entries present now: whatever a dying object sets off cannot make another
        // entry skip a frame or age twice.
        std::vector<I*> entries;
        entries.reserve(affected.size());
        for (const auto& entry : affected)
        {
            entries.push_back(entry.first);
        }
        for (I* entry : entries)
        {
            auto found = affected.find(entry);
            if (found == affected.end())
            {
                continue;
            }
            if (!Advance(entry, found->second))
            {
                found->second += dt;
                continue;
            }
            Removed(entry);
            spreadDone.erase(entry);
            Leave(entry);
        }
    }

    bool IsAlive() const override { return !affected.empty() || fadeProgress > 0.001f; }

    // Fire and ice give way to a newer fire or ice.
    void Combine(PowerUp* other) override
    {
        if (other->GetType() == PowerUpFire || other->GetType() == PowerUpIce)
        {
            Deactivate(false);
        }
    }

    // Also while inactive: when exactly one side is affected, the owner fish touching anything
    // spreads around itself; else an affected object that may spread passes it to the other.
    // Every impulse of the frame comes here, most between two objects that are not affected:
    // with an empty map, or two objects no entry names, nothing can happen; the sort of each
    // object is read from its flag.
    void ImpulseContact(Logic::SimulationObject* a, Logic::SimulationObject* b, float /*impulse*/,
                        const b2Vec2& /*worldNormal*/) override
    {
        if (affected.empty() || (Unnamed(a) && Unnamed(b)))
        {
            return;
        }
        I* ia = InterfaceOf(a);
        I* ib = InterfaceOf(b);
        if (contactNeedsBoth ? (ia == nullptr || ib == nullptr) : (ia == nullptr && ib == nullptr))
        {
            return;
        }
        const bool affectedA = IsAffected(ia);
        const bool affectedB = IsAffected(ib);
        if (affectedA == affectedB)
        {
            return;
        }
        Logic::SimulationObject* fish = owner;
        if (fish != nullptr && (a == fish || b == fish))
        {
            Spread(fish->GetPosition(), 3.0f);
            return;
        }
        I* source = affectedA ? ia : ib;
        I* target = affectedA ? ib : ia;
        if (CanSpread(source) && target != nullptr)
        {
            Affect(target, 0.0f);
        }
    }

    float GetFadeProgress() const { return fadeProgress; }
    // Whether the object is in the map.
    bool IsAffected(I* object) const
    {
        return object != nullptr && affected.find(object) != affected.end();
    }
    // The seconds the object has been affected, or -1 when it is not in the map.
    float AffectedTime(I* object) const
    {
        auto found = affected.find(object);
        return found != affected.end() ? found->second : -1.0f;
    }

protected:
    // Objects of the kind's sort have the flag set; with contactNeedsBoth a contact spreads only
    // when both objects are of that sort.
    SpreadingPowerUp(SimulationContacter* contacter, bool Logic::SimulationObject::*sortFlag,
                     bool contactNeedsBoth)
        : contacter(contacter), sortFlag(sortFlag), contactNeedsBoth(contactNeedsBoth)
    {
        count = 2;
        if (contacter != nullptr)
        {
            contacter->AddListener(this);
        }
    }

    // Each shot takes a turn; the power-up ends when the fish comes to rest with none left.
    void TurnStarted() override { SetCount(count - 1); }
    void TurnEnded() override
    {
        if (count <= 0)
        {
            Deactivate(false);
        }
    }

    // The object's interface when the object is of the kind's sort, else null.
    I* InterfaceOf(Logic::SimulationObject* object) const
    {
        return object != nullptr && object->*sortFlag ? static_cast<I*>(object) : nullptr;
    }
    // The object's own predicates and its advance (true: dead, its entry ends).
    virtual bool CanBeAffected(I* object) const = 0;
    virtual bool CanSpread(I* object) const = 0;
    virtual bool Advance(I* object, float time) = 0;
    // An object entered the map through Affect, or an entry ended by its advance.
    virtual void Added(I* object) = 0;
    virtual void Removed(I* object) = 0;

    // The owner fish's own interface, which spreads never reach.
    I* OwnerInterface() const { return owner != nullptr ? InterfaceOf(owner) : nullptr; }

    // Puts an object that can be affected and is not yet in the map there with the time.
    void Affect(I* object, float time)
    {
        if (object == nullptr || !CanBeAffected(object) || IsAffected(object))
        {
            return;
        }
        Enter(object, time);
        Added(object);
    }

    // An object enters the map with the time (or, there already, takes the time), or leaves
    // it. Every change of the map's keys goes through these, which keep the object's count of
    // entries naming it. The count is not taken back when a power-up is deleted with entries
    // left (their objects may be gone by then): a count too high only costs a look-up.
    void Enter(I* object, float time)
    {
        if (affected.insert_or_assign(object, time).second)
        {
            if (Logic::SimulationObject* named = dynamic_cast<Logic::SimulationObject*>(object))
            {
                ++named->spreadEntries;
            }
        }
    }
    void Leave(I* object)
    {
        if (affected.erase(object) != 0)
        {
            if (Logic::SimulationObject* named = dynamic_cast<Logic::SimulationObject*>(object))
            {
                --named->spreadEntries;
            }
        }
    }

    void AffectObjects(const std::vector<Logic::SimulationObject*>& objects, float time)
    {
        for (Logic::SimulationObject* object : objects)
        {
            Affect(InterfaceOf(object), time);
        }
    }

    // Every object of the kind's sort with a fixture in the box centre +- (radius, radius),
    // other than the owner fish, is affected from time 0. The owner's world is queried.
    void Spread(const b2Vec2& centre, float radius)
    {
        if (owner == nullptr || owner->Body() == nullptr)
        {
            return;
        }
        std::vector<I*> found;
        CallBack query(this, &found);
        b2AABB box;
        box.lowerBound = centre - b2Vec2(radius, radius);
        box.upperBound = centre + b2Vec2(radius, radius);
        owner->Body()->GetWorld()->QueryAABB(&query, box);
        I* own = OwnerInterface();
        for (I* object : found)
        {
            if (object != own)
            {
                Affect(object, 0.0f);
            }
        }
    }

    // Entries enter here only through Affect or the kind's own entry for the fish, always by
    // Enter and Leave.
    std::map<I*, float> affected;
    std::map<I*, bool> spreadDone;
    SimulationContacter* contacter = nullptr;
    bool Logic::SimulationObject::*sortFlag = nullptr;
    bool contactNeedsBoth = false;
    float period = 0.0f;
    float fadeProgress = 0.0f;

private:
    // No entry of any fire or ice names the object.
    static bool Unnamed(const Logic::SimulationObject* object)
    {
        return object == nullptr || object->spreadEntries == 0;
    }

    // Lists the interface of every reported fixture's object of the kind's sort, once per
    // fixture, and lets the query run to the end.
    class CallBack : public b2QueryCallback
    {
    public:
        CallBack(const SpreadingPowerUp* kind, std::vector<I*>* found) : kind(kind), found(found) {}
        bool ReportFixture(b2Fixture* fixture) override
        {
            if (I* object = kind->InterfaceOf(Logic::SimulationObject::FromFixture(fixture)))
            {
                found->push_back(object);
            }
            return true;
        }

    private:
        const SpreadingPowerUp* kind = nullptr;
        std::vector<I*>* found = nullptr;
    };
};

} // namespace Orvane
