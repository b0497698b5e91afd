#pragma once

// The world as the game screen shows it, for the visualizer tests: a running engine scene with
// a render root, the generated room images and game atlas registered under the game's keys and
// depths for one chapter, a camera over a 1024 x 768 window, and a real simulation that a level
// file (from tests/worldview/data, or the game's assets) can be loaded into. Helpers read the
// engine's render list: the quads drawn from one texture, and the atlas image a quad shows.
//
// Renderers made by a test must go before the fixture does (declare them in the test body or
// reset them at its end): they destroy their sprites through the textures registered here.

#include "Presentation/AtlasDescription.h"
#include "Presentation/Camera.h"
#include "Presentation/GraphicsDevice.h"
#include "Presentation/ParticleManager.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "Simulation/Objects/Block.h"
#include "Simulation/Objects/FishBowl.h"
#include "Simulation/Objects/Item.h"
#include "Simulation/Objects/Level.h"
#include "Simulation/Objects/PowerUpBlock.h"
#include "Simulation/Objects/Toy.h"
#include "Simulation/World/Simulation.h"
#include "WorldView/Objects/BlockVisualizer.h"
#include "WorldView/Room/BackgroundVisualizer.h"
#include "WorldView/Room/WorldTextures.h"
#include "engine/Director.h"
#include "engine/RenderList.h"
#include "engine/Scene.h"
#include "engine/SpriteBatchNode.h"
#include "engine/Texture2D.h"
#include "engine/backend/GlBackend.h"
#include "engine/backend/NullBackend.h"
#include "engine/backend/Window.h"
#include "engine/base/Files.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

class WorldViewFixture : public ::testing::Test
{
public:
    static constexpr float Width = 1024.0f;
    static constexpr float Height = 768.0f;
    static constexpr int PlayRoom = 0;
    static constexpr int LivingRoom = 1;
    static constexpr int Kitchen = 2;

protected:
    explicit WorldViewFixture(int chapter = LivingRoom) : chapter(chapter)
    {
        std::vector<std::string> roots = engine::Files::AssetRoots();
        roots.insert(roots.begin(), ORVANE_TEST_DATA_DIR);
        roots.insert(roots.begin(), levelFolder / "");
        engine::Files::SetAssetRoots(roots);

        engine::Director& director = engine::Director::Shared();
        director.SetFrameSize(engine::Size(Width, Height));
        scene = engine::Scene::Create();
        director.RunWithScene(scene);
        device = new Orvane::Rendering::GraphicsDevice();
        scene->AddChild(device);
        RegisterTextures();
        particles = Orvane::Rendering::ParticleManager::Instance();
        scene->AddChild(particles, 2);

        Orvane::Rendering::BackgroundVisualizer::ScreenSize = engine::Size(Width, Height);
        Orvane::Rendering::BackgroundVisualizer::CurrentChapter = chapter;
        Orvane::Rendering::BlockVisualizer::CurrentChapter = chapter;
        LookAt(engine::Point(0.0f, 0.0f), 15.0f);
    }

    ~WorldViewFixture() override
    {
        UnloadLevel();
        for (const std::unique_ptr<Orvane::Logic::SimulationObject>& object : owned)
        {
            simulation.RemoveObject(object.get());
        }
        owned.clear();
        for (engine::ParticleSystemQuad* system :
             std::vector<engine::ParticleSystemQuad*>(particles->Systems()))
        {
            particles->RemoveParticleSystem(system);
        }
        particles->Render(nullptr);
        scene->RemoveChild(particles, true);
        textures.reset();
        device->Release();
        scene->Release();
        engine::Director::Shared().Reset();
        Orvane::Rendering::BackgroundVisualizer::ScreenSize = engine::Size();
        Orvane::Rendering::BackgroundVisualizer::CurrentChapter = 1;
        Orvane::Rendering::BlockVisualizer::CurrentChapter = 1;
        engine::Files::SetAssetRoots({});
    }

