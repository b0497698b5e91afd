// The world overlays drawn for real: an offscreen GL picture of a room with a burning wood
// block, a frozen stone and the tutorial hand, read back and checked by colour where each one
// must be.

#include "OverlayTestScene.h"
#include "Presentation/Renderer.h"
#include "Simulation/Objects/Block.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/PowerUps/FirePowerUp.h"
#include "Simulation/PowerUps/IcePowerUp.h"
#include "Simulation/Tutorial/Hand.h"
#include "Simulation/World/Simulation.h"
#include "WorldView/PowerUps/PowerUpVisualizer.h"
#include "WorldView/Tutorial/HandVisualizer.h"
#include "engine/Director.h"
#include "engine/PixelImage.h"
#include "engine/TextureCache.h"
#include "engine/backend/GlBackend.h"
#include "engine/backend/Window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace
{

// At ten pixels per world unit the picture shows x from 0 to 32 and y from 0 to 24, which holds
// every point checked below.
constexpr int Width = 320;
constexpr int Height = 240;
// The director's clear colour as 0xRRGGBBAA: green 64 is 0x40. A pixel nothing was drawn on
// compares equal to it.
constexpr uint32_t Clear = 0x004000ffu;

class OverlayPictureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        window = engine::Window::Create("overlay picture", Width, Height, error);
        // A fatal failure here skips the test body but not TearDown, which therefore has to cope
        // with members that were never created.
        ASSERT_NE(window, nullptr) << error;
        auto owned = std::make_unique<engine::GlBackend>(*window);
        // The director takes ownership of the backend below; this plain pointer is kept so the
        // test can still read the pixels back.
        backend = owned.get();
        engine::Director& director = engine::Director::Shared();
        director.Reset();
        director.SetBackend(std::move(owned));
        director.SetClearColor(engine::Color4(0, 64, 0, 255));
        // Ten view pixels per world unit from the world's origin.
        scene = std::make_unique<OverlayTestScene>(static_cast<float>(Width),
                                                   static_cast<float>(Height), 10.0f);
        // View points are used directly as pixel positions, so the drawable must match the
        // requested size. On a high-density display it could be larger than the window.
        ASSERT_EQ(window->DrawableSize(), engine::Size(Width, Height));
    }

    // Releases users before what they use: the renderers before the power-ups they draw, the
    // power-ups before the simulation objects they act on, and the window, on which the GL backend
    // was built, last.
    void TearDown() override
    {
        hands.reset();
        powerUpRenderer.reset();
        fire.reset();
        ice.reset();
        // The casts give the list one element type; pointers to different classes would not
        // deduce.
        for (Orvane::Logic::SimulationObject* object :
             {static_cast<Orvane::Logic::SimulationObject*>(&fish),
              static_cast<Orvane::Logic::SimulationObject*>(&wood),
              static_cast<Orvane::Logic::SimulationObject*>(&stone)})
        {
            // The objects are registered only in the test body, so after an early failure there
            // may be nothing to remove.
            if (simulation.IsRegistered(object))
            {
                simulation.RemoveObject(object);
            }
        }
        scene.reset();
        // The director and the texture cache are shared, so the clear colour and the loaded
        // textures must not carry over into later tests.
        engine::Director::Shared().SetClearColor(engine::Color4(0, 0, 0, 255));
        engine::TextureCache::Shared().RemoveAllTextures();
        window.reset();
    }

    // The colour drawn at a view point (origin bottom-left).
    uint32_t At(const engine::PixelImage& picture, engine::Point view) const
    {
        // Picture rows count from the top while view y counts from the bottom: view point (60, 75)
        // is read at column 60, row 240 - 1 - 75 = 164.
        return picture.PixelAt(static_cast<int>(view.x), Height - 1 - static_cast<int>(view.y));
    }

    std::unique_ptr<engine::Window> window;
    engine::GlBackend* backend = nullptr;
    std::unique_ptr<OverlayTestScene> scene;
    Orvane::Logic::Simulation simulation;
    // Carries both power-ups, and stands far enough to the upper right that its own effects stay
    // off the points checked.
    Orvane::Fish fish{b2Vec2(28.0f, 20.0f), 1.3f};
    Orvane::Block wood{b2Vec2(6.0f, 6.0f), b2Vec2(2.0f, 1.0f), 0.0f, true,
                       Orvane::BlockWood,  Orvane::Shape20x40};
    Orvane::Block stone{b2Vec2(16.0f, 6.0f), b2Vec2(4.0f, 2.0f), 0.0f, true,
                        Orvane::BlockStone,  Orvane::Shape20x40};
    std::unique_ptr<Orvane::FirePowerUp> fire;
    std::unique_ptr<Orvane::IcePowerUp> ice;
    std::unique_ptr<
        Orvane::Rendering::Renderer<Orvane::PowerUp, Orvane::Rendering::PowerUpVisualizer>>
        powerUpRenderer;
    Orvane::Hand hand;
    std::unique_ptr<Orvane::Rendering::Renderer<Orvane::Hand, Orvane::Rendering::HandVisualizer>>
        hands;
};

