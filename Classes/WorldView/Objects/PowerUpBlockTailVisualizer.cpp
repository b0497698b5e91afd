/*
 * Draws the tail pick-up as an atlas icon and a text label that bob together. The two are
 * independent: a missing atlas leaves out the icon but not the label. The label can be deleted
 * from elsewhere, so each later use first checks its liveness token.
 */
#include "WorldView/Objects/PowerUpBlockTailVisualizer.h"

#include "Presentation/Camera.h"
#include "Presentation/Gui/Label.h"
#include "Presentation/Texture.h"
#include "WorldView/Interface/PointVisualizer.h"
#include "engine/Sprite.h"

namespace Orvane
{
namespace Rendering
{

engine::Size PowerUpBlockTailVisualizer::ScreenSize;

// Covers a visualizer deleted without DestroyVisualizer; after it, the label pointer is already
// null and this does nothing.
PowerUpBlockTailVisualizer::~PowerUpBlockTailVisualizer()
{
    DeleteLabel();
}

void PowerUpBlockTailVisualizer::InitVisualizer(TextureManager* textures, PowerUpBlock* block)
{
    atlas = Atlas(textures);
    if (atlas != nullptr)
    {
        image = atlas->GetTextureRectangle("Powerups/Tail/icon");
        icon = atlas->CreateSprite(image, 0);
    }
    label = new Gui::Label(engine::Point(0.0f, 0.0f), engine::Size(0.0f, 0.0f));
    labelAlive = label->Liveness();
    label->SetZOrder(1);
    label->SetDesign("UI/Font");
    label->SetFont(PointVisualizer::TextFont);
    label->SetText(block->GetValue());
    label->SetParent(PointVisualizer::TextParent);
    label->SetColor(254, 0, 0, 255);
    label->SetHAlign(Gui::Label::HorizontalAlignment::Center);
    label->SetVAlign(Gui::Label::VerticalAlignment::Center);
}

void PowerUpBlockTailVisualizer::DestroyVisualizer(TextureManager* /*textures*/,
                                                   PowerUpBlock* /*block*/)
{
    Destroy(atlas, icon);
    DeleteLabel();
}

void PowerUpBlockTailVisualizer::Visualize(PowerUpBlock* block, Camera* camera)
{
    const b2Vec2 position = Bobbing(block);
    const float zoom = camera->GetZoom();
    if (icon != nullptr)
    {
        Place(icon, position, block->GetRotation(),
              block->GetSize().x / image.size.width * zoom * 2.0f, camera);
    }
    if (label == nullptr || labelAlive.expired())
    {
        return;
    }
    // Starts from the bobbed position, so the number keeps its distance from the icon.
    label->SetPosition(camera->TransformPoint(engine::Point(position.x - 1.0f, position.y + 1.0f)));
    // Without a window size there is no size to give.
    const float designScale = ScreenSize.width / 1024.0f;
    if (designScale > 0.0f)
    {
        // Dividing by the design scale takes the window's share out of the size: at zoom 40 in a
        // window 2048 wide the scale is 2 and the font size 40.
        label->SetFontSize(zoom * 2.0f / designScale);
    }
}

void PowerUpBlockTailVisualizer::DeleteLabel()
{
    // An expired token means the label is gone already, and deleting it again would free it twice.
    if (label != nullptr && !labelAlive.expired())
    {
        delete label;
    }
    label = nullptr;
    labelAlive.reset();
}

} // namespace Rendering
} // namespace Orvane
