#pragma once

#include "WorldView/PowerUps/PowerUpVisualizer.h"
#include "engine/Rect.h"

#include <array>

#include <box2d/b2_math.h>

namespace Orvane
{
namespace Rendering
{

// The fish with dynamite: a burning fuse in its mouth while sticks are left; once the last
// stick has gone off, a blackened head and body (unless the blast carried fire or ice) and one
// flash at the spot of the blast that grows and fades out over half a second.
class DynamitePowerUpVisualizer : public PowerUpVisualizer
{
public:
    static constexpr int MouthFrames = 3;
    static constexpr float FlashDuration = 0.5f;

    DynamitePowerUpVisualizer() = default;

    void InitVisualizer(TextureManager* textures, PowerUp* powerUp) override;
    void DestroyVisualizer(TextureManager* textures, PowerUp* powerUp) override;
    void Visualize(PowerUp* powerUp, Camera* camera) override;
    // Advances the fuse and the flash.
    void Update(PowerUp* powerUp, float dt) override;

    // The fuse frame after an animation time, 0 to 2.
    static int MouthFrame(float time);

    engine::Sprite* GetMouth() const { return mouth; }
    engine::Sprite* GetBlackBody() const { return blackBody; }
    engine::Sprite* GetFlash() const { return flash; }

private:
    float animationTime = 0.0f;
    Texture* atlas = nullptr;
    engine::Sprite* mouth = nullptr;
    std::array<engine::Rect, MouthFrames> mouthFrames{};
    engine::Rect blackHeadImage;
    engine::Rect blackBodyImage;
    engine::Sprite* blackBody = nullptr;
    engine::Sprite* flash = nullptr;
    engine::Rect flashImage;
    float flashTime = 0.0f;
    b2Vec2 flashPosition{0.0f, 0.0f};
};

} // namespace Rendering
} // namespace Orvane
