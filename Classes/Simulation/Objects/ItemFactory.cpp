/*
 * Passes each definition to the installed maker, or to the game's own when none is installed, and
 * returns an owning pointer that carries its deleter.
 */
#include "Simulation/Objects/ItemFactory.h"

#include "Simulation/Objects/Item.h"
#include "Simulation/Objects/PowerUpBlock.h"

#include <utility>

namespace Orvane
{

namespace
{

// A unique_ptr with a function pointer as deleter must be given one even when empty; it is not
// called for null.
void KeepItem(Item*) {}

void KeepPickUp(PowerUpBlock*) {}

} // namespace

ItemFactory::ItemPointer ItemFactory::CreateItem(const ItemDefinition& definition)
{
    const ItemMaker& maker = CurrentItemMaker();
    return maker ? maker(definition) : Item::Make(definition);
}

ItemFactory::PickUpPointer ItemFactory::CreatePickUp(const PickUpDefinition& definition)
{
    const PickUpMaker& maker = CurrentPickUpMaker();
    return maker ? maker(definition) : PowerUpBlock::Make(definition);
}

void ItemFactory::SetItemMaker(ItemMaker maker)
{
    CurrentItemMaker() = std::move(maker);
}

void ItemFactory::SetPickUpMaker(PickUpMaker maker)
{
    CurrentPickUpMaker() = std::move(maker);
}

ItemFactory::ItemPointer ItemFactory::NoItem()
{
    return ItemPointer(nullptr, &KeepItem);
}

ItemFactory::PickUpPointer ItemFactory::NoPickUp()
{
    return PickUpPointer(nullptr, &KeepPickUp);
}

ItemFactory::ItemMaker& ItemFactory::CurrentItemMaker()
{
    // Created empty on first use, so a maker can be installed even during static initialisation.
    static ItemMaker maker;
    return maker;
}

ItemFactory::PickUpMaker& ItemFactory::CurrentPickUpMaker()
{
    static PickUpMaker maker;
    return maker;
}

} // namespace Orvane
