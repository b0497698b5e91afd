#pragma once

#include "Presentation/Visualizer.h"
#include "WorldView/Objects/PegSprite.h"
#include "engine/Rect.h"

#include <string>

namespace engine
{
class Sprite;
}

namespace Orvane
{

class Toy;

namespace Rendering
{

class Texture;

// Draws a toy from the atlas by its type and damage, with a peg when it is pinned; shown only
// while the toy is in view. A type without images draws nothing. The sprites live in the
// atlas batch from InitVisualizer to DestroyVisualizer.
class ToyVisualizer : public Visualizer<Toy>
{
public:
    static constexpr int Types = 10;
    static constexpr int Frames = 3;

    // The atlas image of a toy type and damage frame (0 for full life); empty when none.
    static std::string ImageName(int type, int frame);

    void InitVisualizer(TextureManager* textures, Toy* toy) override;
    void DestroyVisualizer(TextureManager* textures, Toy* toy) override;
    void Visualize(Toy* toy, Camera* camera) override;

    bool IsVisible() const { return visible; }

private:
    Texture* atlas = nullptr;
    engine::Sprite* toySprite = nullptr;
    engine::Rect images[Types][Frames] = {};
    PegSprite peg;
    bool visible = false;
};

} // namespace Rendering
} // namespace Orvane
