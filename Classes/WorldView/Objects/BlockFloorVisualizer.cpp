/*
 * Draws one block as four textured pieces whose corners are worked out in view units on each call
 * of Visualize. InitVisualizer fetches the textures and makes the sprites, Visualize builds a
 * ViewFrame from the camera and the block and writes corners and texture coordinates, and
 * DestroyVisualizer hands each sprite back to the texture that made it. A null texture leaves its
 * sprite null, and the later steps skip that piece while the others still draw.
 */
#include "WorldView/Objects/BlockFloorVisualizer.h"

#include "Presentation/Camera.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "Simulation/Objects/Block.h"
#include "engine/Sprite.h"
#include "engine/TexParams.h"

#include <cmath>

namespace Orvane
{
namespace Rendering
{

namespace
{

// Passes a null texture on as a null sprite, which Visualize and DestroySprite both test for.
engine::Sprite* MakeSprite(Texture* texture, const engine::Rect& rect, engine::Point anchor)
{
    if (texture == nullptr)
    {
        return nullptr;
    }
    engine::Sprite* sprite = texture->CreateSprite(rect);
    sprite->SetAnchorPoint(anchor);
    return sprite;
}

// Lets u run past 0 to 1 so the image tiles sideways, while v is clamped so the top and bottom
// edges do not wrap into each other.
void RepeatAcross(Texture* texture)
{
    if (texture != nullptr)
    {
        engine::TexParams params;
        params.wrapS = engine::TexParams::Repeat;
        params.wrapT = engine::TexParams::ClampToEdge;
        texture->SetTexParameters(params);
    }
}

// Takes the pointer by reference so the caller's field is cleared and a second call does nothing.
// The texture must be the one that created the sprite.
void DestroySprite(Texture* texture, engine::Sprite*& sprite)
{
    if (sprite != nullptr)
    {
        texture->DestroySprite(sprite);
        sprite = nullptr;
    }
}

// The block's frame in view units: local points turned with the block about its view centre.
class ViewFrame
{
public:
    // The angle is in radians; its sine and cosine are taken once and serve all the corners of the
    // block.
    ViewFrame(engine::Point centre, float angle)
        : centre(centre), cosine(std::cos(angle)), sine(std::sin(angle))
    {
    }
    engine::Point operator()(float x, float y) const
    {
        return engine::Point(centre.x + x * cosine - y * sine, centre.y + x * sine + y * cosine);
    }

private:
    engine::Point centre;
    float cosine = 1.0f;
    float sine = 0.0f;
};

// Corners go round from (x0, y0) by way of (x1, y0); the SetTexCoords calls below list their
// points in the same order, so the two must change together.
void SetQuad(engine::Sprite* sprite, const ViewFrame& frame, float x0, float y0, float x1, float y1)
{
    sprite->SetVertices(frame(x0, y0), frame(x1, y0), frame(x1, y1), frame(x0, y1));
}

} // namespace

void BlockFloorVisualizer::InitVisualizer(TextureManager* textures, Block* /*block*/)
{
    floorTexture = textures->GetTexture("Floor");
    sideTexture = textures->GetTexture("FloorSide");
    topTexture = textures->GetTexture("FloorTop");
    RepeatAcross(floorTexture);
    RepeatAcross(topTexture);
    floorSprite = MakeSprite(floorTexture, floorRect, engine::Point(0.5f, 0.5f));
    const engine::Rect sideRect(0.0f, 0.0f, 64.0f, 512.0f);
    leftSideSprite = MakeSprite(sideTexture, sideRect, engine::Point(1.0f, 0.0f));
    rightSideSprite = MakeSprite(sideTexture, sideRect, engine::Point(0.0f, 0.0f));
    topSprite =
        MakeSprite(topTexture, engine::Rect(0.0f, 0.0f, 8.0f, 128.0f), engine::Point(1.0f, 0.0f));
}

void BlockFloorVisualizer::DestroyVisualizer(TextureManager* /*textures*/, Block* /*block*/)
{
    DestroySprite(floorTexture, floorSprite);
    DestroySprite(sideTexture, leftSideSprite);
    DestroySprite(sideTexture, rightSideSprite);
    DestroySprite(topTexture, topSprite);
}

void BlockFloorVisualizer::Visualize(Block* block, Camera* camera)
{
    const float zoom = camera->GetZoom();
    const b2Vec2 position = block->GetPosition();
    const b2Vec2 size = block->GetSize();
    // The centre goes through the camera, while the sizes below are only multiplied by zoom,
    // because they are offsets from that centre.
    const ViewFrame frame(camera->TransformPoint(engine::Point(position.x, position.y)),
                          block->GetRotation());
    const float w = size.x * zoom;
    const float h = size.y * zoom;
    // A side piece is s wide and reaches i into the block. At zoom 10, s is 35 and i about 18.3,
    // so about 16.7 stands out past the end.
    const float s = 3.5f * zoom;
    const float i = 0.523f * s;
    // The rise above the block's top edge, about 0.97 of its height: h = 100 gives e of about 97.
    const float e = h / 0.515625f * 0.5f;

    if (floorSprite != nullptr)
    {
        SetQuad(floorSprite, frame, -w / 2.0f, -h / 2.0f, w / 2.0f, h / 2.0f);
        // One repeat covers 16 world units and starts from the world x: a block at x = 8 with
        // width 40 runs from u = 0.5 to 3, two and a half repeats.
        const float u0 = position.x / 16.0f;
        const float u1 = (position.x + size.x) / 16.0f;
        floorSprite->SetTexCoords(engine::Point(u0, 1.0f), engine::Point(u1, 1.0f),
                                  engine::Point(u1, 0.0f), engine::Point(u0, 0.0f));
    }
    if (leftSideSprite != nullptr)
    {
        // Here u runs from 1 to 0, which mirrors the image that the right side draws unmirrored.
        SetQuad(leftSideSprite, frame, -w / 2.0f + i - s, -h / 2.0f, -w / 2.0f + i, h / 2.0f + e);
        leftSideSprite->SetTexCoords(engine::Point(1.0f, 1.0f), engine::Point(0.0f, 1.0f),
                                     engine::Point(0.0f, 0.0f), engine::Point(1.0f, 0.0f));
    }
    if (rightSideSprite != nullptr)
    {
        SetQuad(rightSideSprite, frame, w / 2.0f - i, -h / 2.0f, w / 2.0f - i + s, h / 2.0f + e);
        rightSideSprite->SetTexCoords(engine::Point(0.0f, 1.0f), engine::Point(1.0f, 1.0f),
                                      engine::Point(1.0f, 0.0f), engine::Point(0.0f, 0.0f));
    }
    if (topSprite != nullptr)
    {
        // Ends at the same height as the two side pieces, h / 2 + e, so the upper edges line up.
        SetQuad(topSprite, frame, -w / 2.0f, h / 2.0f, w / 2.0f, h / 2.0f + e);
        topSprite->SetTexCoords(engine::Point(0.0f, 1.0f), engine::Point(1.0f, 1.0f),
                                engine::Point(1.0f, 0.0f), engine::Point(0.0f, 0.0f));
    }
}

} // namespace Rendering
} // namespace Orvane