    // From here on frames are drawn through the GL backend into an offscreen window of the
    // fixture's size, on the clear colour; false with `error` when no window can be made.
    bool OpenWindow(engine::Color4 clear, std::string& error)
    {
        window = engine::Window::Create("world view test", static_cast<int>(Width),
                                        static_cast<int>(Height), error);
        if (window == nullptr)
        {
            return false;
        }
        engine::Director& director = engine::Director::Shared();
        director.SetFrameSize(window->DrawableSize());
        director.SetBackend(std::make_unique<engine::GlBackend>(*window));
        director.SetClearColor(clear);
        backend = static_cast<engine::GlBackend*>(&director.Backend());
        return true;
    }

    // Back to the null backend; the textures' GL names go with the window.
    void CloseWindow()
    {
        engine::Director::Shared().SetBackend(std::make_unique<engine::NullBackend>());
        for (engine::Texture2D* texture : engine::Texture2D::LiveTextures())
        {
            texture->ContextLost();
        }
        window.reset();
        backend = nullptr;
    }

    // The camera shows the world from bottomLeft at zoom view units per world unit, at once.
    void LookAt(engine::Point bottomLeft, float zoom)
    {
        camera.SetZoomLimits(0.001f, 1000.0f);
        camera.SetZoom(zoom);
        camera.SetPosition(bottomLeft);
        camera.ResetSmoothness();
    }

    // Reads the level and registers every object of it with the simulation, as a game screen
    // does; the items and pick-ups are the game's own.
    Orvane::Level& LoadLevel(const std::string& name)
    {
        UnloadLevel();
        Orvane::Item::InstallMaker();
        Orvane::PowerUpBlock::InstallMaker();
        level = std::make_unique<Orvane::Level>(name);
        for (Orvane::Block* block : level->GetBlocks())
        {
            simulation.AddObject(block);
        }
        for (Orvane::Toy* toy : level->GetToys())
        {
            simulation.AddObject(toy);
        }
        for (Orvane::FishBowl* bowl : level->GetBowls())
        {
            simulation.AddObject(bowl);
        }
        for (Orvane::PowerUpBlock* pickUp : level->GetPowerUps())
        {
            simulation.AddObject(pickUp);
        }
        for (Orvane::Item* item : level->GetItems())
        {
            simulation.AddObject(item);
        }
        return *level;
    }

    // Writes a level file under the asset name "levels/<name>" and loads it.
    Orvane::Level& LoadLevelText(const std::string& name, const std::string& text)
    {
        levelFolder.Write("levels/" + name, text);
        return LoadLevel("levels/" + name);
    }

    // A level of one static block covering the world box from (x0, y0) to (x1, y1).
    Orvane::Level& LoadBoxLevel(float x0, float y0, float x1, float y1)
    {
        const float px = 15.0f; // level files measure in pixels, 15 to the world unit
        return LoadLevelText("Box.xml", "<Level name=\"box\"><Block position=\"" +
                                            std::to_string((x0 + x1) / 2.0f * px) + "," +
                                            std::to_string((y0 + y1) / 2.0f * px) + "\" size=\"" +
                                            std::to_string((x1 - x0) * px) + "," +
                                            std::to_string((y1 - y0) * px) +
                                            "\" type=\"earth\" static=\"true\"/></Level>");
    }

    // Keeps an object made by the test and registers it with the simulation; the fixture takes
    // it out of the simulation and deletes it at the end.
    template <class T> T& Add(std::unique_ptr<T> object)
    {
        T& kept = *object;
        simulation.AddObject(object.get());
        owned.push_back(std::move(object));
        return kept;
    }

    // Takes the level's objects out of the simulation, then deletes the level.
    void UnloadLevel()
    {
        if (!level)
        {
            return;
        }
        for (Orvane::Logic::SimulationObject* object :
             std::vector<Orvane::Logic::SimulationObject*>(simulation.GetObjects()))
        {
            simulation.RemoveObject(object);
        }
        simulation.Reset();
        level.reset();
    }

    // Marks what the camera sees as in view, as the game screen does before drawing.
    void MarkInView()
    {
        const engine::Point low = camera.TransformViewToWorld(engine::Point(0.0f, 0.0f), true);
        const engine::Point high = camera.TransformViewToWorld(engine::Point(Width, Height), true);
        simulation.CalcInView(b2Vec2(low.x, low.y), b2Vec2(high.x, high.y));
    }

    // Draws one frame of the scene into the engine's render list and returns it.
    const engine::RenderList& Draw()
    {
        particles->Render(&camera);
        engine::Director::Shared().MainLoop(0.0f);
        return engine::Director::Shared().LastRenderList();
    }

