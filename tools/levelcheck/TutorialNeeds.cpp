/*
 * Checks that a level which teaches something contains what its lesson depends on. Check picks the
 * rules by chapter and zero-based place in the chapter, counts objects in the loaded level and
 * returns a sentence for each need that is not met. A level without a lesson here gives an empty
 * list. The rules are tied to positions, so moving a lesson within the level lists means moving
 * its case as well.
 */
#include "TutorialNeeds.h"

#include <map>
#include <set>

#include "LevelPlayer.h"
#include "Simulation/Objects/Block.h"
#include "Simulation/Objects/FishBowl.h"
#include "Simulation/Objects/Item.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Objects/PowerUpBlock.h"
#include "Simulation/Objects/Toy.h"

using Orvane::LevelChapter;

namespace LevelCheck
{

namespace
{

// At its closest zoom the game shows 1024 / 30 world units across.
const float ViewWidth = 1024.0f / 30.0f;

int CountPickUps(const Orvane::Level& level, int type)
{
    int count = 0;
    for (Orvane::PowerUpBlock* pickUp : level.GetPowerUps())
    {
        count += pickUp->GetType() == type ? 1 : 0;
    }
    return count;
}

// Takes a plain function pointer, so the lambdas passed in must not capture anything.
int CountBlocks(const Orvane::Level& level, bool (*fits)(const Orvane::Block&))
{
    int count = 0;
    for (Orvane::Block* block : level.GetBlocks())
    {
        count += fits(*block) ? 1 : 0;
    }
    return count;
}

} // namespace

std::vector<std::string> TutorialNeeds::Check(LevelPlayer& player,
                                              LevelChapter::ChapterName chapter, int index)
{
    std::vector<std::string> faults;
    // Dereferenced without a test: a level must be loaded before the call.
    const Orvane::Level& level = *player.GetLevel();
    const int arrows = player.Arrows().GetArrowCount();
    if (chapter == LevelChapter::PlayRoom)
    {
        switch (index)
        {
        case 0:
            if (level.GetBowls().empty() || arrows == 0)
            {
                faults.push_back("the first flight has no bowl for its arrows to point at");
            }
            break;
        case 1:
        {
            const b2AABB box = level.GetLevelBoundingBox();
            // 1.2 views are about 40.96 units, so a room 40 wide is reported and one 42 wide
            // passes. Only the width counts.
            if (box.upperBound.x - box.lowerBound.x < ViewWidth * 1.2f)
            {
                faults.push_back("the zoom lesson's room fits into one close view");
            }
            break;
        }
        case 2:
            if (level.GetToys().empty() || level.GetBowls().empty() || arrows == 0)
            {
                faults.push_back("the toy lesson needs toys (with arrows on them) and a bowl");
            }
            break;
        case 3:
        {
            std::map<int, int> kinds;
            int most = 0;
            for (Orvane::Toy* toy : level.GetToys())
            {
                // A new kind starts at 0 in the map, so the increment yields the running count.
                // Kinds 1, 2, 1, 1 reach 3 and pass; 1, 1, 2, 2 stop at 2 and are reported.
                most = std::max(most, ++kinds[toy->GetType()]);
            }
            if (most < 3)
            {
                faults.push_back("the three-of-a-kind lesson has no three toys of one kind");
            }
            break;
        }
        case 4:
            // Judged from the player's present state, so the level must still be at its start.
            if (!player.CanPoke())
            {
                faults.push_back("the poke lesson has nothing to poke within reach of the start");
            }
            break;
        case 5:
            // Missing arrows and a missing pick-up share one message. The test for something
            // flammable is separate, so one level can give both faults.
            if (CountPickUps(level, Orvane::PowerUpBlock::PickUpFire) == 0 || arrows == 0)
            {
                faults.push_back("the fire lesson has no fire pick-up");
            }
            if (CountBlocks(level, [](const Orvane::Block& b) { return b.IsFlammable(); }) == 0)
            {
                faults.push_back("the fire lesson has nothing that burns");
            }
            break;
        case 7:
            if (CountPickUps(level, Orvane::PowerUpBlock::PickUpDynamite) == 0 || arrows == 0)
            {
                faults.push_back("the dynamite lesson has no dynamite pick-up");
            }
            break;
        case 11:
            if (CountPickUps(level, Orvane::PowerUpBlock::PickUpPinCushion) == 0 || arrows == 0)
            {
                faults.push_back("the pin cushion lesson has no pin pick-up");
            }
            // The pin pick-up needs a target too: at least one block that counts as static.
            if (CountBlocks(level, [](const Orvane::Block& b) { return b.ConsideredStatic(); }) ==
                0)
            {
                faults.push_back("the pin cushion lesson has no fixed block to stick to");
            }
            break;
        case 12:
        {
            // A set, because kinds matter and not numbers: two fire pick-ups are one kind and
            // fail, fire and ice are two and pass. Tails are left out, so a tail and a fire
            // pick-up still make only one.
            std::set<int> kinds;
            for (Orvane::PowerUpBlock* pickUp : level.GetPowerUps())
            {
                if (pickUp->GetType() != Orvane::PowerUpBlock::PickUpTail)
                {
                    kinds.insert(pickUp->GetType());
                }
            }
            if (kinds.size() < 2)
            {
                faults.push_back("the combining lesson needs two kinds of power-up pick-up");
            }
            break;
        }
        case 13:
            if (CountPickUps(level, Orvane::PowerUpBlock::PickUpIce) == 0 || arrows == 0)
            {
                faults.push_back("the ice lesson has no ice pick-up");
            }
            // IsFreezable decides, whatever the block's material; one such block is enough.
            if (CountBlocks(level, [](const Orvane::Block& b) { return b.IsFreezable(); }) == 0)
            {
                faults.push_back("the ice lesson has no stone to freeze");
            }
            break;
        // Places 6, 8 to 10 and 14 of the fifteen have no needs of their own.
        default:
            break;
        }
    }
    // Kept outside the switch, whose index 3 belongs to the play room's three-of-a-kind lesson.
    if (chapter == LevelChapter::LivingRoom && index == 3)
    {
        bool hook = false;
        for (Orvane::Item* item : level.GetItems())
        {
            // Once true it stays true, so a single hook anywhere in the level will do.
            hook = hook || item->GetType() == Orvane::Item::ItemHook;
        }
        if (!hook || arrows == 0)
        {
            faults.push_back("the rope lesson has no hook");
        }
    }
    return faults;
}

} // namespace LevelCheck
