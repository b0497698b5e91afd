#pragma once

#include "Simulation/Objects/Scorable.h"
#include "Simulation/World/SimulationObject.h"

#include <functional>

namespace Orvane
{

// Block materials, numbered as the level files name them.
enum ORVBlockType
{
    BlockUnknown = 0,
    BlockGlass = 1,
    BlockPaper = 2,
    BlockStone = 3,
    BlockWood = 4,
    BlockGrass = 5,
    BlockTable = 6,
    BlockTableLeg = 7,
    BlockEarth = 8,
    BlockEarth2 = 9,
    BlockEarth3 = 10
};

// Block shapes; they choose the picture and the break particles, not the physical box.
enum ORVBlockShape
{
    ShapeUnknown = 0,
    Shape20x20 = 1,
    Shape20x40 = 2,
    Shape20x80 = 3,
    Shape20x160 = 4,
    Shape40x40 = 5,
    Shape40x80 = 6
};

// One rectangular piece of a room with a material, three hit points and a strength that turns
// contact impulses into lost hit points. Paper, wood and stone break; a static block of any
// other material is fixed structure (ConsideredStatic) that nothing harms. A static block of a
// breakable material is pegged: it stays in place, the fish passes through and breaks it, and
// a blast destroys it. Wood and paper burn; stone freezes and turns brittle. Every death goes
// through Kill, which scores and then calls the die callback. What is seen or heard is raised
// as a named event of type "Block".
class Block : public Logic::SimulationObject, public Scorable
{
public:
    // Lengths in world units, rotation in radians.
    Block(const b2Vec2& position, const b2Vec2& size, float rotation, bool isStatic,
          ORVBlockType type, ORVBlockShape shape);

    ORVBlockType GetType() const { return type; }
    ORVBlockShape GetShape() const { return shape; }
    b2Vec2 GetSize() const { return size; }
    void SetSize(const b2Vec2& newSize) { size = newSize; }
    int GetLife() const { return life; }
    float GetStrength() const { return strength; }
    bool IsDead() const { return life <= 0; }

    // Static and of a material that does not break: takes no damage, fire, ice, blast or poke.
    bool ConsideredStatic() const;
    // Static and of paper, wood or stone: fixed in place, yet breakable.
    bool Peggified() const;

    // Calls owner->method(block) whenever the block is killed, often in the middle of a frame:
    // the block lives on, owned by its level, until the level is unloaded; the handler may
    // take it off lists, the world and the renderers (walks over them go over a copy), never
    // delete it.
    template <class S> void HookDie(S* owner, void (S::*method)(Block*))
    {
        dieOwner = owner;
        dieCallback = [method](void* target, Block* block)
        { (static_cast<S*>(target)->*method)(block); };
    }

    // Kills the block once its centre has fallen below y = 0; true when it is dead.
    bool Update(float dt);
    // Takes one hit point; the last one raises "Destroyed" and kills the block.
    void Damage();
    // Life 0, score, then the die callback. Every call scores again.
    void Kill();

    bool CanBePoked() const override;
    // Damages the block until it is dead.
    bool Poke() override;
    b2AABB GetBoundingBox() const override;
    void ImpulseContact(Logic::SimulationObject* other, float impulse,
                        const b2Vec2& worldNormal) override;
    void InitPhysicsProperties() override;
    // Lets the fish through a pegged block, which then takes an impulse that destroys it.
    // Only ever for the fish: the contact listener does not ask blocks, toys, bowls and pick-ups
    // about the contacts among themselves.
    bool DisableResponse(Logic::SimulationObject* other, float* impulse) override;

    bool IsFlammable() const override;
    bool Burn(float time) override;
    bool CanFireSpread() const override;
    float GetBurnProgress() const override { return burnProgress; }

    bool CanBeBlownUp() const override;
    b2Body* BodyToBlow() const override { return body; }
    // A blast kills a pegged block and leaves every other block to the blast's impulse.
    void ApplyForce(float force) override;
    float ForceMultiplier() const override;

    bool IsFreezable() const override;
    bool Freeze(float time) override;
    bool CanIceSpread() const override;
    float GetFreezeProgress() const override { return freezeProgress; }

    // Where the block is (also once it left the world), its full size and its angle; the size
    // is (0, 0) once the block has no body.
    b2Vec2 GeometricalPosition() const override;
    b2Vec2 GeometricalArea() const override;
    float GeometricalRotation() const override;

private:
    bool IsBreakableMaterial() const;
    bool IsStaticBody() const { return bodyDefinition.type == b2_staticBody; }
    void Raise(const char* eventName);

    b2Vec2 size = b2Vec2(0.0f, 0.0f);
    int life = 3;
    ORVBlockType type = BlockUnknown;
    ORVBlockShape shape = ShapeUnknown;
    float strength = 47.0f;
    // The owner is kept apart from the call, which then fits in the function's own storage: no
    // allocation per block.
    void* dieOwner = nullptr;
    std::function<void(void*, Block*)> dieCallback;
    float burnProgress = 0.0f;
    mutable float fireSpreadThreshold = 0.0f;
    float freezeProgress = 0.0f;
    // The body's one fixture; it goes with the body, so it is only used while there is one.
    b2Fixture* fixture = nullptr;
};

} // namespace Orvane
