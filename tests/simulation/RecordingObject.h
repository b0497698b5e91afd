/*
 * Provides a scriptable physics object, so that tests of the simulation can see which calls an
 * object receives and in what order. The constructor fills only the body definition; the fixture
 * is made in InitPhysicsProperties, once the simulation has given the object a body. Begin and end
 * contacts go into the journal, impulses into lists of their own. Set the public switches before
 * the step they are meant to affect.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Simulation/World/SimulationObject.h"

// A simulation object for tests: one circle or box fixture, and a shared journal of every
// contact it receives ("begin ball ground", ...). Handlers can be given extra work.
class RecordingObject : public Orvane::Logic::SimulationObject
{
public:
    enum class Shape
    {
        Circle,
        Box
    };

    RecordingObject(std::string name, std::vector<std::string>* journal, b2BodyType type,
                    const b2Vec2& position, Shape shape = Shape::Circle,
                    const b2Vec2& halfSize = b2Vec2(0.5f, 0.5f))
        : name(std::move(name)), journal(journal), shape(shape), halfSize(halfSize)
    {
        bodyDefinition.type = type;
        bodyDefinition.position = position;
    }

    void InitPhysicsProperties() override
    {
        b2FixtureDef fixture;
        b2CircleShape circle;
        b2PolygonShape box;
        if (shape == Shape::Circle)
        {
            // A circle takes its radius from halfSize.x alone; y counts only for a box.
            circle.m_radius = halfSize.x;
            fixture.shape = &circle;
        }
        else
        {
            box.SetAsBox(halfSize.x, halfSize.y);
            fixture.shape = &box;
        }
        fixture.density = 1.0f;
        fixture.isSensor = sensor;
        // Box2D copies the shape, so locals are enough, but both stand outside the branches
        // because fixture.shape must still point to a live one here.
        body->CreateFixture(&fixture);
        ++initCalls;
    }

    void DestroyPhysics() override { ++destroyCalls; }

    void BeginContact(SimulationObject* other) override
    {
        // Noted before the handler runs, so whatever the handler causes comes later in the
        // journal.
        Note("begin", other);
        if (onBegin)
        {
            onBegin(other);
        }
    }

    void EndContact(SimulationObject* other) override
    {
        Note("end", other);
        if (onEnd)
        {
            onEnd(other);
        }
    }

    void ImpulseContact(SimulationObject* other, float impulse, const b2Vec2& normal) override
    {
        // impulses and normals grow together: equal indices belong to the same contact.
        impulses.push_back(impulse);
        normals.push_back(normal);
        if (onImpulse)
        {
            onImpulse(other);
        }
    }

    bool DisableResponse(SimulationObject* /*other*/, float* impulse) override
    {
        if (!passThrough)
        {
            // The caller's impulse is left untouched unless the object lets others pass through.
            return false;
        }
        *impulse = reportedImpulse;
        return true;
    }

    bool TestForMoving() const override { return testForMoving; }

    static std::string NameOf(SimulationObject* object)
    {
        // Null and objects of other classes both fail the cast and are written as "?".
        auto* recording = dynamic_cast<RecordingObject*>(object);
        return recording ? recording->name : "?";
    }

    std::string name;
    std::vector<std::string>* journal = nullptr;
    Shape shape = Shape::Circle;
    b2Vec2 halfSize = b2Vec2(0.5f, 0.5f);
    bool sensor = false;
    bool passThrough = false;
    float reportedImpulse = 0.0f;
    bool testForMoving = true;
    int initCalls = 0;
    int destroyCalls = 0;
    std::vector<float> impulses;
    std::vector<b2Vec2> normals;
    std::function<void(SimulationObject*)> onBegin;
    std::function<void(SimulationObject*)> onEnd;
    std::function<void(SimulationObject*)> onImpulse;

private:
    void Note(const char* what, SimulationObject* other)
    {
        if (journal)
        {
            journal->push_back(std::string(what) + " " + name + " " + NameOf(other));
        }
    }
};
