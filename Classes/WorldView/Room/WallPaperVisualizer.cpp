/*
 * Covers part of the level's box with two tiled sprites, the wallpaper and a decor strip along its
 * top. InitVisualizer makes the sprites and stores the box, cut off at MaxHeight; Visualize then
 * passes both through AlignSprite, which sets their corners and texture coordinates anew for the
 * camera. ScreenSize has to be set before that, since the corners are clamped to it.
 */
#include "WorldView/Room/WallPaperVisualizer.h"

#include "Presentation/Camera.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "Simulation/Objects/Level.h"
#include "engine/Sprite.h"
#include "engine/TexParams.h"

#include <algorithm>

namespace Orvane
{
namespace Rendering
{

engine::Size WallPaperVisualizer::ScreenSize;

namespace
{

// Repeat is needed in both directions because AlignSprite produces coordinates far outside 0 to 1.
// A missing texture gives a null sprite, which AlignSprite skips.
engine::Sprite* MakeTiledSprite(Texture* texture)
{
    if (texture == nullptr)
    {
        return nullptr;
    }
    engine::TexParams params;
    params.wrapS = engine::TexParams::Repeat;
    params.wrapT = engine::TexParams::Repeat;
    texture->SetTexParameters(params);
    engine::Sprite* sprite = texture->CreateSprite(engine::Rect(0.0f, 0.0f, 1024.0f, 768.0f));
    sprite->SetAnchorPoint(engine::Point(0.0f, 0.0f));
    return sprite;
}

} // namespace

void WallPaperVisualizer::InitVisualizer(TextureManager* textures, Level* level)
{
    wallPaperTexture = textures->GetTexture("ExtraWallPaper");
    decorTexture = textures->GetTexture("ExtraWallPaperDecor");
    wallPaperSprite = MakeTiledSprite(wallPaperTexture);
    decorSprite = MakeTiledSprite(decorTexture);
    const b2AABB box = level->GetLevelBoundingBox();
    boxMin = engine::Point(box.lowerBound.x, box.lowerBound.y);
    // A box reaching y 35 is papered up to 20, one reaching 12 up to 12. The decor strip hangs
    // from this same top.
    boxMax = engine::Point(box.upperBound.x, std::min(box.upperBound.y, MaxHeight));
}

void WallPaperVisualizer::DestroyVisualizer(TextureManager* /*textures*/, Level* /*level*/)
{
    if (wallPaperSprite != nullptr)
    {
        wallPaperTexture->DestroySprite(wallPaperSprite);
        wallPaperSprite = nullptr;
    }
    if (decorSprite != nullptr)
    {
        decorTexture->DestroySprite(decorSprite);
        decorSprite = nullptr;
    }
}

void WallPaperVisualizer::Visualize(Level* /*level*/, Camera* camera)
{
    AlignSprite(camera, wallPaperSprite, boxMin, boxMax, -0.25f);
    AlignSprite(camera, decorSprite, engine::Point(boxMin.x, boxMax.y - 3.0f), boxMax, -0.25f);
}

void WallPaperVisualizer::AlignSprite(Camera* camera, engine::Sprite* sprite, engine::Point p0,
                                      engine::Point p1, float vOffset) const
{
    if (sprite == nullptr)
    {
        return;
    }
    const float width = ScreenSize.width;
    const float height = ScreenSize.height;
    engine::Point a = camera->TransformPoint(p0);
    engine::Point b = camera->TransformPoint(p1);
    // A box wholly off screen has both corners clamped to the same edge, so its quad has no area
    // and needs no visibility switch.
    a.x = std::clamp(a.x, 0.0f, width);
    b.x = std::clamp(b.x, 0.0f, width);
    a.y = std::clamp(a.y, 0.0f, height);
    b.y = std::clamp(b.y, 0.0f, height);
    sprite->SetVertices(a, engine::Point(b.x, a.y), b, engine::Point(a.x, b.y));

    // The clamped corners are turned back into world points, so cutting the quad at the screen's
    // edge doesn't shift the pattern.
    const engine::Point w0 = camera->TransformViewToWorld(engine::Point(1.15f * a.x, a.y), true);
    const engine::Point w1 = camera->TransformViewToWorld(engine::Point(1.15f * b.x, b.y), true);
    // v carries the factor 1.15 here, while u gets it through the view x above. With vOffset
    // -0.25, o is -0.125, and world y 8 gives v = -0.14375 * 8 - 0.125 = -1.275.
    const float g = -0.125f * 1.15f;
    const float o = 0.125f + vOffset;
    sprite->SetTexCoords(
        engine::Point(0.125f * w0.x, g * w0.y + o), engine::Point(0.125f * w1.x, g * w0.y + o),
        engine::Point(0.125f * w1.x, g * w1.y + o), engine::Point(0.125f * w0.x, g * w1.y + o));
}

} // namespace Rendering
} // namespace Orvane
