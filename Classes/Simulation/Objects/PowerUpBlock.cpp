/*
 * Implements a pick-up that is taken by contact. BeginContact filters for a fish that may take it,
 * PickUp latches the flag and passes the object first to the hooked callback, then to the event
 * manager. Creation goes through the item factory: InstallMaker registers Make, which returns a
 * new object together with its deleter.
 */
#include "Simulation/Objects/PowerUpBlock.h"

#include "Core/EventManager.h"
#include "Simulation/Objects/Fish.h"

#include <cmath>
#include <utility>

namespace Orvane
{

namespace
{

void DeletePickUp(PowerUpBlock* pickUp)
{
    delete pickUp;
}

} // namespace

PowerUpBlock::PowerUpBlock(const b2Vec2& position, const b2Vec2& size, bool isStatic,
                           PowerUpType type, std::string value)
    : type(type), size(size), value(std::move(value))
{
    isPointable = true;
    isPowerUpBlock = true;

    bodyDefinition.type = isStatic ? b2_staticBody : b2_dynamicBody;
    bodyDefinition.fixedRotation = false;
    bodyDefinition.linearDamping = 0.0f;
    bodyDefinition.angularDamping = 0.0f;
    bodyDefinition.position = position;
}

ItemFactory::PickUpPointer PowerUpBlock::Make(const ItemFactory::PickUpDefinition& definition)
{
    return ItemFactory::PickUpPointer(
        new PowerUpBlock(definition.position, definition.size, definition.isStatic,
                         static_cast<PowerUpType>(definition.type), definition.value),
        &DeletePickUp);
}

void PowerUpBlock::InstallMaker()
{
    ItemFactory::SetPickUpMaker(&PowerUpBlock::Make);
}

void PowerUpBlock::PickUp()
{
    if (pickedUp)
    {
        return;
    }
    // Set before the callback runs, so another contact, or a call from inside a handler, stops at
    // the check above.
    pickedUp = true;
    if (pickUpCallback)
    {
        pickUpCallback(this);
    }
    Utils::EventManager::Instance()->Invoke("PowerUpBlock", this, "Picked up");
}

b2AABB PowerUpBlock::GetBoundingBox() const
{
    return BoxAroundPosition(size);
}

void PowerUpBlock::InitPhysicsProperties()
{
    AddBoxFixture(body, size, 1.0f, true);
    body->SetGravityScale(0.0f);
}

void PowerUpBlock::BeginContact(Logic::SimulationObject* other)
{
    if (other == nullptr || !other->isFish)
    {
        return;
    }
    // The isFish test above is what makes this static_cast valid.
    const Fish* fish = static_cast<const Fish*>(other);
    if (!fish->IsInWater() && !fish->GetPhysicsDisabled() && fish->CanInteract())
    {
        PickUp();
    }
}

b2Vec2 PowerUpBlock::PointHere(float phase, const std::string& /*arrowType*/, float* rotation,
                               std::string* /*image*/)
{
    if (rotation != nullptr)
    {
        *rotation = -1.5707964f;
    }
    // One cycle per unit of phase: 0 gives a lift of 0.5, 0.25 gives 1 and 0.75 gives 0.
    const float lift = 0.5f + 0.5f * std::sin(2.0f * b2_pi * phase);
    return GetWorldPosition(b2Vec2(0.0f, size.y * 0.5f)) + b2Vec2(0.0f, lift);
}

} // namespace Orvane
