/*
 * Draws a bowl as a stack of sprites that share one view point and one rotation, with the glass
 * image setting the scale. InitVisualizer creates the lasting layers and hooks the bowl's events;
 * OnSplash and OnFishEntered add the two optional sprites. Update advances the clocks and removes
 * a finished splash, while Visualize turns those clocks into frames and places the layers. Null
 * splash and glow pointers mean that the effect is not running, and IsSplashing and IsGlowing
 * report just that.
 */
#include "WorldView/Objects/FishBowlVisualizer.h"

#include "Presentation/Camera.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "Simulation/Objects/FishBowl.h"
#include "WorldView/Objects/ObjectSprite.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Orvane
{
namespace Rendering
{

namespace
{

// The anchor is a fraction of the image's size; values outside 0 to 1 set the image off to one
// side of its position.
engine::Sprite* MakeSprite(Texture* atlas, const engine::Rect& rect, int z, engine::Point anchor)
{
    engine::Sprite* sprite = atlas->CreateSprite(rect, z);
    sprite->SetAnchorPoint(anchor);
    return sprite;
}

// Sets the rectangle as well as the transform, because water, plant and splash change image while
// they play.
void Place(engine::Sprite* sprite, const engine::Rect& rect, engine::Point position, float scaleX,
           float scaleY, float rotation)
{
    sprite->SetTextureRect(rect);
    sprite->SetPosition(position);
    sprite->SetScaleX(scaleX);
    sprite->SetScaleY(scaleY);
    sprite->SetRotation(rotation);
}

} // namespace

void FishBowlVisualizer::InitVisualizer(TextureManager* textures, FishBowl* bowl)
{
    atlas = textures->GetTexture("Atlas");
    backgroundRect = atlas->GetTextureRectangle("Elements/Bowl/background");
    topRect = atlas->GetTextureRectangle("Elements/Bowl/top");
    // Image names count from 1, so index 0 loads "plant1"; water and splash do the same.
    for (int i = 0; i < 8; ++i)
    {
        plantRects[i] =
            atlas->GetTextureRectangle(("Elements/Bowl/plant" + std::to_string(i + 1)).c_str());
    }
    for (int i = 0; i < 4; ++i)
    {
        waterRects[i] =
            atlas->GetTextureRectangle(("Elements/Bowl/water" + std::to_string(i + 1)).c_str());
    }
    glassRect = atlas->GetTextureRectangle("Elements/Bowl/glass");
    for (int i = 0; i < 6; ++i)
    {
        splashRects[i] =
            atlas->GetTextureRectangle(("Elements/Bowl/splash" + std::to_string(i + 1)).c_str());
    }
    glowRect = atlas->GetTextureRectangle("Elements/Bowl/glow");

    // Visualize puts these layers at the same point, so the anchors alone lay out the bowl. The
    // top's y anchor of -6.375 moves it that many of its own heights away.
    backgroundSprite = MakeSprite(atlas, backgroundRect, 0, engine::Point(0.5f, 0.7f));
    topSprite = MakeSprite(atlas, topRect, 0, engine::Point(0.51f, -6.375f));
    plantSprite = MakeSprite(atlas, plantRects[0], 0, engine::Point(-0.3f, 0.8f));
    // Water at 100 and glass at 101 keep the glass in front; the splash also uses 100.
    waterSprite = MakeSprite(atlas, waterRects[0], 100, engine::Point(0.5f, -1.2f));
    glassSprite = atlas->CreateSprite(glassRect, 101);
    waterPhase = 0.0f;
    plantPhase = 0.0f;
    // The hooks hold this object, so DestroyVisualizer must remove the same two, or the bowl would
    // call a visualizer that has gone.
    bowl->Splashed.Hook(this, &FishBowlVisualizer::OnSplash);
    bowl->FishEntered.Hook(this, &FishBowlVisualizer::OnFishEntered);
}

void FishBowlVisualizer::DestroyVisualizer(TextureManager* /*textures*/, FishBowl* bowl)
{
    // Walks the addresses of the fields so that each can be cleared; splash and glow may well be
    // null here.
    for (engine::Sprite** sprite : {&backgroundSprite, &topSprite, &plantSprite, &waterSprite,
                                    &glassSprite, &splashSprite, &glowSprite})
    {
        if (*sprite != nullptr)
        {
            atlas->DestroySprite(*sprite);
            *sprite = nullptr;
        }
    }
    bowl->Splashed.UnHook(this, &FishBowlVisualizer::OnSplash);
    bowl->FishEntered.UnHook(this, &FishBowlVisualizer::OnFishEntered);
}

void FishBowlVisualizer::Update(FishBowl* /*bowl*/, float dt)
{
    // Phases wrap at 1, so both loops last one second whatever their number of frames.
    plantPhase = std::fmod(plantPhase + dt, 1.0f);
    waterPhase = std::fmod(waterPhase + dt, 1.0f);
    if (splashSprite != nullptr)
    {
        splashTime += dt;
        if (splashTime > splashDuration)
        {
            atlas->DestroySprite(splashSprite);
            splashSprite = nullptr;
        }
    }
    // The glow has no end time: once made, it turns until DestroyVisualizer.
    if (glowSprite != nullptr)
    {
        glowTime += dt;
    }
}

void FishBowlVisualizer::Visualize(FishBowl* bowl, Camera* camera)
{
    visible = bowl->Body() == nullptr || bowl->inView;
    for (engine::Sprite* sprite :
         {backgroundSprite, topSprite, plantSprite, waterSprite, glassSprite})
    {
        sprite->SetVisible(visible);
    }
    if (!visible)
    {
        return;
    }
    const float zoom = camera->GetZoom();
    const b2Vec2 position = bowl->GetPosition();
    const engine::Point v = camera->TransformPoint(engine::Point(position.x, position.y));
    const b2Vec2 size = bowl->GetSize();
    // A glass image without area would scale the bowl by a division by zero.
    const bool drawable = ObjectSprite::HasArea(glassRect);
    // Pixels to view units, measured on the glass: a bowl 10 wide at zoom 20 with a glass image
    // 250 wide gives 0.8. The other layers reuse it and so keep their proportions to the glass.
    const float e = drawable ? size.x * zoom / glassRect.size.width : 0.0f;
    const float f = drawable ? size.y * zoom / glassRect.size.height : 0.0f;
    // Turns the bowl's radians into degrees with the opposite sign for the sprites: 0.5 becomes
    // about -28.6.
    const float g = -bowl->GetRotation() * ObjectSprite::DegreesPerRadian;

    Place(glassSprite, glassRect, v, e, f, g);
    Place(topSprite, topRect, v, e, f, g);
    // Phase 0.6 gives frame 2; the min holds the index at the last frame.
    Place(waterSprite, waterRects[std::min(3, static_cast<int>(std::floor(4.0f * waterPhase)))], v,
          e, f, g);
    Place(plantSprite, plantRects[std::min(7, static_cast<int>(std::floor(8.0f * plantPhase)))], v,
          e, f, g);
    Place(backgroundSprite, backgroundRect, v, 2.0f * e, 2.0f * f, g);

    if (splashSprite != nullptr)
    {
        // A splash 0.2 seconds old is at 0.4 and shows frame 2; at the very end the product
        // reaches 6 and the min holds it at 5.
        const float progress = std::clamp(splashTime / splashDuration, 0.0f, 1.0f);
        const int frame = std::min(5, static_cast<int>(6.0f * progress));
        // An eighth of the bowl's height from its centre, given in the bowl's own frame so the
        // splash follows when it tilts.
        const b2Vec2 at = bowl->GetWorldPosition(b2Vec2(0.0f, size.y * 0.125f));
        Place(splashSprite, splashRects[frame], camera->TransformPoint(engine::Point(at.x, at.y)),
              2.0f * e, 2.0f * f, g);
    }
    if (glowSprite != nullptr)
    {
        glowSprite->SetPosition(v);
        glowSprite->SetScale(15.0f * e);
        // At 40 degrees a second a full turn takes nine seconds; adding g keeps the glow turned
        // with the bowl.
        glowSprite->SetRotation(glowTime * GlowDegreesPerSecond + g);
    }
}

void FishBowlVisualizer::OnSplash(FishBowl* /*bowl*/)
{
    if (splashSprite == nullptr)
    {
        splashSprite = MakeSprite(atlas, splashRects[0], 100, engine::Point(0.5f, 0.0f));
    }
    // Resetting the time also restarts a splash that is still playing, with its existing sprite.
    splashTime = 0.0f;
    splashDuration = SplashDuration;
}

void FishBowlVisualizer::OnFishEntered(FishBowl* bowl)
{
    // The null test keeps one glow even if the event comes again; z of -1 puts it behind the other
    // layers.
    if (bowl->GetStars() >= 3 && glowSprite == nullptr)
    {
        glowSprite = atlas->CreateSprite(glowRect, -1);
        glowTime = 0.0f;
    }
}

} // namespace Rendering
} // namespace Orvane
