/*
 * Gives hooks and firecrackers their common box body, pointer arrow and events, and creates them
 * from level definitions. Make picks the class by type and then runs Init, which fills the body
 * definition before any body exists.
 */
#include "Simulation/Objects/Item.h"

#include "Core/EventManager.h"
#include "Simulation/Objects/FireCracker.h"
#include "Simulation/Objects/Hook.h"

#include <cmath>

namespace Orvane
{

namespace
{

void DeleteItem(Item* item)
{
    // Item's destructor is virtual, so this also destroys the hook or firecracker part.
    delete item;
}

} // namespace

Item::Item()
{
    isExplodable = true;
    isPointable = true;
    // Every item starts as a hook, whatever its class; Make's later Init sets the real type.
    Init(b2Vec2(0.0f, 0.0f), b2Vec2(1.0f, 1.0f), 0.0f, false, ItemHook);
}

void Item::Init(const b2Vec2& position, const b2Vec2& newSize, float rotation, bool isStatic,
                ORVItemType newType)
{
    bodyDefinition.type = isStatic ? b2_staticBody : b2_dynamicBody;
    bodyDefinition.fixedRotation = false;
    bodyDefinition.linearDamping = 0.0f;
    bodyDefinition.angularDamping = 0.0f;
    SetPosition(position);
    size = newSize;
    SetRotation(rotation);
    type = newType;
}

ItemFactory::ItemPointer Item::Make(const ItemFactory::ItemDefinition& definition)
{
    Item* item = nullptr;
    if (definition.type == ItemHook)
    {
        item = new Hook();
    }
    else if (definition.type == ItemFireCracker)
    {
        item = new FireCracker();
    }
    else
    {
        // Leaves before Init, which would otherwise be called on a null item.
        return ItemFactory::NoItem();
    }
    item->Init(definition.position, definition.size, definition.rotation, definition.isStatic,
               static_cast<ORVItemType>(definition.type));
    return ItemFactory::ItemPointer(item, &DeleteItem);
}

void Item::InstallMaker()
{
    ItemFactory::SetItemMaker(&Item::Make);
}

void Item::Kill()
{
    Died.Invoke(this);
}

b2AABB Item::GetBoundingBox() const
{
    return BoxAroundPosition(size);
}

void Item::InitPhysicsProperties()
{
    AddBoxFixture(body, size, 1.0f, false);
}

float Item::ForceMultiplier() const
{
    // A mass of 6 gives 1.2; Box2D reports mass 0 for static bodies, so they give 0 as well.
    return body != nullptr ? body->GetMass() * 0.2f : 0.0f;
}

void Item::Update(float /*dt*/) {}

b2Vec2 Item::PointHere(float phase, const std::string& /*arrowType*/, float* rotation,
                       std::string* /*image*/)
{
    if (rotation != nullptr)
    {
        *rotation = -1.5707964f;
    }
    // Phase 0 gives a lift of 2.5 units, 0.25 gives 3 and 0.75 gives 2.
    const float lift = 2.0f + 0.5f + 0.5f * std::sin(2.0f * b2_pi * phase);
    return GetPosition() + b2Vec2(0.0f, lift);
}

void Item::Raise(const char* eventName)
{
    Utils::EventManager::Instance()->Invoke("Item", this, eventName);
}

} // namespace Orvane
