/*
 * Draws the dynamite pick-up from two sprites of one atlas. InitVisualizer looks up the images and
 * makes the sprites, Visualize sets them from the block's current state on each call, and
 * DestroyVisualizer gives them back. Without an atlas no sprite is made and Visualize returns at
 * once.
 */
#include "WorldView/Objects/PowerUpBlockDynamiteVisualizer.h"

#include "Presentation/Camera.h"
#include "Presentation/Texture.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Orvane
{
namespace Rendering
{

void PowerUpBlockDynamiteVisualizer::InitVisualizer(TextureManager* textures,
                                                    PowerUpBlock* /*block*/)
{
    atlas = Atlas(textures);
    if (atlas == nullptr)
    {
        return;
    }
    image = atlas->GetTextureRectangle("Powerups/Dynamite/icon");
    for (int i = 0; i < FlameFrames; ++i)
    {
        flames[static_cast<std::size_t>(i)] =
            atlas->GetTextureRectangle(("Powerups/Dynamite/flame" + std::to_string(i + 1)).c_str());
    }
    icon = atlas->CreateSprite(image, 0);
    // Made after the icon at the same depth, so it draws over it.
    flame = atlas->CreateSprite(flames[0], 0);
    flame->SetAnchorPoint(engine::Point(0.5f, 0.0f));
}

void PowerUpBlockDynamiteVisualizer::DestroyVisualizer(TextureManager* /*textures*/,
                                                       PowerUpBlock* /*block*/)
{
    Destroy(atlas, icon);
    Destroy(atlas, flame);
}

int PowerUpBlockDynamiteVisualizer::FlameFrame(float age)
{
    // The loop runs five times a second: age 0.5 gives 2.5, its fraction 0.5 times 3 is 1.5, so
    // frame 1. The clamp keeps a negative age inside the array.
    const int frame = static_cast<int>(3.0f * std::fmod(5.0f * age, 1.0f));
    return std::min(std::max(frame, 0), FlameFrames - 1);
}

void PowerUpBlockDynamiteVisualizer::Visualize(PowerUpBlock* block, Camera* camera)
{
    // The flame is made together with the icon, so this check covers both.
    if (icon == nullptr)
    {
        return;
    }
    const float scale = block->GetSize().y / image.size.height * camera->GetZoom() * 1.5f;
    Place(icon, block->GetPosition(), block->GetRotation(), scale, camera);
    flame->SetTextureRect(flames[static_cast<std::size_t>(FlameFrame(block->GetProgress()))]);
    Place(flame, block->GetPosition(), block->GetRotation(), scale, camera);
}

} // namespace Rendering
} // namespace Orvane
