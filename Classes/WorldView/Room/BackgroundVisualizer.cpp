/*
 * Draws the room by making a fixed set of sprites once and placing them again for each camera
 * view. InitVisualizer stores the level's bounding box in boxMin and boxMax, and the Place methods
 * work from those corners without asking the level again. Visualize projects the corners, fits the
 * back wall to the part on screen and hands the raw side edges on to the bricks. Wall, brick,
 * floor and ceiling texture coordinates come from world positions, so their patterns stay put
 * while the camera moves. The hole lists run in parallel, as do the window and cloud lists, so
 * each group must grow and be cleared together.
 */
#include "WorldView/Room/BackgroundVisualizer.h"

#include "Core/PositionHelper.h"
#include "Core/Random.h"
#include "Presentation/Camera.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "Simulation/Objects/Level.h"
#include "engine/Sprite.h"
#include "engine/TexParams.h"

#include <algorithm>
#include <cmath>

namespace Orvane
{
namespace Rendering
{

engine::Size BackgroundVisualizer::ScreenSize;
// Read only in InitVisualizer, so a new value shows its effect the next time a level's visualizer
// is initialised.
int BackgroundVisualizer::CurrentChapter = 1;

namespace
{

// The back wall's tiles are squeezed across by this factor; holes and the window follow.
constexpr float Squeeze = 1.15f;
constexpr int Kitchen = 2;

// A wrapS of 0 leaves the texture's parameters alone. Wrap modes are set on the texture, not on
// the sprite, so they hold for all sprites that share it. A null texture gives a null sprite,
// which the Place methods and Destroy skip.
engine::Sprite* MakeSprite(Texture* texture, const engine::Rect& rect, unsigned wrapS,
                           unsigned wrapT, engine::Point anchor)
{
    if (texture == nullptr)
    {
        return nullptr;
    }
    if (wrapS != 0)
    {
        engine::TexParams params;
        params.wrapS = wrapS;
        params.wrapT = wrapT;
        texture->SetTexParameters(params);
    }
    engine::Sprite* sprite = texture->CreateSprite(rect);
    sprite->SetAnchorPoint(anchor);
    return sprite;
}

// Scales the sprite so that its texture rectangle covers width x height view units.
void SizeSprite(engine::Sprite* sprite, const engine::Rect& rect, float width, float height)
{
    // Scale is the wanted size over the source size: a rectangle 512 wide shown 256 wide gets 0.5.
    sprite->SetScaleX(width / rect.size.width);
    sprite->SetScaleY(height / rect.size.height);
}

// The pointer is taken by reference and nulled, so a second call does nothing. The texture is
// touched only when a sprite exists, and a sprite exists only if its texture did.
void Destroy(Texture* texture, engine::Sprite*& sprite)
{
    if (sprite != nullptr)
    {
        texture->DestroySprite(sprite);
        sprite = nullptr;
    }
}

} // namespace

int BackgroundVisualizer::HoleCount(float area)
{
    // Written as a negation so that NaN ends up here too, along with zero and negative areas.
    if (!(area > 0.0f))
    {
        return 0;
    }
    const float holes = std::ceil(area / AreaPerHole);
    // The limit is tested while the count is still a float, so a huge area never reaches the int
    // cast, which is undefined out of range. An area of 800 gives ceil(1.01) = 2; 15840 gives
    // exactly 20, and anything larger stays there.
    return holes >= static_cast<float>(MaxHoles) ? MaxHoles : static_cast<int>(holes);
}

void BackgroundVisualizer::InitVisualizer(TextureManager* textures, Level* level)
{
    const engine::Point corner(0.0f, 0.0f);
    const engine::Point centre(0.5f, 0.5f);
    const unsigned repeat = engine::TexParams::Repeat;
    const unsigned clamp = engine::TexParams::ClampToEdge;

    backWallTexture = textures->GetTexture("Background");
    backWallSprite = MakeSprite(backWallTexture, backWallRect, repeat, repeat, corner);
    brickTexture = textures->GetTexture("Bricks");
    leftBrickSprite = MakeSprite(brickTexture, brickRect, repeat, repeat, corner);
    // Both brick sprites share one texture, so the repeat mode set for the left one already
    // applies to this one.
    rightBrickSprite = MakeSprite(brickTexture, brickRect, 0, 0, corner);

    const b2AABB box = level->GetLevelBoundingBox();
    boxMin = engine::Point(box.lowerBound.x, box.lowerBound.y);
    boxMax = engine::Point(box.upperBound.x, box.upperBound.y);

    floorTexture = textures->GetTexture("Foreground");
    // Repeats across but clamps in v. PlaceFloorAndCeiling depends on the clamp when it runs v
    // past the image's edge; with repeat, a second floor would appear below the first.
    floorSprite = MakeSprite(floorTexture, floorRect, repeat, clamp, corner);
    ceilingTexture = textures->GetTexture("Ceiling");
    ceilingSprite = MakeSprite(ceilingTexture, ceilingRect, repeat, clamp, corner);

    holeTexture1 = textures->GetTexture("Hole1");
    holeTexture2 = textures->GetTexture("Hole2");
    const int holes = HoleCount((boxMax.x - boxMin.x) * (boxMax.y - boxMin.y));
    // A box narrower or lower than 10 units would give the inset rectangle inverted corners.
    const engine::Point inset0(boxMin.x + 5.0f, boxMin.y + 5.0f);
    const engine::Point inset1(boxMax.x - 5.0f, boxMax.y - 5.0f);
    // Sorting the corners keeps low at or below high. A box from 0 to 8 gives insets 5 and 3,
    // which become the range 3 to 5.
    const engine::Point low(std::min(inset0.x, inset1.x), std::min(inset0.y, inset1.y));
    const engine::Point high(std::max(inset0.x, inset1.x), std::max(inset0.y, inset1.y));
    for (const engine::Point& point :
         Utils::PositionHelper::CalcEvenRectangle(holes, low, high, 5.0f))
    {
        const bool first = Utils::Random::Fraction() > 0.5f;
        engine::Sprite* sprite = first ? MakeSprite(holeTexture1, holeRect1, 0, 0, centre)
                                       : MakeSprite(holeTexture2, holeRect2, 0, 0, centre);
        // Null sprites are stored as well, so that one index means the same hole in all three
        // vectors.
        holeSprites.push_back(sprite);
        holePositions.push_back(point);
        holeKinds.push_back(first ? 0 : 1);
    }

    windowTexture = textures->GetTexture("Window");
    cloudsTexture = textures->GetTexture("Clouds");
    windowSprites.push_back(MakeSprite(windowTexture, windowRect, 0, 0, centre));
    // The window hangs 5 world units above the middle of the box.
    windowPositions.push_back(
        engine::Point((boxMin.x + boxMax.x) / 2.0f, (boxMin.y + boxMax.y) / 2.0f + 5.0f));
    cloudSprites.push_back(MakeSprite(cloudsTexture, cloudsRect, 0, 0, centre));

    wallPaperRenderer = std::make_unique<Renderer<Level, WallPaperVisualizer>>(textures);
    // The wallpaper clamps to this copy, which is taken only here.
    WallPaperVisualizer::ScreenSize = ScreenSize;
    // WorldTextures registers the wallpaper images for the kitchen alone. In other chapters the
    // renderer exists but is given nothing to draw.
    if (CurrentChapter == Kitchen)
    {
        wallPaperRenderer->AddRenderable(level);
    }
}

void BackgroundVisualizer::DestroyVisualizer(TextureManager* /*textures*/, Level* /*level*/)
{
    Destroy(backWallTexture, backWallSprite);
    Destroy(brickTexture, leftBrickSprite);
    Destroy(brickTexture, rightBrickSprite);
    Destroy(floorTexture, floorSprite);
    Destroy(ceilingTexture, ceilingSprite);
    for (std::size_t i = 0; i < holeSprites.size(); ++i)
    {
        // A sprite has to go back to the texture that created it, and holeKinds records which one
        // that was. It may therefore be cleared only after this loop.
        Destroy(holeKinds[i] == 1 ? holeTexture2 : holeTexture1, holeSprites[i]);
    }
    holeSprites.clear();
    holePositions.clear();
    holeKinds.clear();
    for (engine::Sprite*& sprite : windowSprites)
    {
        Destroy(windowTexture, sprite);
    }
    for (engine::Sprite*& sprite : cloudSprites)
    {
        Destroy(cloudsTexture, sprite);
    }
    windowSprites.clear();
    cloudSprites.clear();
    windowPositions.clear();
    wallPaperRenderer.reset();
}

void BackgroundVisualizer::Visualize(Level* /*level*/, Camera* camera)
{
    if (wallPaperRenderer)
    {
        wallPaperRenderer->Render(camera);
    }
    engine::Point a;
    engine::Point b;
    // Fills a and b with the projected box corners before clamping. The bricks need these raw
    // values, because a clamped edge could never lie beyond the screen.
    PlaceBackWall(camera, a, b);
    PlaceBricks(camera, a.x, b.x);
    PlaceFloorAndCeiling(camera);
    PlaceHolesAndWindows(camera);
}

void BackgroundVisualizer::PlaceBackWall(Camera* camera, engine::Point& a, engine::Point& b) const
{
    // Both outputs are written before the null check, so the bricks are still placed when the back
    // wall has no sprite.
    a = camera->TransformPoint(boxMin);
    b = camera->TransformPoint(boxMax);
    if (backWallSprite == nullptr)
    {
        return;
    }
    const float width = ScreenSize.width;
    const float height = ScreenSize.height;
    // Only the visible part of the wall is covered, however large the box becomes when zoomed in.
    const engine::Point clampedA(std::clamp(a.x, 0.0f, width), std::clamp(a.y, 0.0f, height));
    const engine::Point clampedB(std::clamp(b.x, 0.0f, width), std::clamp(b.y, 0.0f, height));
    // One tile spans 8 world units, hence 0.125. Multiplying view x by Squeeze before going back
    // to the world makes the tiles narrower: view x 400 takes the pattern of the world point under
    // view x 460.
    const engine::Point ta =
        camera->TransformViewToWorld(engine::Point(Squeeze * clampedA.x, clampedA.y), true) *
        0.125f;
    const engine::Point tb =
        camera->TransformViewToWorld(engine::Point(Squeeze * clampedB.x, clampedB.y), true) *
        0.125f;
    // A box entirely off screen leaves no view rectangle to cover.
    const bool covers =
        clampedB.x > clampedA.x && clampedB.y > clampedA.y && tb.x != ta.x && tb.y != ta.y;
    // Set on every call, so the wall comes back once the box is on screen again. The same test
    // keeps the divisions below from having a zero divisor.
    backWallSprite->SetVisible(covers);
    if (!covers)
    {
        return;
    }
    backWallSprite->SetTextureRect(engine::Rect(ta.x, ta.y, tb.x - ta.x, tb.y - ta.y));
    // The texture rectangle is measured in tiles here, so the scale is view units per tile: 600
    // view units over 5 tiles give 120.
    backWallSprite->SetScaleX((clampedB.x - clampedA.x) / (tb.x - ta.x));
    backWallSprite->SetScaleY((clampedB.y - clampedA.y) / (tb.y - ta.y));
    backWallSprite->SetPosition(clampedA);
    // v is negated because it grows down the image while world y grows upwards.
    backWallSprite->SetTexCoords(engine::Point(ta.x, -ta.y), engine::Point(tb.x, -ta.y),
                                 engine::Point(tb.x, -tb.y), engine::Point(ta.x, -tb.y));
}

void BackgroundVisualizer::PlaceBricks(Camera* camera, float leftEdge, float rightEdge) const
{
    const float width = ScreenSize.width;
    if (leftBrickSprite != nullptr)
    {
        // With the box's left edge beyond the screen's left side there is no gap to fill. At
        // exactly 0 the sprite stays visible with no width.
        leftBrickSprite->SetVisible(!(leftEdge < 0.0f));
        if (leftBrickSprite->IsVisible())
        {
            const engine::Point bottom = camera->TransformPoint(boxMin);
            const engine::Point top = camera->TransformPoint(engine::Point(boxMin.x, boxMax.y));
            leftBrickSprite->SetPosition(engine::Point(0.0f, bottom.y));
            // The wall starts at view x 0, so the projected x of the box's edge is also its width.
            SizeSprite(leftBrickSprite, brickRect, top.x, top.y - bottom.y);
            const float screenLeft =
                camera->TransformViewToWorld(engine::Point(0.0f, 0.0f), true).x;
            // The bricks repeat every 10 world units. Taking u from the world x at the screen's
            // side keeps them still while the gap widens or narrows.
            leftBrickSprite->SetTexCoords(engine::Point(0.1f * screenLeft, 0.1f * boxMin.y),
                                          engine::Point(0.1f * boxMin.x, 0.1f * boxMin.y),
                                          engine::Point(0.1f * boxMin.x, 0.1f * boxMax.y),
                                          engine::Point(0.1f * screenLeft, 0.1f * boxMax.y));
        }
    }
    if (rightBrickSprite != nullptr)
    {
        rightBrickSprite->SetVisible(!(rightEdge > width));
        if (rightBrickSprite->IsVisible())
        {
            const engine::Point bottom = camera->TransformPoint(engine::Point(boxMax.x, boxMin.y));
            const engine::Point top = camera->TransformPoint(boxMax);
            rightBrickSprite->SetPosition(bottom);
            // Mirrors the left wall: from the box's right edge to the screen's right side.
            SizeSprite(rightBrickSprite, brickRect, width - top.x, top.y - bottom.y);
            const float screenRight =
                camera->TransformViewToWorld(engine::Point(width, 0.0f), true).x;
            rightBrickSprite->SetTexCoords(engine::Point(0.1f * boxMax.x, 0.1f * boxMin.y),
                                           engine::Point(0.1f * screenRight, 0.1f * boxMin.y),
                                           engine::Point(0.1f * screenRight, 0.1f * boxMax.y),
                                           engine::Point(0.1f * boxMax.x, 0.1f * boxMax.y));
        }
    }
}

void BackgroundVisualizer::PlaceFloorAndCeiling(Camera* camera) const
{
    const float width = ScreenSize.width;
    const float height = ScreenSize.height;
    if (floorSprite != nullptr)
    {
        // The strip runs from 9 units below the box's bottom to 7 above it, so the floor overlaps
        // the back wall.
        const engine::Point top = camera->TransformPoint(engine::Point(boxMax.x, boxMin.y + 7.0f));
        floorSprite->SetVisible(!(top.y < 0.0f));
        if (floorSprite->IsVisible())
        {
            const engine::Point bottom =
                camera->TransformPoint(engine::Point(boxMax.x, boxMin.y - 9.0f));
            const engine::Point p =
                camera->TransformViewToWorld(engine::Point(0.0f, bottom.y), true);
            // Dividing by Squeeze makes the screen show less of the image, so the floor is
            // stretched across where the back wall is squeezed.
            const engine::Point q =
                camera->TransformViewToWorld(engine::Point(width / Squeeze, top.y), true);
            // Below the strip the floor goes on to the screen's bottom in the colour of the
            // image's bottom row, which the clamped texture repeats.
            const float low = std::min(bottom.y, 0.0f);
            // Chosen so that v is still 0.99 at the strip's own bottom edge. With bottom.y 40 and
            // top.y 200, low is 0 and vLow is 0.99 + 0.99 * 40 / 160 = 1.2375, which falls back to
            // 0.99 at height 40. With the bottom off screen, low equals bottom.y and vLow is plain
            // 0.99.
            const float vLow = 0.99f + 0.99f * (bottom.y - low) / (top.y - bottom.y);
            floorSprite->SetPosition(engine::Point(0.0f, low));
            SizeSprite(floorSprite, floorRect, width, top.y - low);
            floorSprite->SetTexCoords(
                engine::Point(0.02f * p.x, vLow), engine::Point(0.02f * q.x, vLow),
                engine::Point(0.02f * q.x, 0.0f), engine::Point(0.02f * p.x, 0.0f));
        }
    }
    if (ceilingSprite != nullptr)
    {
        const engine::Point bottom =
            camera->TransformPoint(engine::Point(boxMax.x, boxMax.y - 2.0f));
        ceilingSprite->SetVisible(!(bottom.y > height));
        if (ceilingSprite->IsVisible())
        {
            const engine::Point top =
                camera->TransformPoint(engine::Point(boxMax.x, boxMax.y + 7.0f));
            const engine::Point p =
                camera->TransformViewToWorld(engine::Point(0.0f, bottom.y), true);
            // Only the x of p and q is used; the ceiling is not squeezed or stretched across.
            const engine::Point q = camera->TransformViewToWorld(engine::Point(width, top.y), true);
            // Above the strip the ceiling goes on to the screen's top in the colour of the
            // image's top row, which the clamped texture repeats.
            const float high = std::max(top.y, height);
            // The floor's method turned over, with v going below 0. For bottom.y 500, top.y 590
            // and a height of 640 it is -0.99 * 50 / 90 = -0.55, and v passes 0 exactly at 590.
            const float vHigh = -0.99f * (high - top.y) / (top.y - bottom.y);
            ceilingSprite->SetPosition(engine::Point(0.0f, bottom.y));
            SizeSprite(ceilingSprite, ceilingRect, width, high - bottom.y);
            ceilingSprite->SetTexCoords(
                engine::Point(0.03f * p.x, 0.99f), engine::Point(0.03f * q.x, 0.99f),
                engine::Point(0.03f * q.x, vHigh), engine::Point(0.03f * p.x, vHigh));
        }
    }
}

void BackgroundVisualizer::PlaceHolesAndWindows(Camera* camera) const
{
    const float zoom = camera->GetZoom();
    for (std::size_t i = 0; i < holeSprites.size(); ++i)
    {
        if (holeSprites[i] == nullptr)
        {
            continue;
        }
        const engine::Point view = camera->TransformPoint(holePositions[i]);
        // The back wall draws the tile of world x at view x divided by Squeeze, so the same
        // division keeps a hole on its tile as the camera moves.
        holeSprites[i]->SetPosition(engine::Point(view.x / Squeeze, view.y));
        // Makes a hole 3 world units wide. holeRect1 serves both kinds, which holds as long as the
        // two rectangles are equally wide.
        holeSprites[i]->SetScale(3.0f / holeRect1.size.width * zoom);
    }
    const engine::Point centre = camera->TransformViewToWorld(
        engine::Point(ScreenSize.width / 2.0f, ScreenSize.height / 2.0f), true);
    const float k = zoom / 30.0f * 0.0175f;
    const float hu = 0.25f;
    // The clouds' quad is 0.7 times as wide as it is high, and 0.25 over this value is 0.7 too, so
    // the square image isn't distorted.
    const float hv = 0.25f / 0.7f;
    for (std::size_t i = 0; i < windowPositions.size(); ++i)
    {
        const engine::Point view = camera->TransformPoint(windowPositions[i]);
        const engine::Point place(view.x / Squeeze, view.y);
        if (windowSprites[i] != nullptr)
        {
            windowSprites[i]->SetPosition(place);
            windowSprites[i]->SetScale(15.0f / windowRect.size.width * zoom);
        }
        if (cloudSprites[i] != nullptr)
        {
            engine::Sprite* clouds = cloudSprites[i];
            clouds->SetPosition(place);
            clouds->SetScaleX(15.0f * 0.7f / cloudsRect.size.width * zoom);
            clouds->SetScaleY(15.0f / cloudsRect.size.height * zoom);
            const engine::Point d = centre - windowPositions[i];
            // The sampled part shifts against the camera, which makes the clouds seem far behind
            // the window. At zoom 30 with the camera 10 units to the right, uc is 0.5 - 10 *
            // 0.0175 = 0.325, so u runs from 0.075 to 0.575.
            const float uc = 0.5f - d.x * k;
            const float vc = 0.5f + d.y * k;
            clouds->SetTexCoords(engine::Point(uc - hu, vc + hv), engine::Point(uc + hu, vc + hv),
                                 engine::Point(uc + hu, vc - hv), engine::Point(uc - hu, vc - hv));
        }
    }
}

} // namespace Rendering
} // namespace Orvane
