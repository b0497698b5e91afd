#pragma once

#include "engine/Rect.h"

namespace engine
{
class Sprite;
}

namespace Orvane
{
namespace Rendering
{

class Texture;

// The peg drawn on a pinned block or toy: the atlas image "Elements/peg" above the object's
// sprites, at the object sprite's position, unturned, 0.7 world units wide. The sprite lives in
// the atlas batch from Create until Destroy.
class PegSprite
{
public:
    PegSprite() = default;
    PegSprite(const PegSprite&) = delete;
    PegSprite& operator=(const PegSprite&) = delete;

    static constexpr int Depth = 20;
    static constexpr float Width = 0.7f;

    void Create(Texture* atlas);
    void Destroy();
    bool Exists() const { return sprite != nullptr; }
    void SetVisible(bool visible);
    // Follows the object's sprite at the zoom.
    void Place(const engine::Sprite* objectSprite, float zoom);

private:
    Texture* atlas = nullptr;
    engine::Sprite* sprite = nullptr;
    engine::Rect rect;
};

} // namespace Rendering
} // namespace Orvane
