#include "Simulation/World/Simulation.h"

#include <cmath>

#include "Simulation/World/PhysicsSystem.h"
#include "Simulation/World/SimulationContacter.h"
#include "Simulation/World/SimulationObject.h"
#include "engine/base/Log.h"

namespace Orvane
{
namespace Logic
{

namespace
{
// Speed squared above which an object still counts as moving (0.2 units per second).
constexpr float MovingSpeedSquared = 0.04f;

// A process makes a handful of game screens; some four billion would have to come and go before
// a number came round again. 0 stands for no simulation and is never given.
std::uint32_t NextSimulationNumber()
{
    static std::uint32_t last = 0;
    if (++last == 0)
    {
        ++last;
    }
    return last;
}

// Box2D keeps a fixture's broad-phase proxies to itself; their ids lead to the fat boxes that
// the world's area query tests.
struct FixtureProxies : b2Fixture
{
    static const b2FixtureProxy* Of(const b2Fixture& fixture, int32* count)
    {
        *count = fixture.*(&FixtureProxies::m_proxyCount);
        return fixture.*(&FixtureProxies::m_proxies);
    }
};
} // namespace

Simulation::Simulation()
    : physics(std::make_unique<PhysicsSystem>()), world(physics->getWorld()),
      number(NextSimulationNumber()), contacter(std::make_unique<SimulationContacter>())
{
    world->SetContactListener(contacter.get());
}

Simulation::~Simulation()
{
    physics.reset();
    world = nullptr;
    contacter.reset();
}

void Simulation::AddObject(SimulationObject* object)
{
    if (!object)
    {
        return;
    }
    if (IsRegistered(object))
    {
        engine::Log::Print(engine::Log::Warn, "ZEP LOG: ",
                           "Simulation: object %p is registered already, not added again",
                           static_cast<void*>(object));
        return;
    }
    if (gaps * 2 > objects.size())
    {
        CloseGaps();
    }
    object->registration = number;
    object->slot = static_cast<std::uint32_t>(objects.size());
    objects.push_back(object);

    b2BodyDef definition = object->BodyDefinition();
    // An infinite angle has no sine or cosine either: Box2D would refuse it.
    if (!std::isfinite(definition.angle))
    {
        definition.angle = 0.0f;
    }
    definition.awake = false;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(object);
    object->SetBody(world->CreateBody(&definition));
    object->InitPhysicsProperties();
}

void Simulation::RemoveObject(SimulationObject* object)
{
    if (!IsRegistered(object))
    {
        return;
    }
    const b2Vec2 position = object->GetPosition();
    objects[object->slot] = nullptr;
    object->registration = 0;
    if (++gaps == objects.size())
    {
        // The last one gone: nothing to renumber.
        objects.clear();
        gaps = 0;
    }
    object->DestroyPhysics();
    if (b2Body* body = object->Body())
    {
        // Box2D reports the end of every contact of the body here; the records keep naming the
        // object, which outlives its body.
        world->DestroyBody(body);
    }
    object->SetBody(nullptr);
    object->SetPosition(position);
}

void Simulation::RemoveAllObjects()
{
    CloseGaps();
    for (SimulationObject* object : objects)
    {
        const b2Vec2 position = object->GetPosition();
        object->registration = 0;
        object->DestroyPhysics();
        object->SetBody(nullptr);
        object->SetPosition(position);
    }
    objects.clear();
    Reset();
    // Destroying a world frees its bodies, fixtures and contacts in whole blocks, without
    // reporting the ends of the contacts.
    const b2Vec2 gravity = world->GetGravity();
    physics = std::make_unique<PhysicsSystem>();
    world = physics->getWorld();
    world->SetGravity(gravity);
    world->SetContactListener(contacter.get());
}

const std::vector<SimulationObject*>& Simulation::GetObjects() const
{
    CloseGaps();
    return objects;
}

void Simulation::CloseGaps() const
{
    if (gaps == 0)
    {
        return;
    }
    std::size_t kept = 0;
    for (SimulationObject* object : objects)
    {
        if (object != nullptr)
        {
            object->slot = static_cast<std::uint32_t>(kept);
            objects[kept++] = object;
        }
    }
    objects.resize(kept);
    gaps = 0;
}

void Simulation::SetGravity(const b2Vec2& gravity)
{
    world->SetGravity(gravity);
}

void Simulation::Update(float dt)
{
    physics->update(dt);
    contacter->Update();

    CloseGaps();
    const bool wasMoving = moving;
    moving = false;
    for (SimulationObject* object : objects)
    {
        if (!object->TestForMoving() || !object->Body())
        {
            continue;
        }
        if (object->Body()->GetLinearVelocity().LengthSquared() > MovingSpeedSquared)
        {
            moving = true;
            break;
        }
    }
    if (wasMoving && !moving)
    {
        AllBodiesFeltAsleep.Invoke(this);
    }
}

void Simulation::CalcInView(const b2Vec2& min, const b2Vec2& max)
{
    for (SimulationObject* object : inViewList)
    {
        object->inView = false;
    }
    inViewList.clear();

    b2AABB box;
    box.lowerBound = min;
    box.upperBound = max;
    // The objects of the fixtures b2World::QueryAABB reports, once per proxy whose fat box
    // overlaps the area: every proxy is a leaf of the broad-phase tree, and the tree's walk
    // reaches each leaf whose box overlaps. Testing the proxies body by body skips the walk over
    // the inner nodes.
    const b2BroadPhase& broadPhase = world->GetContactManager().m_broadPhase;
    for (b2Body* body = world->GetBodyList(); body != nullptr; body = body->GetNext())
    {
        SimulationObject* object = SimulationObject::FromBody(body);
        if (object == nullptr)
        {
            continue;
        }
        for (b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr;
             fixture = fixture->GetNext())
        {
            int32 count = 0;
            const b2FixtureProxy* proxies = FixtureProxies::Of(*fixture, &count);
            for (int32 i = 0; i < count; ++i)
            {
                if (b2TestOverlap(broadPhase.GetFatAABB(proxies[i].proxyId), box))
                {
                    inViewList.push_back(object);
                    object->inView = true;
                }
            }
        }
    }
}

void Simulation::Reset()
{
    contacter->Reset();
    inViewList.clear();
}

bool Simulation::CallBack::ReportFixture(b2Fixture* fixture)
{
    if (SimulationObject* object = SimulationObject::FromFixture(fixture))
    {
        list->push_back(object);
    }
    return true;
}

} // namespace Logic
} // namespace Orvane
