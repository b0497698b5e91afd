#pragma once

#include "Presentation/Visualizer.h"
#include "Simulation/PowerUps/PowerUp.h"
#include "engine/Point.h"

#include <box2d/b2_math.h>

namespace engine
{
class Sprite;
} // namespace engine

namespace Orvane
{

class Fish;

namespace Rendering
{

class Texture;

// The visualizer of the renderer over the power-ups the fish carries: it draws nothing itself
// and hands each power-up to the visualizer of its kind (fire, pin cushion, dynamite, ice).
// The kinds derive from it for what they share: the power-up's owner fish as seen by the
// camera, and the watch on the power-up's deletion. A power-up deleted while it is still drawn
// asks its renderer to take the visualizer away first, which then lets go of everything it
// holds without touching the power-up's parts already gone.
class PowerUpVisualizer : public Visualizer<PowerUp>
{
public:
    PowerUpVisualizer() = default;

    void InitVisualizer(TextureManager* /*textures*/, PowerUp* /*powerUp*/) override {}
    void DestroyVisualizer(TextureManager* /*textures*/, PowerUp* /*powerUp*/) override {}
    void Visualize(PowerUp* /*powerUp*/, Camera* /*camera*/) override {}
    // By the power-up's type: fire, pin cushion, dynamite or ice; none for another type.
    Visualizer<PowerUp>* CreateCustomVisualizer(PowerUp* powerUp) override;

protected:
    // The sprite scale of the power-up's pictures: fish radius x 0.02 x zoom.
    static double SpriteScale(const Fish* fish, float zoom);
    // The fish's rotation as a sprite rotation, in degrees clockwise.
    static float FishRotation(const Fish* fish);
    // The view point of a fish-local point.
    static engine::Point LocalToView(const Fish* fish, const b2Vec2& local, Camera* camera);
    // Negates the sprite's y scale when the fish faces left; call after setting the scales.
    static void MirrorWhenFlipped(engine::Sprite* sprite, const Fish* fish);
    // Takes the sprite out of the atlas batch and forgets it.
    static void Destroy(Texture* atlas, engine::Sprite*& sprite);

    // Starts and ends the watch on the power-up's deletion.
    void WatchDeletion(PowerUp* powerUp);
    void StopWatching(PowerUp* powerUp);
    void PowerUpDeleting(PowerUp* powerUp);
    // The power-up is being deleted: only its base part may still be reached.
    bool PowerUpGone() const { return powerUpGone; }

private:
    bool powerUpGone = false;
};

} // namespace Rendering
} // namespace Orvane
