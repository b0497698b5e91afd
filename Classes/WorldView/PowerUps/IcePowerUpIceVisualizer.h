#pragma once

#include "Presentation/Visualizer.h"
#include "Simulation/World/IFreezable.h"
#include "WorldView/PowerUps/DrawingTurns.h"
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

// The frost on one object an ice power-up froze: a layer over the object's area that turns
// opaque over two seconds of freezing. An object frozen by two ices at once shows one frost:
// the visualizer made first for it draws, the others keep theirs hidden until it goes. The
// object is never touched after Visualize.
class IcePowerUpIceVisualizer : public Visualizer<IFreezable>
{
public:
    IcePowerUpIceVisualizer() = default;
    ~IcePowerUpIceVisualizer() override;

    void InitVisualizer(TextureManager* textures, IFreezable* object) override;
    void DestroyVisualizer(TextureManager* textures, IFreezable* object) override;
    void Visualize(IFreezable* object, Camera* camera) override;

    // The frost's opacity at a freeze progress, 0 to 255.
    static int Opacity(float freezeProgress);

    engine::Sprite* GetFrost() const { return frost; }

private:
    void Leave();

    // Which frost visualizer of a frozen object draws it.
    static DrawingTurns<IFreezable, IcePowerUpIceVisualizer>& Turns();

    Texture* atlas = nullptr;
    engine::Sprite* frost = nullptr;
    engine::Rect image;
    const IFreezable* frozen = nullptr;
};

} // namespace Rendering
} // namespace Orvane
