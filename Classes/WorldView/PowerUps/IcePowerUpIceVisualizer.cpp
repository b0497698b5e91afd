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

std::map<const IFreezable*, std::vector<IcePowerUpIceVisualizer*>>&
IcePowerUpIceVisualizer::Holders()
{
    static std::map<const IFreezable*, std::vector<IcePowerUpIceVisualizer*>> holders;
    return holders;
}

void IcePowerUpIceVisualizer::InitVisualizer(TextureManager* textures, IFreezable* object)
{
    atlas = textures->GetTexture("Atlas");
    if (atlas != nullptr)
    {
        image = atlas->GetTextureRectangle("Powerups/Ice/frost");
        frost = atlas->CreateSprite(image, 0);
    }
    frozen = object;
    Holders()[frozen].push_back(this);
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
    const auto found = Holders().find(object);
    const bool drawing =
        found != Holders().end() && !found->second.empty() && found->second.front() == this;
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

void IcePowerUpIceVisualizer::Leave()
{
    if (frozen == nullptr)
    {
        return;
    }
    auto found = Holders().find(frozen);
    if (found != Holders().end())
    {
        std::vector<IcePowerUpIceVisualizer*>& holders = found->second;
        holders.erase(std::remove(holders.begin(), holders.end(), this), holders.end());
        if (holders.empty())
        {
            Holders().erase(found);
        }
    }
    frozen = nullptr;
}

} // namespace Rendering
} // namespace Orvane
