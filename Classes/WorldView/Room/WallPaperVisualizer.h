#pragma once

#include "Presentation/Visualizer.h"
#include "engine/Point.h"
#include "engine/Size.h"

namespace engine
{
class Sprite;
}

namespace Orvane
{

class Level;

namespace Rendering
{

class Texture;

// The kitchen's wallpaper over the level's box up to 20 world units high, with its decor strip
// along the top 3 units, both drawn as explicit view quads whose texture coordinates follow the
// back wall's squeezed tiling. The sprites belong to their textures' batches; the visualizer
// makes them in InitVisualizer and destroys them in DestroyVisualizer.
class WallPaperVisualizer : public Visualizer<Level>
{
public:
    // The window size; copied from the background's before the wallpaper is made.
    static engine::Size ScreenSize;

    // The highest world y the wallpaper reaches.
    static constexpr float MaxHeight = 20.0f;

    void InitVisualizer(TextureManager* textures, Level* level) override;
    void DestroyVisualizer(TextureManager* textures, Level* level) override;
    void Visualize(Level* level, Camera* camera) override;

    // Covers the view rectangle of the world box p0..p1 (clamped to the screen) with the
    // sprite, its texture tiled every 8 world units and squeezed by 1.15 across, shifted in v.
    void AlignSprite(Camera* camera, engine::Sprite* sprite, engine::Point p0, engine::Point p1,
                     float vOffset) const;

private:
    engine::Point boxMin;
    engine::Point boxMax;
    Texture* wallPaperTexture = nullptr;
    engine::Sprite* wallPaperSprite = nullptr;
    Texture* decorTexture = nullptr;
    engine::Sprite* decorSprite = nullptr;
};

} // namespace Rendering
} // namespace Orvane
