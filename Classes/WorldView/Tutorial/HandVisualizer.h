#pragma once

#include "Presentation/Visualizer.h"
#include "Simulation/Tutorial/Hand.h"
#include "engine/Point.h"
#include "engine/Rect.h"

namespace engine
{
class Sprite;
} // namespace engine

namespace Orvane
{
namespace Rendering
{

class Texture;

// The tutorial's pointing hand, drawn as two quads hanging from the hand's start point: the
// arm, the top strip of the picture stretched down over the distance the hand has travelled,
// and below it the rest of the picture at its own size. The second picture shows in the second
// half of the motion. Both sprites are made in InitVisualizer and destroyed in
// DestroyVisualizer.
class HandVisualizer : public Visualizer<Hand>
{
public:
    // Where the picture is cut, as a part of its height from the top.
    static constexpr float ArmPart = 0.27184466f;
    // Half the drawn width and the drawn length of the hand part, in world units.
    static constexpr float HalfWidth = 3.0f;
    static constexpr float HandLength = 3.0f * 2.0f * 0.72815531f;

    HandVisualizer() = default;

    void InitVisualizer(TextureManager* textures, Hand* hand) override;
    void DestroyVisualizer(TextureManager* textures, Hand* hand) override;
    void Visualize(Hand* hand, Camera* camera) override;

    // The part of rectangle r at origin (u, v) of size (su, sv), all in fractions of r.
    static engine::Rect getSubRect(const engine::Rect& r, engine::Point origin, engine::Point size);

    engine::Sprite* GetArm() const { return arm; }
    engine::Sprite* GetHandSprite() const { return handSprite; }

private:
    Texture* atlas = nullptr;
    engine::Sprite* arm = nullptr;
    engine::Sprite* handSprite = nullptr;
    engine::Rect first;
    engine::Rect second;
    engine::Rect firstTop;
    engine::Rect firstLower;
    engine::Rect secondTop;
    engine::Rect secondLower;
};

} // namespace Rendering
} // namespace Orvane
