#pragma once

#include <functional>
#include <memory>
#include <string>

#include <box2d/b2_math.h>

namespace Orvane
{

class Item;
class PowerUpBlock;

// Turns the items (hooks, firecrackers) and pick-ups a level file describes into objects. The
// level reader hands every definition it reads to the factory and keeps what comes back. The
// game's own makers (Item::Make, PowerUpBlock::Make) are used unless another maker is installed;
// for a type the maker does not know, nothing is made. An object is deleted by the deleter its
// maker gave it, so the reader needs none of the object classes.
class ItemFactory
{
public:
    // What an "Item" element says, lengths already in world units.
    struct ItemDefinition
    {
        b2Vec2 position = b2Vec2(0.0f, 0.0f);
        b2Vec2 size = b2Vec2(0.0f, 0.0f);
        float rotation = 0.0f;
        bool isStatic = false;
        // The item type: 0 hook, 1 firecracker.
        int type = 0;
    };

    // What a "Powerup" element says, lengths already in world units.
    struct PickUpDefinition
    {
        b2Vec2 position = b2Vec2(0.0f, 0.0f);
        b2Vec2 size = b2Vec2(0.0f, 0.0f);
        bool isStatic = false;
        // The pick-up type: 0 fire, 1 pin cushion, 2 dynamite, 3 ice, 4 tail.
        int type = 0;
        std::string value;
    };

    using ItemPointer = std::unique_ptr<Item, void (*)(Item*)>;
    using PickUpPointer = std::unique_ptr<PowerUpBlock, void (*)(PowerUpBlock*)>;
    using ItemMaker = std::function<ItemPointer(const ItemDefinition&)>;
    using PickUpMaker = std::function<PickUpPointer(const PickUpDefinition&)>;

    // A made and initialised item, or an empty pointer.
    static ItemPointer CreateItem(const ItemDefinition& definition);
    // A made pick-up, or an empty pointer.
    static PickUpPointer CreatePickUp(const PickUpDefinition& definition);

    // Installs the maker used from now on; an empty maker puts the game's own back.
    static void SetItemMaker(ItemMaker maker);
    static void SetPickUpMaker(PickUpMaker maker);

    static ItemPointer NoItem();
    static PickUpPointer NoPickUp();

private:
    static ItemMaker& CurrentItemMaker();
    static PickUpMaker& CurrentPickUpMaker();
};

} // namespace Orvane