TEST_F(OverlayPictureTest, BurningBlockFrozenStoneAndHandShowTheirColoursAtTheirPlaces)
{
    for (Orvane::Logic::SimulationObject* object :
         {static_cast<Orvane::Logic::SimulationObject*>(&fish),
          static_cast<Orvane::Logic::SimulationObject*>(&wood),
          static_cast<Orvane::Logic::SimulationObject*>(&stone)})
    {
        simulation.AddObject(object);
    }
    fish.Body()->SetGravityScale(0.0f);
    powerUpRenderer = std::make_unique<
        Orvane::Rendering::Renderer<Orvane::PowerUp, Orvane::Rendering::PowerUpVisualizer>>(
        scene->textures.get());
    fire = std::make_unique<Orvane::FirePowerUp>(simulation.GetContacter());
    ice = std::make_unique<Orvane::IcePowerUp>(simulation.GetContacter());
    for (Orvane::PowerUp* powerUp :
         {static_cast<Orvane::PowerUp*>(fire.get()), static_cast<Orvane::PowerUp*>(ice.get())})
    {
        powerUp->Activate(&fish);
        powerUpRenderer->AddRenderable(powerUp);
    }
    fire->SetObjectOnFire(&wood);
    ice->FreezeObject(&stone, 0.0f);
    // The wood well alight, the stone frozen through.
    fire->Update(0.3f);
    fire->Update(0.0f);
    stone.Freeze(2.0f);
    hand.start = b2Vec2(8.0f, 20.0f);
    hand.end = b2Vec2(8.0f, 15.0f);
    hands = std::make_unique<
        Orvane::Rendering::Renderer<Orvane::Hand, Orvane::Rendering::HandVisualizer>>(
        scene->textures.get());
    hands->AddRenderable(&hand);

    // Both renderers must have placed their sprites before the scene draws, and the pixels are
    // read only after that.
    powerUpRenderer->Render(&scene->camera);
    hands->Render(&scene->camera);
    scene->Draw();
    const engine::PixelImage picture = backend->ReadPixels();
    ASSERT_EQ(picture.width, Width);

    // The flame stands on the block: a quarter of its 3.4-unit height above the block's middle.
    const float burn = wood.GetBurnProgress();
    ASSERT_GT(burn, 1.0f / 7.0f);
    // The four flame images run through twice while the burn progress goes from 0 to 1. At 0.3,
    // fmod(0.6, 1) * 4 is 2.4, cut to 2, plus 1 gives fire_element3.
    const int frame = static_cast<int>(4.0f * std::fmod(2.0f * burn, 1.0f)) + 1;
    const uint32_t flame = scene->ColorOf("Powerups/Fire/fire_element" + std::to_string(frame));
    EXPECT_EQ(At(picture, scene->T(b2Vec2(6.0f, 7.5f))), flame);
    // Off centre and higher up, so a flame drawn too narrow or too short would miss this point.
    EXPECT_EQ(At(picture, scene->T(b2Vec2(5.2f, 8.5f))), flame);

    // The frost covers the stone's 4 x 2 units, fully opaque.
    const uint32_t frost = scene->ColorOf("Powerups/Ice/frost");
    // The stone spans x 14 to 18 and y 5 to 7, so the first two points sit just inside opposite
    // corners. An exact match also rules out blending with the background.
    for (const b2Vec2& p : {b2Vec2(14.3f, 5.2f), b2Vec2(17.7f, 6.8f), b2Vec2(16.5f, 6.0f)})
    {
        EXPECT_EQ(At(picture, scene->T(p)), frost) << p.x << "," << p.y;
    }
    EXPECT_EQ(At(picture, scene->T(b2Vec2(16.0f, 7.4f))), Clear) << "nothing above the stone";

    // The hand hangs 4.37 units below its start, 6 units wide; at rest the arm has no length.
    const uint32_t handColour = scene->ColorOf("Hand/hand_01");
    // The hand spans x 5 to 11, and its lower edge is at 20 - 4.37 = 15.63. The side points lie
    // 0.4 units inside; y 15.9 is still on the hand, while 15.3, checked below, is not.
    for (const b2Vec2& p : {b2Vec2(8.0f, 19.5f), b2Vec2(5.4f, 17.0f), b2Vec2(10.6f, 15.9f)})
    {
        EXPECT_EQ(At(picture, scene->T(p)), handColour) << p.x << "," << p.y;
    }
    EXPECT_EQ(At(picture, scene->T(b2Vec2(8.0f, 20.5f))), Clear) << "nothing above the hand";
    EXPECT_EQ(At(picture, scene->T(b2Vec2(8.0f, 15.3f))), Clear) << "nothing below the hand";

    // Away from everything the room is empty.
    EXPECT_EQ(At(picture, engine::Point(250.0f, 100.0f)), Clear);
}

} // namespace
