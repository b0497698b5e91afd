/*
 * Draws a toy as one atlas sprite, chosen by type and remaining life, with an optional peg on top.
 * InitVisualizer looks up the images of all types and must run before Visualize, which reads the
 * toy's type afresh each time. The peg is made there too, if the toy is pinned at that moment.
 */
#include "WorldView/Objects/ToyVisualizer.h"

#include "Presentation/Camera.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "Simulation/Objects/Toy.h"
#include "WorldView/Objects/BlockVisualizer.h"
#include "WorldView/Objects/ObjectSprite.h"
#include "engine/Sprite.h"

namespace Orvane
{
namespace Rendering
{

std::string ToyVisualizer::ImageName(int type, int frame)
{
    static const char* const Names[] = {"Toys/ball",  "Toys/car",   "Toys/doll", "Toys/duck",
                                        "Toys/horse", "Toys/sheep", "Toys/teddy"};
    // The bound is the number of names, seven, while Types is ten: types 7 to 9 get an empty name,
    // so their rectangles are never looked up. Type 3 with frame 1 gives "Toys/duck_02".
    if (type < 0 || type >= static_cast<int>(sizeof(Names) / sizeof(Names[0])) || frame < 0 ||
        frame >= Frames)
    {
        return std::string();
    }
    return std::string(Names[type]) + "_0" + std::to_string(frame + 1);
}

void ToyVisualizer::InitVisualizer(TextureManager* textures, Toy* toy)
{
    atlas = textures->GetTexture("Atlas");
    for (int type = 0; type < Types; ++type)
    {
        for (int frame = 0; frame < Frames; ++frame)
        {
            const std::string name = ImageName(type, frame);
            if (!name.empty())
            {
                images[type][frame] = atlas->GetTextureRectangle(name.c_str());
            }
        }
    }
    // The ball is a mere starting image; Visualize sets the real rectangle.
    toySprite = atlas->CreateSprite(images[ToyBall][0]);
    if (toy->Peggified())
    {
        peg.Create(atlas);
    }
}

void ToyVisualizer::DestroyVisualizer(TextureManager* /*textures*/, Toy* /*toy*/)
{
    if (toySprite != nullptr)
    {
        atlas->DestroySprite(toySprite);
        toySprite = nullptr;
    }
    peg.Destroy();
}

void ToyVisualizer::Visualize(Toy* toy, Camera* camera)
{
    visible = toy->inView;
    toySprite->SetVisible(visible);
    peg.SetVisible(visible);
    if (!visible)
    {
        return;
    }
    const int type = toy->GetType();
    engine::Rect rect;
    if (type >= 0 && type < Types)
    {
        // The frame indexes the table directly, so it must stay below Frames.
        rect = images[type][BlockVisualizer::FrameForLife(toy->GetLife())];
    }
    if (!ObjectSprite::Place(toySprite, rect, toy->GetPosition(), toy->GetRotation(),
                             toy->GetSize(), camera))
    {
        // The toy's sprite was hidden by the failed Place, and the peg would otherwise stay on
        // screen alone.
        peg.SetVisible(false);
        return;
    }
    // Comes after the toy's own placing, because the peg copies that sprite's position.
    peg.Place(toySprite, camera->GetZoom());
}

} // namespace Rendering
} // namespace Orvane
