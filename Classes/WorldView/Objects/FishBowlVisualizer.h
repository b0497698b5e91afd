#pragma once

#include "Presentation/Visualizer.h"
#include "engine/Rect.h"

namespace engine
{
class Sprite;
}

namespace Orvane
{

class FishBowl;

namespace Rendering
{

class Texture;

// Draws a fish bowl as layered atlas sprites: background, top and plant, then water and glass
// over the world's objects; water and plant loop through their frames once a second. A splash
// plays for half a second after every splash (one that comes during a splash starts it again),
// and a glow turns behind the bowl once the fish arrived with three stars. A bowl with a body is
// shown only while in view; one without a body (the title page's) is always drawn. The sprites
// live in the atlas batch from InitVisualizer to DestroyVisualizer; the splash sprite only while
// it plays.
class FishBowlVisualizer : public Visualizer<FishBowl>
{
public:
    static constexpr float SplashDuration = 0.5f;
    static constexpr float GlowDegreesPerSecond = 40.0f;

    void InitVisualizer(TextureManager* textures, FishBowl* bowl) override;
    void DestroyVisualizer(TextureManager* textures, FishBowl* bowl) override;
    void Visualize(FishBowl* bowl, Camera* camera) override;
    void Update(FishBowl* bowl, float dt) override;

    void OnSplash(FishBowl* bowl);
    void OnFishEntered(FishBowl* bowl);

    bool IsVisible() const { return visible; }
    bool IsSplashing() const { return splashSprite != nullptr; }
    bool IsGlowing() const { return glowSprite != nullptr; }

private:
    Texture* atlas = nullptr;
    engine::Rect backgroundRect;
    engine::Sprite* backgroundSprite = nullptr;
    engine::Rect topRect;
    engine::Sprite* topSprite = nullptr;
    engine::Rect plantRects[8] = {};
    engine::Sprite* plantSprite = nullptr;
    engine::Rect waterRects[4] = {};
    engine::Sprite* waterSprite = nullptr;
    engine::Rect glassRect;
    engine::Sprite* glassSprite = nullptr;
    float waterPhase = 0.0f;
    float plantPhase = 0.0f;
    engine::Sprite* splashSprite = nullptr;
    engine::Rect splashRects[6] = {};
    float splashTime = 0.0f;
    float splashDuration = SplashDuration;
    engine::Sprite* glowSprite = nullptr;
    engine::Rect glowRect;
    float glowTime = 0.0f;
    bool visible = false;
};

} // namespace Rendering
} // namespace Orvane
