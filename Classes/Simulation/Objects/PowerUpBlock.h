#pragma once

#include <functional>
#include <string>

#include "Simulation/Objects/ItemFactory.h"
#include "Simulation/World/IPointable.h"
#include "Simulation/World/SimulationObject.h"

namespace Orvane
{

// A pick-up floating in the room: a sensor box that ignores gravity, giving a power-up (fire,
// pin cushion, dynamite, ice) or, as a tail pick-up, the number of extra shots its value text
// says. The fish flying into it takes it once, while the fish may interact, is out of the water
// and has its physics on: the game scene's callback takes it out of the room and grants it, then
// the named event ("PowerUpBlock", "Picked up") is raised. The object itself stays until the
// level is deleted.
class PowerUpBlock : public Logic::SimulationObject, public IPointable
{
public:
    enum PowerUpType
    {
        PickUpFire = 0,
        PickUpPinCushion = 1,
        PickUpDynamite = 2,
        PickUpIce = 3,
        PickUpTail = 4
    };

    // Lengths in world units; static or dynamic by the flag, never turned.
    PowerUpBlock(const b2Vec2& position, const b2Vec2& size, bool isStatic, PowerUpType type,
                 std::string value);
    ~PowerUpBlock() override = default;

    // A pick-up from the definition, of any type the definition names.
    static ItemFactory::PickUpPointer Make(const ItemFactory::PickUpDefinition& definition);
    // Puts Make back as the item factory's maker (it is the maker until another is installed).
    static void InstallMaker();

    // Calls owner->method(pickUp) when the pick-up is taken, in the middle of a frame: the pick-up
    // lives on, owned by its level, until the level is unloaded; the handler never deletes it.
    template <class S> void HookPickUp(S* owner, void (S::*method)(PowerUpBlock*))
    {
        pickUpCallback = [owner, method](PowerUpBlock* pickUp) { (owner->*method)(pickUp); };
    }

    // The first call sets the flag, calls the pick-up callback and raises "Picked up"; later
    // calls do nothing.
    void PickUp();
    bool IsPickedUp() const { return pickedUp; }

    // Adds the frame time to the progress that drives its animation.
    void Update(float dt) { progress += dt; }

    PowerUpType GetType() const { return type; }
    b2Vec2 GetSize() const { return size; }
    void SetSize(const b2Vec2& newSize) { size = newSize; }
    float GetProgress() const { return progress; }
    std::string GetValue() const { return value; }

    // From the position and size.
    b2AABB GetBoundingBox() const override;
    // One sensor box of the pick-up's size (density 1, friction 0.5, no bounce, the default
    // filter); the body then ignores gravity.
    void InitPhysicsProperties() override;
    // The fish touching the pick-up takes it when it may.
    void BeginContact(Logic::SimulationObject* other) override;

    // The middle of its top edge raised by 0 to 1 unit over the cycle, the arrow pointing down.
    b2Vec2 PointHere(float phase, const std::string& arrowType, float* rotation,
                     std::string* image) override;

private:
    PowerUpType type = PickUpFire;
    bool pickedUp = false;
    b2Vec2 size = b2Vec2(0.0f, 0.0f);
    std::function<void(PowerUpBlock*)> pickUpCallback;
    float progress = 0.0f;
    std::string value;
};

} // namespace Orvane