    Orvane::Rendering::Texture* TextureOf(const char* key) const
    {
        return textures->GetTexture(key);
    }

    // The quads the last frame drew from the texture under key, in drawing order.
    std::vector<engine::Quad> QuadsOf(const char* key) const
    {
        std::vector<engine::Quad> quads;
        const engine::Texture2D* image = TextureOf(key)->GetTexture();
        for (const engine::RenderGroup& group :
             engine::Director::Shared().LastRenderList().Groups())
        {
            if (group.texture == image)
            {
                quads.insert(quads.end(), group.quads.begin(), group.quads.end());
            }
        }
        return quads;
    }

    // The name of the game-atlas image whose rectangle the quad's texture coordinates cover,
    // mirrored or not; empty when none does.
    std::string ImageOf(const engine::Quad& quad) const
    {
        const Orvane::Rendering::Texture* atlas = TextureOf("Atlas");
        const float w = static_cast<float>(atlas->GetTexture()->PixelsWide());
        const float h = static_cast<float>(atlas->GetTexture()->PixelsHigh());
        const float scale = atlas->GetScale();
        float u0 = quad.texCoords[0].x;
        float u1 = u0;
        float v0 = quad.texCoords[0].y;
        float v1 = v0;
        for (const engine::Point& t : quad.texCoords)
        {
            u0 = std::min(u0, t.x);
            u1 = std::max(u1, t.x);
            v0 = std::min(v0, t.y);
            v1 = std::max(v1, t.y);
        }
        const float tolerance = 0.5f / w;
        for (const auto& region : atlasRegions)
        {
            const engine::Rect& r = region.second;
            if (std::fabs(r.MinX() * scale / w - u0) < tolerance &&
                std::fabs(r.MaxX() * scale / w - u1) < tolerance &&
                std::fabs(r.MinY() * scale / h - v0) < tolerance &&
                std::fabs(r.MaxY() * scale / h - v1) < tolerance)
            {
                return region.first;
            }
        }
        return std::string();
    }

    // The atlas images of every quad drawn from the atlas in the last frame, in drawing order.
    std::vector<std::string> AtlasImagesDrawn() const
    {
        std::vector<std::string> names;
        for (const engine::Quad& quad : QuadsOf("Atlas"))
        {
            names.push_back(ImageOf(quad));
        }
        return names;
    }

    // Sprites alive in every batch of the render root.
    int SpriteCount() const
    {
        int count = 0;
        for (const engine::Node* batch : device->Children())
        {
            count += static_cast<int>(batch->Children().size());
        }
        return count;
    }

    static engine::Point Centre(const engine::Quad& quad)
    {
        return (quad.corners[0] + quad.corners[1] + quad.corners[2] + quad.corners[3]) * 0.25f;
    }

    static float Distance(engine::Point a, engine::Point b)
    {
        return std::hypot(a.x - b.x, a.y - b.y);
    }

    const TempFolder levelFolder;
    const int chapter;
    engine::Scene* scene = nullptr;
    Orvane::Rendering::GraphicsDevice* device = nullptr;
    std::unique_ptr<Orvane::Rendering::TextureManager> textures =
        std::make_unique<Orvane::Rendering::TextureManager>();
    Orvane::Rendering::ParticleManager* particles = nullptr;
    Orvane::Rendering::Camera camera{engine::Point(Width, Height)};
    std::unique_ptr<engine::Window> window;
    engine::GlBackend* backend = nullptr;
    Orvane::Logic::Simulation simulation;
    std::unique_ptr<Orvane::Level> level;
    Orvane::Rendering::AtlasDescription::Regions atlasRegions;
    std::vector<std::unique_ptr<Orvane::Logic::SimulationObject>> owned;

private:
    // The game screen's textures for the chapter, and the atlas's rectangles by name.
    void RegisterTextures()
    {
        Orvane::Rendering::WorldTextures::Register(
            *textures, device, static_cast<Orvane::LevelChapter::ChapterName>(chapter));
        const std::vector<unsigned char> description =
            engine::Files::ReadAsset("TextureCoords.xml");
        atlasRegions =
            Orvane::Rendering::AtlasDescription::Parse(description.data(), description.size());
    }
};
