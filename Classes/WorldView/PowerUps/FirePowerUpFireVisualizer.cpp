/*
 * Draws the flame and smoke of a burning object. Several visualizers can exist for one object, so
 * they share a register of turns, and only the oldest shows its flame and moves the smoke. Each
 * one joins in InitVisualizer and leaves in DestroyVisualizer or the destructor. The smoke is made
 * once by the visualizer that is drawing and handed on when it leaves, so the trail goes on
 * without a restart.
 */
#include "WorldView/PowerUps/FirePowerUpFireVisualizer.h"

#include "Presentation/Camera.h"
#include "Presentation/ColorParticleSystem.h"
#include "Presentation/ParticleManager.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace Orvane
{
namespace Rendering
{

// Leaving here as well keeps the register from holding a pointer to a deleted visualizer. After
// DestroyVisualizer both calls do nothing.
FirePowerUpFireVisualizer::~FirePowerUpFireVisualizer()
{
    Leave();
    ReleaseSmoke();
}

DrawingTurns<IFlammable, FirePowerUpFireVisualizer>& FirePowerUpFireVisualizer::Turns()
{
    // One register for all visualizers of this class, made on first use.
    static DrawingTurns<IFlammable, FirePowerUpFireVisualizer> turns;
    return turns;
}

void FirePowerUpFireVisualizer::InitVisualizer(TextureManager* textures, IFlammable* object)
{
    burning = object;
    // Joining comes before the question, since a visualizer that has not joined is never the one
    // drawing.
    Turns().Join(burning, this);
    const bool drawing = Turns().IsDrawing(burning, this);
    atlas = textures->GetTexture("Atlas");
    if (atlas != nullptr)
    {
        for (int i = 0; i < FrameCount; ++i)
        {
            frames[static_cast<std::size_t>(i)] = atlas->GetTextureRectangle(
                ("Powerups/Fire/fire_element" + std::to_string(i + 1)).c_str());
        }
        flame = atlas->CreateSprite(frames[0], 0);
        flame->SetAnchorPoint(engine::Point(0.5f, 0.19191921f));
        flame->SetVisible(drawing);
    }
    if (!drawing)
    {
        return;
    }
    // A description that cannot be loaded gives no smoke, nothing else.
    smoke = ParticleSystems::ColorParticleSystem::FromFile("smoke_01.plist");
    if (smoke != nullptr)
    {
        smoke->SetScale(0.03f);
        ParticleManager::Instance()->AddParticleSystem(smoke);
    }
}

void FirePowerUpFireVisualizer::DestroyVisualizer(TextureManager* /*textures*/,
                                                  IFlammable* /*object*/)
{
    if (atlas != nullptr && flame != nullptr)
    {
        atlas->DestroySprite(flame);
    }
    flame = nullptr;
    // Leave has to come first: it may pass the smoke to the next visualizer, and ReleaseSmoke
    // would otherwise remove it.
    Leave();
    ReleaseSmoke();
}

float FirePowerUpFireVisualizer::Growth(float burnProgress)
{
    // Grows from a tenth to full size, reached at a progress of 1/7: progress 0.05 gives 0.35.
    return std::min(std::max(7.0f * burnProgress, 0.1f), 1.0f);
}

int FirePowerUpFireVisualizer::Frame(float burnProgress)
{
    // Two loops for each unit of progress: 0.3 gives 0.6, times 4 is 2.4, so frame 2.
    const int frame = static_cast<int>(4.0f * std::fmod(2.0f * burnProgress, 1.0f));
    return std::min(std::max(frame, 0), FrameCount - 1);
}

void FirePowerUpFireVisualizer::Visualize(IFlammable* object, Camera* camera)
{
    // Asked on each call, because the turn can pass to this visualizer between two calls.
    const bool drawing = Turns().IsDrawing(burning, this);
    if (flame != nullptr)
    {
        flame->SetVisible(drawing);
    }
    if (!drawing)
    {
        return;
    }
    const b2Vec2 position = object->GeometricalPosition();
    const float progress = object->GetBurnProgress();
    const float k = Growth(progress);
    if (smoke != nullptr)
    {
        smoke->SetScale(0.03f * k);
        // The smoke gets the world position, while the flame below gets the camera's view of it.
        smoke->SetPosition(engine::Point(position.x, position.y));
    }
    if (flame == nullptr)
    {
        return;
    }
    const engine::Rect& frame = frames[static_cast<std::size_t>(Frame(progress))];
    flame->SetTextureRect(frame);
    flame->SetPosition(camera->TransformPoint(engine::Point(position.x, position.y)));
    const b2Vec2 area = object->GeometricalArea();
    const float smaller = std::min(area.x, area.y);
    // Fitted to the shorter side: an object 2 by 4 units gets a full-grown flame 4.5 units wide.
    flame->SetScale(smaller * 2.25f * k / frame.size.width * camera->GetZoom());
    flame->SetRotation(0.0f);
}

void FirePowerUpFireVisualizer::Leave()
{
    if (burning == nullptr)
    {
        return;
    }
    if (FirePowerUpFireVisualizer* next = Turns().Leave(burning, this))
    {
        // Clearing the own pointer moves ownership, so the ReleaseSmoke that follows finds nothing
        // to release.
        next->smoke = std::exchange(smoke, nullptr);
    }
    burning = nullptr;
}

void FirePowerUpFireVisualizer::ReleaseSmoke()
{
    if (smoke == nullptr)
    {
        return;
    }
    // Taken out of the manager before this visualizer gives up its own hold on it.
    ParticleManager::Instance()->RemoveParticleSystem(smoke);
    smoke->Release();
    smoke = nullptr;
}

} // namespace Rendering
} // namespace Orvane
