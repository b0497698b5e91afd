/*
 * Picks the visualizer class for a pick-up's type and holds the helpers those classes share. They
 * fetch the atlas with Atlas in their InitVisualizer, put their sprites with Place, some of them
 * at the position from Bobbing, and give them back with Destroy.
 */
#include "WorldView/Objects/PowerUpBlockVisualizer.h"

#include "Presentation/Camera.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "WorldView/Objects/PowerUpBlockDynamiteVisualizer.h"
#include "WorldView/Objects/PowerUpBlockFireVisualizer.h"
#include "WorldView/Objects/PowerUpBlockIceVisualizer.h"
#include "WorldView/Objects/PowerUpBlockPinChusionVisualizer.h"
#include "WorldView/Objects/PowerUpBlockTailVisualizer.h"
#include "engine/Sprite.h"

#include <cmath>

namespace Orvane
{
namespace Rendering
{

// Each call makes a new object and hands it to the caller. A new pick-up type needs its own case
// here, or it gets null.
Visualizer<PowerUpBlock>* PowerUpBlockVisualizer::CreateCustomVisualizer(PowerUpBlock* block)
{
    switch (block->GetType())
    {
    case PowerUpBlock::PickUpFire:
        return new PowerUpBlockFireVisualizer();
    case PowerUpBlock::PickUpPinCushion:
        return new PowerUpBlockPinChusionVisualizer();
    case PowerUpBlock::PickUpDynamite:
        return new PowerUpBlockDynamiteVisualizer();
    case PowerUpBlock::PickUpIce:
        return new PowerUpBlockIceVisualizer();
    case PowerUpBlock::PickUpTail:
        return new PowerUpBlockTailVisualizer();
    }
    return nullptr;
}

Texture* PowerUpBlockVisualizer::Atlas(TextureManager* textures)
{
    return textures->GetTexture("Atlas");
}

void PowerUpBlockVisualizer::Place(engine::Sprite* sprite, const b2Vec2& position, float angle,
                                   float scale, Camera* camera)
{
    sprite->SetPosition(camera->TransformPoint(engine::Point(position.x, position.y)));
    // Radians become degrees with the sign turned, as the sprite counts clockwise: 0.5 gives about
    // -28.6.
    sprite->SetRotation(-angle * 57.2958f);
    sprite->SetScale(scale);
}

b2Vec2 PowerUpBlockVisualizer::Bobbing(const PowerUpBlock* block)
{
    const b2Vec2 position = block->GetPosition();
    // Progress 0.785 gives sin(1.57), about 1, so the highest point, half a unit up.
    return b2Vec2(position.x, position.y + 0.5f * std::sin(2.0f * block->GetProgress()));
}

void PowerUpBlockVisualizer::Destroy(Texture* atlas, engine::Sprite*& sprite)
{
    if (atlas != nullptr && sprite != nullptr)
    {
        atlas->DestroySprite(sprite);
    }
    // The pointer is passed by reference, so the caller's own field is cleared and a second call
    // does nothing.
    sprite = nullptr;
}

} // namespace Rendering
} // namespace Orvane
