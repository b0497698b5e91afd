#pragma once

// The world of the power-up visualizer tests: the test scene, a real simulation with a long
// static floor far below, the player's fish floating in the air (gravity off) and blocks the
// test places, and the game screen's renderer over the power-ups. Power-ups are made on the
// simulation's contacter and activated on the fish.

#include "OverlayTestScene.h"
#include "Presentation/ParticleManager.h"
#include "Presentation/Renderer.h"
#include "Simulation/Objects/Block.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/PowerUps/PowerUp.h"
#include "Simulation/World/Simulation.h"
#include "WorldView/PowerUps/PowerUpVisualizer.h"
#include "engine/ParticleSystemQuad.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class PowerUpTestWorld : public ::testing::Test
{
protected:
    using PowerUpRenderer =
        Orvane::Rendering::Renderer<Orvane::PowerUp, Orvane::Rendering::PowerUpVisualizer>;

    PowerUpTestWorld() : scene(1024.0f, 768.0f, 20.0f, b2Vec2(-20.0f, -15.0f))
    {
        simulation.AddObject(&fish);
        fish.Body()->SetGravityScale(0.0f);
    }

    ~PowerUpTestWorld() override
    {
        renderer.reset();
        powerUps.clear();
        for (auto& block : blocks)
        {
            if (simulation.IsRegistered(block.get()))
            {
                simulation.RemoveObject(block.get());
            }
        }
        simulation.RemoveObject(&fish);
        EXPECT_TRUE(WorldParticles().empty()) << "a world effect outlived its visualizer";
    }

    // A power-up of the kind on the fish, drawn.
    template <class P> P* Carry()
    {
        powerUps.push_back(std::make_unique<P>(simulation.GetContacter()));
        P* powerUp = static_cast<P*>(powerUps.back().get());
        powerUp->Activate(&fish);
        renderer->AddRenderable(powerUp);
        return powerUp;
    }

    Orvane::Block* AddBlock(const b2Vec2& position, Orvane::ORVBlockType type,
                            const b2Vec2& size = b2Vec2(2.0f, 1.0f), float rotation = 0.0f)
    {
        blocks.push_back(std::make_unique<Orvane::Block>(position, size, rotation, true, type,
                                                         Orvane::Shape20x40));
        simulation.AddObject(blocks.back().get());
        blocks.back()->HookDie(static_cast<PowerUpTestWorld*>(this), &PowerUpTestWorld::Died);
        return blocks.back().get();
    }

public:
    // The scene takes dead blocks out of the world.
    void Died(Orvane::Block* block)
    {
        if (simulation.IsRegistered(block))
        {
            simulation.RemoveObject(block);
        }
    }

protected:
    // One frame: the power-ups age, the renderer updates and draws, the scene draws.
    void Frame(float dt)
    {
        for (auto& powerUp : powerUps)
        {
            powerUp->Update(dt);
        }
        renderer->Update(dt);
        renderer->Render(&scene.camera);
        scene.Draw();
    }

    static const std::vector<engine::ParticleSystemQuad*>& WorldParticles()
    {
        return Orvane::Rendering::ParticleManager::Instance()->Systems();
    }

    // The particle managers on the render root other than the world's.
    std::vector<Orvane::Rendering::ParticleManager*> OwnParticleManagers() const
    {
        std::vector<Orvane::Rendering::ParticleManager*> found;
        for (engine::Node* child : scene.device->Children())
        {
            auto* manager = dynamic_cast<Orvane::Rendering::ParticleManager*>(child);
            if (manager != nullptr && manager != Orvane::Rendering::ParticleManager::Instance())
            {
                found.push_back(manager);
            }
        }
        return found;
    }

    OverlayTestScene scene;
    Orvane::Logic::Simulation simulation;
    Orvane::Fish fish{b2Vec2(0.0f, 0.0f), 1.3f};
    std::vector<std::unique_ptr<Orvane::Block>> blocks;
    std::vector<std::unique_ptr<Orvane::PowerUp>> powerUps;
    std::unique_ptr<PowerUpRenderer> renderer =
        std::make_unique<PowerUpRenderer>(scene.textures.get());
};
