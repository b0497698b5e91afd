#pragma once

// A running engine scene (see GuiScene) set up as the game screen sets up its world drawing: a
// render root with an "Atlas" texture at z 1 whose every rectangle is one solid colour, the world
// particle manager at z 10 directed by a camera, a GUI root with an in-game text layer shown by a
// GUI renderer, the "Font.xml" font (glyphs for the digits), the particle descriptions the
// visualizers use, and the screen statics of the visualizers. The camera shows world units at
// the given zoom from the given bottom-left position.

#include "Presentation/Camera.h"
#include "Presentation/Gui/Control.h"
#include "Presentation/Gui/GuiFont.h"
#include "Presentation/ParticleManager.h"
#include "WorldView/Interface/InterfaceVisualizer.h"
#include "WorldView/Interface/PointVisualizer.h"
#include "WorldView/Interface/TrajectoryVisualizer.h"
#include "WorldView/Objects/PowerUpBlockTailVisualizer.h"
#include "WorldView/Tutorial/HelpArrowVisualizer.h"

#include "engine/Sprite.h"
#include "support/TestAssets.h"
#include "support/gui/AtlasPicture.h"
#include "support/gui/GuiScene.h"

#include <box2d/b2_math.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class OverlayTestScene : public GuiScene
{
public:
    struct Image
    {
        std::string name;
        int width = 0;
        int height = 0;
    };

    OverlayTestScene(float width = 1024.0f, float height = 768.0f, float zoom = 30.0f,
                     b2Vec2 cameraPosition = b2Vec2(0.0f, 0.0f))
        : GuiScene(engine::Size(width, height)), width(width), height(height),
          camera(engine::Point(width, height))
    {
        WriteAtlas();
        WriteFont();
        WriteParticles();
        atlas = AddAtlas(1);
        device->AddChild(Orvane::Rendering::ParticleManager::Instance(), 10);

        camera.SetZoomLimits(1.0f, 1000.0f);
        camera.SetZoom(zoom);
        camera.SetPosition(engine::Point(cameraPosition.x, cameraPosition.y));
        camera.ResetSmoothness();

        auto gui = std::make_unique<Orvane::Gui::GuiSystem>();
        textLayer = new Orvane::Gui::Control(gui.get());
        Show(std::move(gui));
        font.loadFromXML("Font.xml");

        const engine::Size screen(width, height);
        Orvane::Rendering::InterfaceVisualizer::ScreenSize = screen;
        Orvane::Rendering::PointVisualizer::ScreenSize = screen;
        Orvane::Rendering::PointVisualizer::TextParent = textLayer;
        Orvane::Rendering::PointVisualizer::TextFont = &font;
        Orvane::Rendering::TrajectoryVisualizer::ScreenSize = screen;
        Orvane::Rendering::PowerUpBlockTailVisualizer::ScreenSize = screen;
        Orvane::Rendering::HelpArrowVisualizer::ScreenSize = screen;
        Orvane::Rendering::HelpArrowVisualizer::TextParent = textLayer;
    }

    ~OverlayTestScene()
    {
        Orvane::Rendering::PointVisualizer::TextParent = nullptr;
        Orvane::Rendering::PointVisualizer::TextFont = nullptr;
        Orvane::Rendering::HelpArrowVisualizer::TextParent = nullptr;
        renderer.reset();
        root.reset();
        Orvane::Rendering::ParticleManager* world = Orvane::Rendering::ParticleManager::Instance();
        world->Render(nullptr);
        device->RemoveChild(world, true);
        Close();
    }

    // One frame of the director: the GUI's update and refresh, the world particles through the
    // camera, then the drawing into the render list.
    void Draw()
    {
        root->Update(0.0f);
        root->InvokeRefresh();
        Orvane::Rendering::ParticleManager::Instance()->Render(&camera);
        engine::Director::Shared().MainLoop(0.0f);
    }

    // The view point of a world point.
    engine::Point T(const b2Vec2& p) const
    {
        return camera.TransformPoint(engine::Point(p.x, p.y));
    }
    float Zoom() const { return camera.GetZoom(); }

    engine::Rect Rect(const std::string& name) const
    {
        return atlas->GetTextureRectangle(name.c_str());
    }
    // The solid colour of a rectangle, 0xRRGGBBAA.
    uint32_t ColorOf(const std::string& name) const { return colors.at(name); }

    // The atlas's normal batch.
    engine::SpriteBatchNode* Batch() const { return BatchAt(1); }
    // The sprites of the normal batch, in drawing order, leaving out the glyphs of labels.
    std::vector<engine::Sprite*> Sprites() const
    {
        const engine::Rect glyphs = Rect("UI/Font");
        std::vector<engine::Sprite*> sprites;
        for (engine::Node* child : Batch()->Children())
        {
            auto* sprite = static_cast<engine::Sprite*>(child);
            const engine::Rect& r = sprite->TextureRect();
            const bool glyph = r.MinX() >= glyphs.MinX() && r.MaxX() <= glyphs.MaxX() &&
                               r.MinY() >= glyphs.MinY() && r.MaxY() <= glyphs.MaxY();
            if (!glyph)
            {
                sprites.push_back(sprite);
            }
        }
        return sprites;
    }
    // The sprites showing the named rectangle, visible or not.
    std::vector<engine::Sprite*> SpritesOf(const std::string& name) const
    {
        const engine::Rect rect = Rect(name);
        std::vector<engine::Sprite*> found;
        for (engine::Sprite* sprite : Sprites())
        {
            if (sprite->TextureRect() == rect)
            {
                found.push_back(sprite);
            }
        }
        return found;
    }
    // The one visible sprite showing the named rectangle, or null (a failure) when there is
    // none or more than one.
    engine::Sprite* Showing(const std::string& name) const
    {
        std::vector<engine::Sprite*> visible;
        for (engine::Sprite* sprite : SpritesOf(name))
        {
            if (sprite->IsVisible())
            {
                visible.push_back(sprite);
            }
        }
        EXPECT_EQ(visible.size(), 1u) << name;
        return visible.size() == 1 ? visible[0] : nullptr;
    }
    // The quads the normal batch drew in the last frame, in drawing order.
    std::vector<engine::Quad> DrawnQuads() const { return QuadsFrom(Batch()); }
    // The atlas image's side in pixels.
    static constexpr float AtlasSide = 512.0f;

    int VisibleCount() const
    {
        int count = 0;
        for (engine::Sprite* sprite : Sprites())
        {
            count += sprite->IsVisible() ? 1 : 0;
        }
        return count;
    }

    const float width;
    const float height;
    TestAssets assets;
    Orvane::Rendering::Texture* atlas = nullptr;
    Orvane::Rendering::Camera camera;
    Orvane::Gui::Control* textLayer = nullptr;
    Orvane::Gui::GuiFont font;

private:
    static std::vector<Image> Images()
    {
        std::vector<Image> images = {
            {"UI/tail", 60, 50},
            {"UI/trajectory_square", 16, 16},
            {"UI/Font", 80, 16},
        };
        for (int i = 1; i <= 8; ++i)
        {
            images.push_back({"Powerups/Fire/fish_fire_0" + std::to_string(i), 32, 49});
        }
        for (int i = 1; i <= 5; ++i)
        {
            images.push_back({"Powerups/Fire/eyes_pull" + std::to_string(i), 26, 30});
        }
        for (const char* name : {"Powerups/Fire/eyes_idle", "Powerups/Fire/eyes_blink",
                                 "Powerups/Fire/eyes_hit1", "Powerups/Fire/eyes_hit2"})
        {
            images.push_back({name, 26, 30});
        }
        for (int i = 1; i <= 4; ++i)
        {
            images.push_back({"Powerups/Fire/fire_element" + std::to_string(i), 22, 33});
            images.push_back({"Powerups/Fire/icon" + std::to_string(i), 24, 24});
        }
        images.push_back({"Powerups/Ice/icecube_behind", 40, 40});
        images.push_back({"Powerups/Ice/icecube_front", 40, 38});
        images.push_back({"Powerups/Ice/frost", 32, 32});
        images.push_back({"Powerups/Ice/icon", 24, 26});
        images.push_back({"Powerups/PinCushion/spikes_back", 48, 48});
        images.push_back({"Powerups/PinCushion/spikes_front1", 20, 40});
        images.push_back({"Powerups/PinCushion/spikes_front2", 20, 42});
        images.push_back({"Powerups/PinCushion/icon", 24, 28});
        for (int i = 1; i <= 3; ++i)
        {
            images.push_back({"Powerups/Dynamite/mouth" + std::to_string(i), 16, 12});
            images.push_back({"Powerups/Dynamite/flame" + std::to_string(i), 8, 12});
        }
        images.push_back({"Powerups/Dynamite/black_head", 20, 24});
        images.push_back({"Powerups/Dynamite/black_body", 32, 24});
        images.push_back({"Powerups/Dynamite/flash", 32, 32});
        images.push_back({"Powerups/Dynamite/icon", 12, 28});
        images.push_back({"Powerups/Tail/icon", 24, 30});
        images.push_back({"Hand/hand_01", 40, 40});
        images.push_back({"Hand/hand_02", 40, 40});
        images.push_back({"Help/arrow", 32, 24});
        images.push_back({"Help/ring", 32, 32});
        return images;
    }

    // Rows of rectangles on a square image, each a solid colour of its own; the glyph sheet is
    // white.
    void WriteAtlas()
    {
        constexpr int Side = static_cast<int>(AtlasSide);
        AtlasPicture picture(Side, 0x00000000u);
        int x = 0;
        int y = 0;
        int rowHeight = 0;
        int index = 0;
        for (const Image& entry : Images())
        {
            if (x + entry.width > Side)
            {
                x = 0;
                y += rowHeight;
                rowHeight = 0;
            }
            ++index;
            EXPECT_LE(y + entry.height, Side) << "the test atlas is too small";
            if (y + entry.height > Side)
            {
                break;
            }
            const uint32_t rgba = entry.name == "UI/Font"
                                      ? 0xFFFFFFFFu
                                      : (static_cast<uint32_t>((index * 97) % 256) << 24) |
                                            (static_cast<uint32_t>((index * 53 + 80) % 256) << 16) |
                                            (static_cast<uint32_t>((index * 31 + 160) % 256) << 8) |
                                            0xFFu;
            colors[entry.name] = rgba;
            picture.Fill(x, y, entry.width, entry.height, rgba);
            picture.Name(entry.name, x, y, entry.width, entry.height);
            x += entry.width;
            rowHeight = std::max(rowHeight, entry.height);
        }
        EXPECT_TRUE(picture.Write(assets));
    }

    // Digits 8 x 16 pixels side by side on the glyph sheet.
    void WriteFont() const
    {
        std::string text = "<?xml version=\"1.0\"?>\n<font>\n  <common lineHeight=\"16\" "
                           "base=\"14\" scaleW=\"80\" scaleH=\"16\" pages=\"1\"/>\n  <chars>\n";
        for (int digit = 0; digit < 10; ++digit)
        {
            text += "    <char id=\"" + std::to_string('0' + digit) + "\" x=\"" +
                    std::to_string(digit * 8) +
                    "\" y=\"0\" width=\"8\" height=\"16\" xoffset=\"0\" yoffset=\"0\" "
                    "xadvance=\"8\"/>\n";
        }
        text += "  </chars>\n</font>\n";
        assets.WriteText("Font.xml", text);
    }

    // Steady effects: a few particles every second that live longer than any test.
    void WriteParticles() const
    {
        for (const char* name : {"smoke_01.plist", "fire_02.plist"})
        {
            assets.WriteText(
                name, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                      "<key>duration</key><real>-1</real><key>emissionRate</key><real>4</real>"
                      "<key>maxParticles</key><integer>20</integer><key>life</key><real>100</real>"
                      "<key>startSize</key><real>4</real><key>endSize</key><real>4</real>"
                      "</dict></plist>");
        }
    }

    std::map<std::string, uint32_t> colors;
};
