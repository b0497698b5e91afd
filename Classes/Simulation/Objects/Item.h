#pragma once

#include "Core/Event.h"
#include "Simulation/Objects/ItemFactory.h"
#include "Simulation/World/IPointable.h"
#include "Simulation/World/SimulationObject.h"

namespace Orvane
{

// The base of the items placed in a room, the hook and the firecracker: a box of the item's
// size that blasts push, with the events the game scene and the achievements follow, and the
// hooks through which a mulligan puts an item back as it was at the start of the turn (the base
// remembers nothing). Items are left out of the scene's movement test. What is seen or heard is
// raised as a named event of type "Item".
class Item : public Logic::SimulationObject, public IPointable
{
public:
    enum ORVItemType
    {
        ItemHook = 0,
        ItemFireCracker = 1
    };

    // Raised by Kill; the game scene then takes the item out of the world. The item lives on,
    // owned by its level, until the level is unloaded: no handler deletes it.
    Events::Event<Item> Died;
    // The item did its job: the hook caught the fish, the firecracker went off.
    Events::Event<Item> Activated;
    // A hook took hold of the fish.
    Events::Event<Item> HookEnabled;
    // A hook let the fish go.
    Events::Event<Item> HookDisabled;

    // At (0, 0), of size (1, 1), unturned, dynamic, a hook, until Init.
    Item();
    ~Item() override = default;

    // Sets the body definition (static or dynamic by the flag, free to turn, no damping), the
    // position, size and rotation (radians) and the type.
    void Init(const b2Vec2& position, const b2Vec2& size, float rotation, bool isStatic,
              ORVItemType type);

    // A new hook for type 0, a new firecracker for type 1, initialised from the definition;
    // nothing for any other type.
    static ItemFactory::ItemPointer Make(const ItemFactory::ItemDefinition& definition);
    // Puts Make back as the item factory's maker (it is the maker until another is installed).
    static void InstallMaker();

    ORVItemType GetType() const { return type; }
    b2Vec2 GetSize() const { return size; }
    void SetSize(const b2Vec2& newSize) { size = newSize; }
    bool ConsideredStatic() const { return bodyDefinition.type == b2_staticBody; }

    // Raises Died.
    void Kill();

    // From the position and size, ignoring the rotation.
    b2AABB GetBoundingBox() const override;
    // One box of the item's size: density 1, friction 0.5, no bounce, the default filter.
    void InitPhysicsProperties() override;
    bool TestForMoving() const override { return false; }

    bool CanBeBlownUp() const override { return true; }
    b2Body* BodyToBlow() const override { return body; }
    void ApplyForce(float /*force*/) override {}
    // 0.2 of the body's mass; 0 without a body.
    float ForceMultiplier() const override;

    // The position, half the size and the angle.
    b2Vec2 GeometricalPosition() const override { return GetPosition(); }
    b2Vec2 GeometricalArea() const override { return b2Vec2(size.x * 0.5f, size.y * 0.5f); }
    float GeometricalRotation() const override { return GetRotation(); }

    // Nothing; items have no per-frame behaviour of their own.
    virtual void Update(float dt);
    // A point bobbing between 2 and 3 units above the item, the arrow pointing down.
    b2Vec2 PointHere(float phase, const std::string& arrowType, float* rotation,
                     std::string* image) override;
    // Called on every item when a turn starts, and when a mulligan takes the turn back.
    virtual void MulliganRemember() {}
    virtual void MulliganUse() {}

protected:
    // Raises the named event of type "Item" with this item.
    void Raise(const char* eventName);

    b2Vec2 size = b2Vec2(1.0f, 1.0f);
    ORVItemType type = ItemHook;
};

} // namespace Orvane
