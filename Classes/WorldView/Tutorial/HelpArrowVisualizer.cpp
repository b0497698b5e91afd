/*
 * InitVisualizer turns the arrow's type and text into a sprite and an optional label, and
 * Visualize then places both through the camera. ScreenSize, TextParent and the manager's TextFont
 * are read only while the label is made, so they must be set before that.
 */
#include "WorldView/Tutorial/HelpArrowVisualizer.h"

#include "Presentation/Camera.h"
#include "Presentation/Gui/Label.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "WorldView/Tutorial/HelpArrowManagerVisualizer.h"
#include "engine/Sprite.h"

#include <cmath>

namespace Orvane
{
namespace Rendering
{

engine::Size HelpArrowVisualizer::ScreenSize;
Gui::Control* HelpArrowVisualizer::TextParent = nullptr;

HelpArrowVisualizer::~HelpArrowVisualizer()
{
    DeleteLabel();
}

void HelpArrowVisualizer::InitVisualizer(TextureManager* textures, HelpArrow* arrow)
{
    atlas = textures->GetTexture("Atlas");
    const std::string type = arrow->GetType();
    ring = type == "click";
    engine::Point anchor(0.5f, 0.5f);
    if (atlas != nullptr)
    {
        if (type.empty())
        {
            image = atlas->GetTextureRectangle("Help/arrow");
            // The middle of the right edge, where the tip is, sits on the arrow's point; the ring
            // keeps the centre.
            anchor = engine::Point(1.0f, 0.5f);
        }
        else if (ring)
        {
            image = atlas->GetTextureRectangle("Help/ring");
        }
        sprite = atlas->CreateSprite(image, 100);
        sprite->SetAnchorPoint(anchor);
    }
    if (!arrow->GetText().empty())
    {
        label = new Gui::Label(engine::Point(0.0f, 0.0f), engine::Size(0.0f, 0.0f));
        labelAlive = label->Liveness();
        label->SetZOrder(2000);
        label->SetDesign("UI/Font");
        label->SetParent(TextParent);
        label->SetFont(HelpArrowManagerVisualizer::TextFont);
        // Text sizes are meant for a window 1024 wide: size 20 becomes 40 at 2048.
        label->SetFontSize(arrow->GetTextSize() * (ScreenSize.width / 1024.0f));
        label->SetText(arrow->GetText());
        label->SetColor(254, 210, 77, 255);
    }
}

void HelpArrowVisualizer::DestroyVisualizer(TextureManager* /*textures*/, HelpArrow* /*arrow*/)
{
    if (atlas != nullptr && sprite != nullptr)
    {
        atlas->DestroySprite(sprite);
    }
    sprite = nullptr;
    DeleteLabel();
}

void HelpArrowVisualizer::Visualize(HelpArrow* arrow, Camera* camera)
{
    const b2Vec2 position = arrow->GetPosition();
    const float phase = arrow->GetPeriod();
    if (sprite != nullptr)
    {
        float scale = camera->GetZoom() * 0.025f;
        sprite->SetPosition(camera->TransformPoint(engine::Point(position.x, position.y)));
        sprite->SetRotation(-arrow->GetRotation() * 57.2958f);
        if (ring)
        {
            // A phase from 0 to 1 keeps the opacity within a byte. At 0 the ring has opacity 255
            // and factor 0.8, at 0.5 it has 127 and 2.05, at 1 it has 0 and 3.3.
            sprite->SetOpacity(static_cast<uint8_t>((1.0f - phase) * 255.0f));
            scale *= 0.8f + 2.5f * phase;
        }
        sprite->SetScale(scale);
    }
    if (label != nullptr && !labelAlive.expired())
    {
        label->SetPosition(camera->TransformPoint(engine::Point(position.x, position.y + 1.5f)));
        // Shown for phases 0 to 0.25 and 0.5 to 0.75, hidden between.
        label->SetVisible(std::fmod(phase, 0.5f) < 0.25f);
    }
}

void HelpArrowVisualizer::DeleteLabel()
{
    // An expired token means the label is already deleted, so the pointer is only dropped.
    // Clearing both below lets DestroyVisualizer and the destructor each call this.
    if (label != nullptr && !labelAlive.expired())
    {
        delete label;
    }
    label = nullptr;
    labelAlive.reset();
}

} // namespace Rendering
} // namespace Orvane
