#pragma once

#include "Presentation/Visualizer.h"
#include "Simulation/Objects/Fish.h"
#include "engine/Rect.h"
#include "engine/Size.h"

#include <array>

#include <box2d/b2_math.h>

namespace engine
{
class Sprite;
} // namespace engine

namespace Orvane
{

namespace Rendering
{

// The aim dots: while the player pulls the fish far enough, 5 to 12 dots (more the further the
// pull) lie along the predicted flight path, about 1.4 world units apart and never more than
// half a second of flight apart, each turned along the path. The dots stay in the atlas batch,
// which its texture releases.
class TrajectoryVisualizer : public Visualizer<Fish>
{
public:
    static constexpr int DotCount = 12;

    // The window size; set by the game screen (the drawing does not depend on it).
    static engine::Size ScreenSize;

    TrajectoryVisualizer() = default;

    void InitVisualizer(TextureManager* textures, Fish* fish) override;
    void DestroyVisualizer(TextureManager* /*textures*/, Fish* /*fish*/) override {}
    void Visualize(Fish* fish, Camera* camera) override;

    // The point reached after t seconds of a throw from origin at angle (radians) and speed,
    // under gravity pulling down.
    static b2Vec2 GetPoint(const b2Vec2& origin, float angle, float speed, float gravity, float t);
    // The velocity at that moment.
    static b2Vec2 GetVel(const b2Vec2& origin, float angle, float speed, float gravity, float t);
    // The flight time from a point moving at speed to the next dot: 1.4 units of path, at most
    // half a second (also at rest).
    static float StepTime(float speed);
    // How many dots a pull shows (the pull percent of the fish).
    static int VisibleDots(float pullPercent);

    engine::Sprite* GetDot(int i) const { return dots[static_cast<std::size_t>(i)]; }

private:
    engine::Rect dotRect;
    int dotCount = DotCount;
    std::array<engine::Sprite*, DotCount> dots{};
};

} // namespace Rendering
} // namespace Orvane
