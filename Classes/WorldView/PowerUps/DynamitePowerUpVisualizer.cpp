/*
 * Draws the dynamite power-up on its owner fish, in one of two states chosen by whether the
 * dynamite has detonated. The mouth sprite serves both, as the fuse before the blast and as the
 * black head after it, so each state sets its image, anchor, scale and position again. The body
 * and the flash are made on the first Visualize after the blast. Update only advances the two
 * clocks that Visualize reads.
 */
#include "WorldView/PowerUps/DynamitePowerUpVisualizer.h"

#include "Presentation/Camera.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "Simulation/Objects/Fish.h"
#include "Simulation/PowerUps/DynamitePowerUp.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Orvane
{
namespace Rendering
{

void DynamitePowerUpVisualizer::InitVisualizer(TextureManager* textures, PowerUp* powerUp)
{
    atlas = textures->GetTexture("Atlas");
    if (atlas != nullptr)
    {
        for (int i = 0; i < MouthFrames; ++i)
        {
            mouthFrames[static_cast<std::size_t>(i)] = atlas->GetTextureRectangle(
                ("Powerups/Dynamite/mouth" + std::to_string(i + 1)).c_str());
        }
        mouth = atlas->CreateSprite(mouthFrames[0], 55);
        blackHeadImage = atlas->GetTextureRectangle("Powerups/Dynamite/black_head");
        blackBodyImage = atlas->GetTextureRectangle("Powerups/Dynamite/black_body");
        flashImage = atlas->GetTextureRectangle("Powerups/Dynamite/flash");
    }
    // Null means not made yet; Visualize relies on this to create each of them once.
    blackBody = nullptr;
    flash = nullptr;
    animationTime = 0.0f;
    flashTime = 0.0f;
    WatchDeletion(powerUp);
}

void DynamitePowerUpVisualizer::DestroyVisualizer(TextureManager* /*textures*/, PowerUp* powerUp)
{
    Destroy(atlas, mouth);
    Destroy(atlas, blackBody);
    Destroy(atlas, flash);
    StopWatching(powerUp);
}

void DynamitePowerUpVisualizer::Update(PowerUp* /*powerUp*/, float dt)
{
    animationTime += dt;
    flashTime += dt;
}

int DynamitePowerUpVisualizer::MouthFrame(float time)
{
    // At time 0.15 the loop stands at 0.75, times 3 is 2.25, so frame 2. The clamp keeps a
    // negative time at frame 0.
    const int frame = static_cast<int>(3.0f * std::fmod(5.0f * time, 1.0f));
    return std::min(std::max(frame, 0), MouthFrames - 1);
}

void DynamitePowerUpVisualizer::Visualize(PowerUp* powerUp, Camera* camera)
{
    const Fish* fish = powerUp->GetOwner();
    // The mouth exists only if the atlas was found, so the code below may use the atlas without a
    // check of its own.
    if (mouth == nullptr || fish == nullptr)
    {
        return;
    }
    auto* dynamite = static_cast<DynamitePowerUp*>(powerUp);
    const float zoom = camera->GetZoom();
    const float s = static_cast<float>(SpriteScale(fish, zoom));
    const float fishRotation = FishRotation(fish);

    if (!dynamite->GetIsDetonated())
    {
        mouth->SetTextureRect(mouthFrames[static_cast<std::size_t>(MouthFrame(animationTime))]);
        // The detonated state moves the anchor to the image's edge, so the centre has to be
        // restored here.
        mouth->SetAnchorPoint(engine::Point(0.5f, 0.5f));
        mouth->SetScale(s * 1.1f);
        mouth->SetPosition(LocalToView(fish, b2Vec2(-0.9f, -0.05f), camera));
        mouth->SetVisible(true);
        if (blackBody != nullptr)
        {
            blackBody->SetVisible(false);
        }
    }
    else
    {
        if (blackBody == nullptr)
        {
            blackBody = atlas->CreateSprite(blackBodyImage, 56);
            blackBody->SetAnchorPoint(engine::Point(0.99f, 0.55f));
        }
        // The joint of the two black images: the body is anchored near its right edge and the head
        // near its left, so both get this one position and meet there under any rotation.
        const engine::Point neck =
            LocalToView(fish, b2Vec2(-fish->GetRadius() * 0.42f, 0.0f), camera);
        blackBody->SetScale(s);
        blackBody->SetRotation(fishRotation);
        blackBody->SetPosition(neck);
        MirrorWhenFlipped(blackBody, fish);
        mouth->SetTextureRect(blackHeadImage);
        mouth->SetAnchorPoint(engine::Point(0.01f, 0.5f));
        mouth->SetScale(s);
        mouth->SetPosition(neck);
        // A blast that carried fire or ice leaves no soot.
        const bool blackened = !dynamite->IsFireExplosion() && !dynamite->IsIceExplosion();
        blackBody->SetVisible(blackened);
        // The head is hidden by the same test, so after a fire or ice blast neither image shows;
        // the flash still does.
        mouth->SetVisible(blackened);

        if (flash == nullptr)
        {
            flash = atlas->CreateSprite(flashImage, 10);
            // Taken once, when the flash is made, so the flash stays at this spot while the fish
            // moves on. The clock has been running since InitVisualizer and must restart here, or
            // the flash could be over before it shows.
            flashPosition = fish->GetPosition();
            flashTime = 0.0f;
        }
        if (flashTime < FlashDuration)
        {
            // Runs from 0 to 1: after 0.25 seconds it is 0.5, giving a scale of 10 * s and an
            // opacity of 127.
            const float k = flashTime / FlashDuration;
            flash->SetVisible(true);
            flash->SetScale(20.0f * s * k);
            flash->SetOpacity(static_cast<uint8_t>((1.0f - k) * 255.0f));
            flash->SetPosition(
                camera->TransformPoint(engine::Point(flashPosition.x, flashPosition.y)));
        }
        else
        {
            flash->SetVisible(false);
        }
    }
    // Both states need the turn and the mirroring, so they are applied once, after either branch.
    mouth->SetRotation(fishRotation);
    MirrorWhenFlipped(mouth, fish);
}

} // namespace Rendering
} // namespace Orvane
