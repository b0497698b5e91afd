// Feeds arbitrary bytes to the level reader as a level file, builds every object of the level
// in a world with the fish flying into them, runs a moment of play with the game screen's
// reactions to deaths and pick-ups, and takes everything down again in the game screen's order.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Simulation/Objects/Block.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/Objects/FishBowl.h"
#include "Simulation/Objects/Item.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Objects/LevelCeiling.h"
#include "Simulation/Objects/PowerUpBlock.h"
#include "Simulation/Objects/Toy.h"
#include "Simulation/World/Simulation.h"

namespace
{

std::string folder;

// Takes dead blocks, toys and items and taken pick-ups out of the world, as the game screen
// does.
class Scene
{
public:
    explicit Scene(Orvane::Logic::Simulation* simulation) : simulation(simulation) {}

    void BlockDead(Orvane::Block* block) { simulation->RemoveObject(block); }
    void ToyDead(Orvane::Toy* toy) { simulation->RemoveObject(toy); }
    void ItemDead(Orvane::Item* item) { simulation->RemoveObject(item); }
    void PickedUp(Orvane::PowerUpBlock* pickUp) { simulation->RemoveObject(pickUp); }

private:
    Orvane::Logic::Simulation* simulation = nullptr;
};

void Run(Orvane::Logic::Simulation& simulation, Orvane::Fish& fish, const Orvane::Level& level)
{
    Scene scene(&simulation);
    std::vector<Orvane::Logic::SimulationObject*> objects;
    for (Orvane::Block* block : level.GetBlocks())
    {
        block->HookDie(&scene, &Scene::BlockDead);
        objects.push_back(block);
    }
    for (Orvane::Toy* toy : level.GetToys())
    {
        toy->Died.Hook(&scene, &Scene::ToyDead);
        objects.push_back(toy);
    }
    for (Orvane::FishBowl* bowl : level.GetBowls())
    {
        objects.push_back(bowl);
    }
    for (Orvane::PowerUpBlock* pickUp : level.GetPowerUps())
    {
        pickUp->HookPickUp(&scene, &Scene::PickedUp);
        objects.push_back(pickUp);
    }
    for (Orvane::Item* item : level.GetItems())
    {
        item->Died.Hook(&scene, &Scene::ItemDead);
        objects.push_back(item);
    }
    for (Orvane::Logic::SimulationObject* object : objects)
    {
        simulation.AddObject(object);
        object->SetAwake(true);
    }
    if (level.GetCeiling() != nullptr)
    {
        simulation.AddObject(level.GetCeiling());
    }

    fish.SetPosition(level.GetStartPosition());
    fish.Reset();
    fish.SetAwake(true);
    fish.Body()->SetLinearVelocity(b2Vec2(20.0f, 5.0f));
    for (int frame = 0; frame < 20; ++frame)
    {
        simulation.Update(1.0f / 60.0f);
        for (Orvane::Block* block : level.GetBlocks())
        {
            if (!block->IsDead())
            {
                block->Update(1.0f / 60.0f);
            }
        }
        for (Orvane::Toy* toy : level.GetToys())
        {
            if (!toy->IsDead())
            {
                toy->Update(1.0f / 60.0f);
            }
        }
    }

    for (Orvane::Toy* toy : level.GetToys())
    {
        toy->Died.UnHook(&scene, &Scene::ToyDead);
    }
    for (Orvane::Item* item : level.GetItems())
    {
        item->Died.UnHook(&scene, &Scene::ItemDead);
    }
    for (Orvane::Logic::SimulationObject* object : objects)
    {
        simulation.RemoveObject(object);
    }
    simulation.Reset();
    simulation.RemoveObject(level.GetCeiling());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    folder = QuietAssetFolder("orvane-level-fuzz").path;
    Orvane::Item::InstallMaker();
    Orvane::PowerUpBlock::InstallMaker();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = folder + "/level.xml";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
    {
        std::abort();
    }
    if (size > 0)
    {
        std::fwrite(data, 1, size, file);
    }
    std::fclose(file);

    // The world and the fish outlive the level, as on the game screen.
    Orvane::Logic::Simulation simulation;
    Orvane::Fish fish(b2Vec2(0.0f, 0.0f), 1.3f);
    simulation.AddObject(&fish);
    {
        const Orvane::Level level("level.xml");
        Run(simulation, fish, level);
    }
    simulation.RemoveObject(&fish);
    return 0;
}
