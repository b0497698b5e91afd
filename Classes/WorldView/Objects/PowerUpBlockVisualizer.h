#pragma once

#include "Presentation/Visualizer.h"
#include "Simulation/Objects/PowerUpBlock.h"

#include <box2d/b2_math.h>

namespace engine
{
class Sprite;
} // namespace engine

namespace Orvane
{

namespace Rendering
{

class Texture;

// The visualizer of the renderer over pick-ups: it draws nothing itself and hands each pick-up
// to the visualizer of its type (an animated icon, and for the tail pick-up its value as well).
// Pick-ups are drawn every frame, in view or not, animated by their age alone. The kinds below
// share its placing of an icon.
class PowerUpBlockVisualizer : public Visualizer<PowerUpBlock>
{
public:
    PowerUpBlockVisualizer() = default;

    void InitVisualizer(TextureManager* /*textures*/, PowerUpBlock* /*block*/) override {}
    void DestroyVisualizer(TextureManager* /*textures*/, PowerUpBlock* /*block*/) override {}
    void Visualize(PowerUpBlock* /*block*/, Camera* /*camera*/) override {}
    // By the pick-up's type: fire, pin cushion, dynamite, ice or tail; none for another type.
    Visualizer<PowerUpBlock>* CreateCustomVisualizer(PowerUpBlock* block) override;

protected:
    // The atlas the icons come from, or null (logged by the registry).
    static Texture* Atlas(TextureManager* textures);
    // Puts a sprite at the view point of a world position, turned by the pick-up's angle, at a
    // uniform scale.
    static void Place(engine::Sprite* sprite, const b2Vec2& position, float angle, float scale,
                      Camera* camera);
    // The position raised and lowered by half a unit, once every pi seconds.
    static b2Vec2 Bobbing(const PowerUpBlock* block);
    // Takes the sprite out of its batch and forgets it.
    static void Destroy(Texture* atlas, engine::Sprite*& sprite);
};

} // namespace Rendering
} // namespace Orvane
