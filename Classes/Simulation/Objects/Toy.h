#pragma once

#include "Core/Event.h"
#include "Simulation/Objects/Scorable.h"
#include "Simulation/World/IPointable.h"
#include "Simulation/World/SimulationObject.h"

namespace Orvane
{

// Toy types, numbered as the level files name them.
enum ORVToyType
{
    ToyBall = 0,
    ToyCar = 1,
    ToyDoll = 2,
    ToyDuck = 3,
    ToyHorse = 4,
    ToySheep = 5,
    ToyTeddy = 6
};

// A collectable toy with three life points. The fish collects it by touching it; hard impacts,
// burning out, a poke, a blast while it is static, or falling below y = 0 also kill it. Every
// death goes through Kill, which scores 1000 and raises Died. What is seen or heard is raised
// as a named event of type "Doll", whatever the toy type.
class Toy : public Logic::SimulationObject, public Scorable, public IPointable
{
public:
    // Lengths in world units, rotation in radians.
    Toy(const b2Vec2& position, const b2Vec2& size, float rotation, bool isStatic, ORVToyType type);

    // Raised by Kill with the toy, often in the middle of a frame: the toy lives on, owned by its
    // level, until the level is unloaded; a handler may take it off lists, the world and the
    // renderers (walks over them go over a copy), never delete it.
    Events::Event<Toy> Died;

    ORVToyType GetType() const { return type; }
    b2Vec2 GetSize() const { return size; }
    void SetSize(const b2Vec2& newSize) { size = newSize; }
    int GetLife() const { return life; }
    bool IsDead() const { return life <= 0; }

    // Both true exactly when the body is static.
    bool ConsideredStatic() const { return IsStaticBody(); }
    bool Peggified() const { return IsStaticBody(); }

    // Kills the toy once its centre has fallen below y = 0; true when it is dead.
    bool Update(float dt);
    // Takes one life point and raises "Damaged"; the last one kills the toy.
    void Damage();
    // Life 0, score, then Died. Every call scores again.
    void Kill();

    bool CanBePoked() const override { return true; }
    // Damages the toy until it is dead.
    bool Poke() override;
    b2AABB GetBoundingBox() const override;
    // The fish collects the toy; anything else costs a life point per 15 of impulse.
    void ImpulseContact(Logic::SimulationObject* other, float impulse,
                        const b2Vec2& worldNormal) override;
    void InitPhysicsProperties() override;
    // Lets the fish through a static toy, which the fish then collects.
    // Only ever for the fish: the contact listener does not ask blocks, toys, bowls and pick-ups
    // about the contacts among themselves.
    bool DisableResponse(Logic::SimulationObject* other, float* impulse) override;

    bool IsFlammable() const override { return true; }
    bool Burn(float time) override;
    bool CanFireSpread() const override;
    float GetBurnProgress() const override { return burnProgress; }

    bool CanBeBlownUp() const override { return true; }
    b2Body* BodyToBlow() const override { return body; }
    // A blast kills a static toy and leaves a dynamic one to the blast's impulse.
    void ApplyForce(float force) override;
    float ForceMultiplier() const override;

    // The position, half the size and the angle.
    b2Vec2 GeometricalPosition() const override;
    b2Vec2 GeometricalArea() const override;
    float GeometricalRotation() const override;

    // A point bobbing between 2 and 3 units above the toy, the arrow pointing down.
    b2Vec2 PointHere(float phase, const std::string& arrowType, float* rotation,
                     std::string* image) override;

private:
    bool IsStaticBody() const { return bodyDefinition.type == b2_staticBody; }
    void Raise(const char* eventName);

    b2Vec2 size = b2Vec2(0.0f, 0.0f);
    int life = 3;
    float burnProgress = 0.0f;
    ORVToyType type = ToyBall;
};

} // namespace Orvane
