#pragma once

// A running engine scene with a GUI, wired as the game's scenes wire theirs: a render root with
// an "Atlas" texture, a GUI root shown through a GUI renderer, and a touch layer that forwards
// began, ended and cancelled touches to the root and runs its update and refresh every frame.
// Touches are injected through the director in GUI coordinates (origin bottom-left).
//
// The atlas (64 x 64) holds "Red" (0, 0, 32, 32), "Blue" (32, 0, 32, 32) and the glyph sheet
// "Font" (0, 32, 64, 32) of the test font data/gui/Font.xml, whose glyphs are opaque white.

#include "Presentation/GraphicsDevice.h"
#include "Presentation/Gui/GuiRenderer.h"
#include "Presentation/Gui/GuiSystem.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"

#include "support/TestAssets.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/PixelImage.h"
#include "engine/RenderList.h"
#include "engine/Scene.h"
#include "engine/SpriteBatchNode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class GuiTestScene
{
public:
    static constexpr float Width = 1024.0f;
    static constexpr float Height = 768.0f;

    GuiTestScene()
    {
        WriteAtlas();
        std::filesystem::copy_file(std::string(ORVANE_TEST_DATA_DIR) + "/gui/Font.xml",
                                   assets / "Font.xml");
        engine::Director& director = engine::Director::Shared();
        director.SetFrameSize(engine::Size(Width, Height));
        scene = engine::Scene::Create();
        director.RunWithScene(scene);
        device = new Orvane::Rendering::GraphicsDevice();
        scene->AddChild(device);
        atlas = new Orvane::Rendering::Texture(device, "Atlas.png", "Coords.xml", 0, false, true);
        textures->AddTexture("Atlas", atlas);
        root = std::make_unique<Orvane::Gui::GuiSystem>();
        renderer = std::make_unique<Orvane::Rendering::GuiRenderer>(textures.get());
        renderer->AddRenderable(root.get());
        auto* layer = new ForwardingLayer(root.get());
        scene->AddChild(layer);
        layer->Release();
    }

    ~GuiTestScene()
    {
        renderer.reset();
        root.reset();
        textures.reset();
        device->Release();
        scene->Release();
        engine::Director::Shared().Reset();
    }

    GuiTestScene(const GuiTestScene&) = delete;
    GuiTestScene& operator=(const GuiTestScene&) = delete;

    // One frame of the director: queued input, the GUI's update and refresh, drawing.
    void Frame(float dt = 1.0f / 60.0f) { engine::Director::Shared().MainLoop(dt); }

    void Press(int id, engine::Point p)
    {
        engine::Director::Shared().InjectTouchBegan(id, ToView(p));
        Frame(0.0f);
    }
    void Move(int id, engine::Point p)
    {
        engine::Director::Shared().InjectTouchMoved(id, ToView(p));
    }
    void Release(int id, engine::Point p)
    {
        engine::Director::Shared().InjectTouchEnded(id, ToView(p));
        Frame(0.0f);
    }
    void Cancel(int id, engine::Point p)
    {
        engine::Director::Shared().InjectTouchCancelled(id, ToView(p));
        Frame(0.0f);
    }
    void Tap(engine::Point p, int id = 0)
    {
        Press(id, p);
        Release(id, p);
    }

    // The atlas's normal and overlay batches.
    engine::SpriteBatchNode* Batch(bool overlay) const
    {
        for (engine::Node* child : device->Children())
        {
            if (child->ZOrder() == (overlay ? Orvane::Rendering::Texture::OverlayZ : 0))
            {
                return static_cast<engine::SpriteBatchNode*>(child);
            }
        }
        return nullptr;
    }

    // The quads one batch drew in the last frame, in drawing order.
    std::vector<engine::Quad> DrawnQuads(const engine::Node* batch) const
    {
        std::vector<engine::Quad> quads;
        for (const engine::RenderGroup* group :
             engine::Director::Shared().LastRenderList().GroupsFrom(batch))
        {
            quads.insert(quads.end(), group->quads.begin(), group->quads.end());
        }
        return quads;
    }

    TestAssets assets;
    engine::Scene* scene = nullptr;
    Orvane::Rendering::GraphicsDevice* device = nullptr;
    std::unique_ptr<Orvane::Rendering::TextureManager> textures =
        std::make_unique<Orvane::Rendering::TextureManager>();
    Orvane::Rendering::Texture* atlas = nullptr;
    std::unique_ptr<Orvane::Gui::GuiSystem> root;
    std::unique_ptr<Orvane::Rendering::GuiRenderer> renderer;

private:
    class ForwardingLayer : public engine::Layer
    {
    public:
        explicit ForwardingLayer(Orvane::Gui::GuiSystem* root) : root(root)
        {
            SetTouchEnabled(true);
            ScheduleUpdate(
                [this](float dt)
                {
                    this->root->Update(dt);
                    this->root->InvokeRefresh();
                });
        }
        void TouchesBegan(const engine::TouchSet& touches) override { root->InputBegan(touches); }
        void TouchesEnded(const engine::TouchSet& touches) override { root->InputEnded(touches); }
        void TouchesCancelled(const engine::TouchSet& touches) override
        {
            root->InputCancelled(touches);
        }

    private:
        Orvane::Gui::GuiSystem* root = nullptr;
    };

    static engine::Point ToView(engine::Point p) { return engine::Point(p.x, Height - p.y); }

    void WriteAtlas() const
    {
        engine::PixelImage image;
        image.width = 64;
        image.height = 64;
        image.rgba.assign(64 * 64 * 4, 0);
        auto fill = [&image](int x0, int y0, int w, int h, uint32_t rgba)
        {
            for (int y = y0; y < y0 + h; ++y)
            {
                for (int x = x0; x < x0 + w; ++x)
                {
                    uint8_t* pixel = &image.rgba[(static_cast<std::size_t>(y) * 64 + x) * 4];
                    pixel[0] = static_cast<uint8_t>(rgba >> 24);
                    pixel[1] = static_cast<uint8_t>(rgba >> 16);
                    pixel[2] = static_cast<uint8_t>(rgba >> 8);
                    pixel[3] = static_cast<uint8_t>(rgba);
                }
            }
        };
        fill(0, 0, 32, 32, 0xFF0000FFu);
        fill(32, 0, 32, 32, 0x0000FFFFu);
        fill(0, 32, 20, 20, 0xFFFFFFFFu);  // "a"
        fill(20, 32, 20, 30, 0xFFFFFFFFu); // "b"
        fill(40, 32, 10, 10, 0xFFFFFFFFu); // byte 233
        EXPECT_TRUE(image.SavePng(assets / "Atlas.png"));
        assets.Write("Coords.xml", R"(<TextureAtlas>
  <Image name="Red" position="0,0" size="32,32"/>
  <Image name="Blue" position="32,0" size="32,32"/>
  <Image name="Font" position="0,32" size="64,32"/>
</TextureAtlas>)");
    }
};
