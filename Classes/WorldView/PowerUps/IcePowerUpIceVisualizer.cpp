/*
 * Lays a frost sprite over one frozen object and fits it to the object's area, angle and freeze
 * progress. InitVisualizer joins the object's drawing turns, Visualize shows the sprite only when
 * the turn is this visualizer's, and Leave gives the place up from DestroyVisualizer or the
 * destructor.
 */
#include "WorldView/PowerUps/IcePowerUpIceVisualizer.h"

#include "Presentation/Camera.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "engine/Sprite.h"

#include <algorithm>

namespace Orvane
{
namespace Rendering
{

IcePowerUpIceVisualizer::~IcePowerUpIceVisualizer()
{
    Leave();
}

// One static object, built on first use, serves all frost visualizers; that is how those of
// different ice power-ups find each other on the same object.
DrawingTurns<IFreezable, IcePowerUpIceVisualizer>& IcePowerUpIceVisualizer::Turns()
{
    static DrawingTurns<IFreezable, IcePowerUpIceVisualizer> turns;
    return turns;
}

void IcePowerUpIceVisualizer::InitVisualizer(TextureManager* textures, IFreezable* object)
{
    atlas = textures->GetTexture("Atlas");
    if (atlas != nullptr)
    {
        image = atlas->GetTextureRectangle("Powerups/Ice/frost");
        frost = atlas->CreateSprite(image, 0);
    }
    // The pointer is kept so that Leave can name the object without being handed it again.
    frozen = object;
    Turns().Join(frozen, this);
}

void IcePowerUpIceVisualizer::DestroyVisualizer(TextureManager* /*textures*/,
                                                IFreezable* /*object*/)
{
    if (atlas != nullptr && frost != nullptr)
    {
        atlas->DestroySprite(frost);
    }
    frost = nullptr;
    Leave();
}

// Progress 1 gives 127 and 2 gives 255. The clamp keeps the result within the uint8_t that
// Visualize casts it to.
int IcePowerUpIceVisualizer::Opacity(float freezeProgress)
{
    return static_cast<int>(std::min(std::max(freezeProgress * 0.5f, 0.0f), 1.0f) * 255.0f);
}

void IcePowerUpIceVisualizer::Visualize(IFreezable* object, Camera* camera)
{
    if (frost == nullptr)
    {
        return;
    }
    const bool drawing = Turns().IsDrawing(object, this);
    frost->SetVisible(drawing);
    if (!drawing)
    {
        return;
    }
    const b2Vec2 position = object->GeometricalPosition();
    const b2Vec2 area = object->GeometricalArea();
    const float zoom = camera->GetZoom();
    frost->SetPosition(camera->TransformPoint(engine::Point(position.x, position.y)));
    frost->SetScaleX(area.x / image.size.width * zoom);
    frost->SetScaleY(area.y / image.size.height * zoom);
    frost->SetRotation(static_cast<float>(-static_cast<double>(object->GeometricalRotation()) *
                                          57.29577951308232));
    frost->SetOpacity(static_cast<uint8_t>(Opacity(object->GetFreezeProgress())));
}

// Clearing frozen makes the destructor's call harmless after DestroyVisualizer.
void IcePowerUpIceVisualizer::Leave()
{
    if (frozen == nullptr)
    {
        return;
    }
    Turns().Leave(frozen, this);
    frozen = nullptr;
}

} // namespace Rendering
} // namespace Orvane
