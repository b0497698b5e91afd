/*
 * Draws the spikes around a pin-covered fish as one back sprite and two front ones, placed anew
 * from the fish and the fade on each Visualize. The back rotation is the one value carried from
 * draw to draw.
 */
#include "WorldView/PowerUps/PinCushionPowerUpVisualizer.h"

#include "Presentation/Camera.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/PowerUps/PinChusionPowerUp.h"
#include "engine/Sprite.h"

namespace Orvane
{
namespace Rendering
{

void PinCushionPowerUpVisualizer::InitVisualizer(TextureManager* textures, PowerUp* powerUp)
{
    atlas = textures->GetTexture("Atlas");
    if (atlas != nullptr)
    {
        backImage = atlas->GetTextureRectangle("Powerups/PinCushion/spikes_back");
        firstFrontImage = atlas->GetTextureRectangle("Powerups/PinCushion/spikes_front1");
        secondFrontImage = atlas->GetTextureRectangle("Powerups/PinCushion/spikes_front2");
        back = atlas->CreateSprite(backImage, -1);
        secondFront = atlas->CreateSprite(secondFrontImage, 53);
        firstFront = atlas->CreateSprite(firstFrontImage, 53);
    }
    backRotation = 0.0f;
    WatchDeletion(powerUp);
}

void PinCushionPowerUpVisualizer::DestroyVisualizer(TextureManager* /*textures*/, PowerUp* powerUp)
{
    Destroy(atlas, back);
    Destroy(atlas, secondFront);
    Destroy(atlas, firstFront);
    StopWatching(powerUp);
}

void PinCushionPowerUpVisualizer::Visualize(PowerUp* powerUp, Camera* camera)
{
    const Fish* fish = powerUp->GetOwner();
    // The three sprites are made together, so the back one is checked for all of them.
    if (back == nullptr || fish == nullptr)
    {
        return;
    }
    auto* pins = static_cast<PinChusionPowerUp*>(powerUp);
    const float fade = pins->GetFadeProgress();
    const float zoom = camera->GetZoom();
    const float fishRotation = FishRotation(fish);
    // Once the spikes are stuck, backRotation is no longer updated and holds the last free angle,
    // while the front rows go on turning with the fish.
    if (!pins->SpikesStuck())
    {
        backRotation = fishRotation;
    }

    const b2Vec2 position = fish->GetPosition();
    back->SetPosition(camera->TransformPoint(engine::Point(position.x, position.y)));
    // With an image 300 wide, zoom 20 and fade 0.5 the scale is 0.2, which covers 60, or 3 units.
    // At fade 0 the spikes shrink to nothing, so no separate hiding is needed.
    back->SetScale(6.0f / backImage.size.width * zoom * fade);
    back->SetRotation(backRotation);

    firstFront->SetPosition(LocalToView(fish, b2Vec2(-1.0f, 0.0f), camera));
    firstFront->SetScale(5.0f / firstFrontImage.size.height * zoom * fade);
    firstFront->SetRotation(fishRotation);

    // The offset lies along the fish's own axis: -1.5 with no pull and -2.5 at a pull of 1.
    secondFront->SetPosition(
        LocalToView(fish, b2Vec2(-1.5f - fish->GetPullPercent(), 0.0f), camera));
    secondFront->SetScale(5.0f / secondFrontImage.size.height * zoom * fade);
    secondFront->SetRotation(fishRotation);

    MirrorWhenFlipped(firstFront, fish);
    MirrorWhenFlipped(secondFront, fish);
}

} // namespace Rendering
} // namespace Orvane
