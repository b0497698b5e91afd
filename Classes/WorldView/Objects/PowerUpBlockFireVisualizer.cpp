/*
 * Draws the fire pick-up as one sprite whose atlas rectangle is switched by the block's progress.
 * The frames are looked up once in InitVisualizer, and Visualize only picks among them.
 */
#include "WorldView/Objects/PowerUpBlockFireVisualizer.h"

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

void PowerUpBlockFireVisualizer::InitVisualizer(TextureManager* textures, PowerUpBlock* /*block*/)
{
    atlas = Atlas(textures);
    if (atlas == nullptr)
    {
        return;
    }
    for (int i = 0; i < FrameCount; ++i)
    {
        frames[static_cast<std::size_t>(i)] =
            atlas->GetTextureRectangle(("Powerups/Fire/icon" + std::to_string(i + 1)).c_str());
    }
    icon = atlas->CreateSprite(frames[0], 0);
}

void PowerUpBlockFireVisualizer::DestroyVisualizer(TextureManager* /*textures*/,
                                                   PowerUpBlock* /*block*/)
{
    Destroy(atlas, icon);
}

int PowerUpBlockFireVisualizer::Frame(float age)
{
    // Age 2.6 leaves 0.6 of a second, times 4 is 2.4, so frame 2. A negative age is clamped to
    // frame 0.
    const int frame = static_cast<int>(4.0f * std::fmod(age, 1.0f));
    return std::min(std::max(frame, 0), FrameCount - 1);
}

void PowerUpBlockFireVisualizer::Visualize(PowerUpBlock* block, Camera* camera)
{
    if (icon == nullptr)
    {
        return;
    }
    const engine::Rect& frame = frames[static_cast<std::size_t>(Frame(block->GetProgress()))];
    icon->SetTextureRect(frame);
    // The scale divides by the width of the frame just set, so frames of different widths are all
    // drawn as wide as the block.
    Place(icon, block->GetPosition(), block->GetRotation(),
          block->GetSize().x / frame.size.width * camera->GetZoom(), camera);
}

} // namespace Rendering
} // namespace Orvane
