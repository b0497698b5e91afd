/*
 * Describes what a level teaches and what it holds as sets of lesson bits, so that callers can
 * compare the two with plain bit operations. One table links each bit to its printed name and to
 * its tip's name. ReadTips loads the unlock table, TaughtAt turns the rows for one level into bits
 * through OfTip, and HeldBy derives its bits from the loaded level itself.
 */
#include "Lesson.h"

#include "Simulation/Objects/Item.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Objects/PowerUpBlock.h"
#include "engine/base/Files.h"

#include <tinyxml2.h>

namespace LevelCheck
{

namespace Lesson
{

namespace
{

struct Entry
{
    unsigned lesson;
    const char* name;
    const char* tip;
};

// Name and OfTip both search this table, so a lesson without a row prints as "?" and no tip can
// teach it.
const Entry Entries[] = {
    {Hook, "hook", "rope"},
    {Poke, "poking", "poke"},
    {Fire, "fire", "fire"},
    {Dynamite, "dynamite", "dynamite"},
    {Ice, "ice", "ice"},
    {Pins, "pins", "pincushion"},
    {TwoPickUps, "two pick-ups at once", "combine"},
    {Toys, "toys", "toys"},
    {WideRoom, "a wide room", "pullzoom"},
    {Firecracker, "firecrackers", "firecracker"},
    {Tails, "extra tails", "tails"},
};

// At its closest zoom the game shows 1024 / 30 world units across.
const float ViewWidth = 1024.0f / 30.0f;

} // namespace

const char* Name(unsigned lesson)
{
    for (const Entry& entry : Entries)
    {
        if (entry.lesson == lesson)
        {
            return entry.name;
        }
    }
    return "?";
}

unsigned OfTip(const std::string& tip)
{
    for (const Entry& entry : Entries)
    {
        if (tip == entry.tip)
        {
            return entry.lesson;
        }
    }
    return 0;
}

unsigned HeldBy(const Orvane::Level& level, bool canPoke)
{
    // Poking cannot be read from the level's objects, so the caller has to work it out and pass it
    // in.
    unsigned held = canPoke ? Poke : 0u;
    int powerUps = 0;
    for (const Orvane::PowerUpBlock* pickUp : level.GetPowerUps())
    {
        switch (pickUp->GetType())
        {
        case Orvane::PowerUpBlock::PickUpFire:
            held |= Fire;
            break;
        case Orvane::PowerUpBlock::PickUpDynamite:
            held |= Dynamite;
            break;
        case Orvane::PowerUpBlock::PickUpIce:
            held |= Ice;
            break;
        case Orvane::PowerUpBlock::PickUpPinCushion:
            held |= Pins;
            break;
        case Orvane::PowerUpBlock::PickUpTail:
            held |= Tails;
            // Cancels the increment after the switch, as a tail does not count as a power-up for
            // mixing. Fire plus a tail leaves the count at 1, while two fire pick-ups reach 2 and
            // set TwoPickUps.
            --powerUps;
            break;
        }
        ++powerUps;
    }
    if (powerUps >= 2)
    {
        held |= TwoPickUps;
    }
    for (const Orvane::Item* item : level.GetItems())
    {
        // An item of a type other than ItemHook counts as a firecracker, so a new item type would
        // need its own case here.
        held |= item->GetType() == Orvane::Item::ItemHook ? Hook : Firecracker;
    }
    if (!level.GetToys().empty())
    {
        held |= Toys;
    }
    const b2AABB box = level.GetLevelBoundingBox();
    // The limit is about 34.13 units, so a room 34 units wide does not count as wide and one of 35
    // does.
    if (box.upperBound.x - box.lowerBound.x > ViewWidth)
    {
        held |= WideRoom;
    }
    return held;
}

std::vector<TipUnlock> ReadTips()
{
    std::vector<TipUnlock> tips;
    const std::vector<unsigned char> bytes = engine::Files::ReadAsset("Tips.xml");
    tinyxml2::XMLDocument document;
    if (bytes.empty() ||
        document.Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size()) !=
            tinyxml2::XML_SUCCESS ||
        document.RootElement() == nullptr)
    {
        return tips;
    }
    for (const tinyxml2::XMLElement* tip = document.RootElement()->FirstChildElement("Tip");
         tip != nullptr; tip = tip->NextSiblingElement("Tip"))
    {
        TipUnlock unlock;
        unlock.name = tip->Attribute("name") != nullptr ? tip->Attribute("name") : "";
        // The file counts chapters and levels from 1, the program from 0: chapter 2, level 5
        // becomes 1 and 4. A missing attribute reads as 1 and so becomes 0.
        unlock.chapter = tip->IntAttribute("chapter", 1) - 1;
        unlock.index = tip->IntAttribute("levelToUnlock", 1) - 1;
        tips.push_back(unlock);
    }
    return tips;
}

unsigned TaughtAt(const std::vector<TipUnlock>& tips, int chapter, int index)
{
    unsigned taught = 0;
    for (const TipUnlock& tip : tips)
    {
        if (tip.chapter == chapter && tip.index == index)
        {
            // Several tips may unlock at the same level, so their bits add up; a tip without a
            // lesson adds 0.
            taught |= OfTip(tip.name);
        }
    }
    return taught;
}

} // namespace Lesson

} // namespace LevelCheck
