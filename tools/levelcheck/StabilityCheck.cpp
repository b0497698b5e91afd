#include "StabilityCheck.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "LevelPlayer.h"
#include "Simulation/Objects/Block.h"
#include "Simulation/Objects/Item.h"
#include "Simulation/Objects/PowerUpBlock.h"
#include "Simulation/Objects/Toy.h"

namespace LevelCheck
{

namespace
{

std::string Describe(const char* kind, const b2Vec2& position, const char* what)
{
    char text[160];
    std::snprintf(text, sizeof(text), "left alone, the %s at (%.0f, %.0f) px %s", kind,
                  position.x * 15.0f, position.y * 15.0f, what);
    return text;
}

template <class T> bool Has(const std::vector<T*>& list, const T* object)
{
    return std::find(list.begin(), list.end(), object) != list.end();
}

} // namespace

std::vector<std::string> StabilityCheck::Run(LevelPlayer& player)
{
    for (Orvane::Logic::SimulationObject* object : player.GetSimulation().GetObjects())
    {
        object->SetAwake(true);
    }
    const std::vector<Orvane::Block*> blocks = player.Blocks();
    const std::vector<Orvane::Toy*> toys = player.Toys();
    const std::vector<Orvane::Item*> items = player.Items();
    const std::vector<Orvane::PowerUpBlock*> pickUps = player.PickUps();
    std::map<const void*, b2Vec2> start;
    for (auto* block : blocks)
    {
        start[block] = block->GetPosition();
    }
    for (auto* toy : toys)
    {
        start[toy] = toy->GetPosition();
    }
    for (auto* item : items)
    {
        start[item] = item->GetPosition();
    }
    for (auto* pickUp : pickUps)
    {
        start[pickUp] = pickUp->GetPosition();
    }

    player.Frames(static_cast<int>(Seconds / LevelPlayer::FrameTime));

    std::vector<std::string> faults;
    for (auto* block : blocks)
    {
        if (!Has(player.Blocks(), block))
        {
            faults.push_back(Describe("block", start[block], "broke"));
        }
        else if (block->GetLife() < 3)
        {
            faults.push_back(Describe("block", start[block], "was damaged"));
        }
    }
    for (auto* toy : toys)
    {
        if (!Has(player.Toys(), toy))
        {
            faults.push_back(Describe("toy", start[toy], "broke"));
        }
        else if (toy->GetLife() < 3)
        {
            faults.push_back(Describe("toy", start[toy], "was damaged"));
        }
    }
    for (auto* item : items)
    {
        if (!Has(player.Items(), item))
        {
            faults.push_back(Describe("item", start[item], "went off"));
        }
    }
    for (auto* pickUp : pickUps)
    {
        if (!Has(player.PickUps(), pickUp))
        {
            faults.push_back(Describe("pick-up", start[pickUp], "was taken"));
        }
    }
    return faults;
}

} // namespace LevelCheck
