#include "engine/backend/GlBackend.h"
#include "engine/Director.h"
#include "engine/PixelImage.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/backend/Window.h"

#include <SDL_opengl.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace
{

using engine::Point;

constexpr uint32_t kRed = 0xff0000ff;
constexpr uint32_t kBlue = 0x0000ffff;
constexpr uint32_t kClear = 0x004000ff;

// A file name of this process in the temporary folder (two build trees may test at once).
std::string TempPath(const std::string& name)
{
    return ::testing::TempDir() + std::to_string(getpid()) + "_" + name;
}

// An 8 x 8 PNG: top half red, bottom half blue.
std::string WriteTestPng(const std::string& name)
{
    engine::PixelImage image;
    image.width = 8;
    image.height = 8;
    for (int y = 0; y < 8; ++y)
    {
        for (int x = 0; x < 8; ++x)
        {
            const uint8_t pixel[4] = {uint8_t(y < 4 ? 255 : 0), 0, uint8_t(y < 4 ? 0 : 255), 255};
            image.rgba.insert(image.rgba.end(), pixel, pixel + 4);
        }
    }
    const std::string path = TempPath(name);
    EXPECT_TRUE(image.SavePng(path));
    return path;
}

// A 64 x 64 offscreen window drawn by the GL backend; a batch sprite covers (16..48) squared.
class GlBackendTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        window = engine::Window::Create("engine test", 64, 64, error);
        ASSERT_NE(window, nullptr) << error;
        auto owned = std::make_unique<engine::GlBackend>(*window);
        backend = owned.get();
        engine::Director& director = engine::Director::Shared();
        director.Reset();
        director.SetFrameSize(window->DrawableSize());
        director.SetBackend(std::move(owned));
        director.SetClearColor(engine::Color4(0, 64, 0, 255));
        scene = engine::Scene::Create();
        director.RunWithScene(scene);
        scene->Release();
    }
    void TearDown() override
    {
        engine::Director::Shared().Reset();
        engine::TextureCache::Shared().RemoveAllTextures();
        engine::Texture2D::SetDefaultAlphaPixelFormat(engine::Texture2D::RGBA8888);
        window.reset();
        for (const std::string& path : files)
        {
            std::remove(path.c_str());
        }
    }

    std::string WritePng(const std::string& name)
    {
        files.push_back(WriteTestPng(name));
        return files.back();
    }
    std::string Temp(const std::string& name)
    {
        files.push_back(TempPath(name));
        return files.back();
    }

    engine::SpriteBatchNode* AddBatchSprite(const std::string& path)
    {
        engine::SpriteBatchNode* batch = engine::SpriteBatchNode::Create(path);
        engine::Sprite* sprite =
            engine::Sprite::CreateWithTexture(batch->Texture(), engine::Rect(0, 0, 8, 8));
        sprite->SetAnchorPoint(Point(0, 0));
        sprite->SetPosition(Point(16, 16));
        sprite->SetScale(4);
        batch->AddChild(sprite);
        sprite->Release();
        scene->AddChild(batch);
        batch->Release();
        return batch;
    }

    engine::PixelImage Frame()
    {
        engine::Director::Shared().MainLoop(1.0f / 60);
        return backend->ReadPixels();
    }

    // Inside the sprite: its upper part red, its lower part blue; the clear colour outside.
    static void ExpectPicture(const engine::PixelImage& frame)
    {
        ASSERT_EQ(frame.width, 64);
        EXPECT_EQ(frame.PixelAt(32, 63 - 42), kRed);
        EXPECT_EQ(frame.PixelAt(20, 63 - 44), kRed);
        EXPECT_EQ(frame.PixelAt(32, 63 - 22), kBlue);
        EXPECT_EQ(frame.PixelAt(44, 63 - 18), kBlue);
        ExpectClearAt(frame, {{4, 4}, {60, 60}, {10, 32}, {32, 56}});
    }
    static void ExpectClearAt(const engine::PixelImage& frame,
                              std::initializer_list<std::pair<int, int>> points)
    {
        for (const auto& p : points)
        {
            EXPECT_EQ(frame.PixelAt(p.first, p.second), kClear) << p.first << "," << p.second;
        }
    }

    std::unique_ptr<engine::Window> window;
    engine::GlBackend* backend = nullptr;
    engine::Scene* scene = nullptr;
    std::vector<std::string> files;
};

TEST_F(GlBackendTest, SpriteFromPngDrawsItsColoursAtItsPlace)
{
    AddBatchSprite(WritePng("engine_sprite.png"));
    const engine::PixelImage frame = Frame();
    ExpectPicture(frame);
    EXPECT_EQ(backend->DrawCalls(), 1);

    const std::string shot = Temp("engine_frame.png");
    ASSERT_TRUE(frame.SavePng(shot));
    engine::PixelImage reread;
    std::string error;
    ASSERT_TRUE(engine::PixelImage::LoadPng(shot, reread, error)) << error;
    EXPECT_EQ(reread.rgba, frame.rgba);
}

TEST_F(GlBackendTest, EveryPixelFormatKeepsPureColours)
{
    const std::string path = WritePng("engine_formats.png");
    for (int format : {engine::Texture2D::RGBA8888, engine::Texture2D::RGB565,
                       engine::Texture2D::RGBA4444, engine::Texture2D::RGB5A1})
    {
        SCOPED_TRACE(format);
        scene->RemoveAllChildren(true);
        engine::TextureCache::Shared().RemoveUnusedTextures();
        engine::Texture2D::SetDefaultAlphaPixelFormat(format);
        engine::SpriteBatchNode* batch = AddBatchSprite(path);
        EXPECT_EQ(batch->Texture()->Format(), format);
        batch->Texture()->GenerateMipmap();
        batch->Texture()->SetTexParameters({engine::TexParams::LinearMipmapLinear,
                                            engine::TexParams::Linear, engine::TexParams::Repeat,
                                            engine::TexParams::ClampToEdge});
        ExpectPicture(Frame());
    }
}

TEST_F(GlBackendTest, ReloadAfterContextLossRestoresThePicture)
{
    AddBatchSprite(WritePng("engine_reload.png"));
    ExpectPicture(Frame());

    std::string error;
    ASSERT_TRUE(window->RecreateContext(error)) << error;
    engine::Director::Shared().SetGLDefaultValues();
    const engine::PixelImage lost = Frame();
    ExpectClearAt(lost, {{32, 63 - 42}, {32, 63 - 22}});
    EXPECT_EQ(backend->DrawCalls(), 0);

    engine::TextureCache::Shared().ReloadAllTextures();
    ExpectPicture(Frame());
    EXPECT_EQ(backend->DrawCalls(), 1);
}

TEST_F(GlBackendTest, MissingPngDrawsNothing)
{
    engine::SpriteBatchNode* batch = AddBatchSprite(Temp("engine_no_such_image.png"));
    EXPECT_TRUE(batch->Texture()->IsEmpty());
    EXPECT_EQ(batch->Texture()->ContentSize(), engine::Size(0, 0));

    // A file that is not an image at all behaves the same.
    const std::string broken = Temp("engine_broken.png");
    std::FILE* file = std::fopen(broken.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("\x89PNG not really", file);
    std::fclose(file);
    AddBatchSprite(broken);

    const engine::PixelImage frame = Frame();
    EXPECT_EQ(backend->DrawCalls(), 0);
    ExpectClearAt(frame, {{32, 63 - 42}, {32, 63 - 22}, {4, 4}});
}

// Batches draw from buffers kept between frames: one drawn as before, one moved, one hidden
// and shown again, and one that comes to stand before another in the frame each show exactly
// their sprites.
TEST_F(GlBackendTest, BatchesDrawTheirSpritesWhetherTheyChangedOrNot)
{
    engine::SpriteBatchNode* batch = AddBatchSprite(WritePng("engine_kept.png"));
    ExpectPicture(Frame());
    ExpectPicture(Frame());
    EXPECT_EQ(backend->DrawCalls(), 1);

    engine::Node* sprite = batch->Children().front();
    sprite->SetPosition(Point(0, 0));
    sprite->SetScale(2);
    const engine::PixelImage moved = Frame();
    EXPECT_EQ(moved.PixelAt(4, 63 - 12), kRed);
    EXPECT_EQ(moved.PixelAt(4, 63 - 4), kBlue);
    ExpectClearAt(moved, {{32, 63 - 42}, {32, 63 - 22}});

    sprite->SetPosition(Point(16, 16));
    sprite->SetScale(4);
    batch->SetVisible(false);
    ExpectClearAt(Frame(), {{32, 63 - 42}, {32, 63 - 22}});
    EXPECT_EQ(backend->DrawCalls(), 0);
    batch->SetVisible(true);
    ExpectPicture(Frame());

    // A second batch drawn first, in the far corner: the first batch is now the second drawn.
    engine::SpriteBatchNode* corner =
        engine::SpriteBatchNode::Create(WritePng("engine_corner.png"));
    engine::Sprite* small =
        engine::Sprite::CreateWithTexture(corner->Texture(), engine::Rect(0, 0, 8, 8));
    small->SetAnchorPoint(Point(0, 0));
    small->SetPosition(Point(56, 56));
    corner->AddChild(small);
    small->Release();
    scene->AddChild(corner, -1);
    corner->Release();
    // Both new, then both as before (each sent to its own buffer), then both drawn from there.
    for (int frame = 0; frame < 3; ++frame)
    {
        const engine::PixelImage both = Frame();
        EXPECT_EQ(backend->DrawCalls(), 2);
        EXPECT_EQ(both.PixelAt(60, 63 - 62), kRed);
        EXPECT_EQ(both.PixelAt(60, 63 - 57), kBlue);
        EXPECT_EQ(both.PixelAt(32, 63 - 42), kRed);
        EXPECT_EQ(both.PixelAt(32, 63 - 22), kBlue);
        ExpectClearAt(both, {{4, 4}, {10, 32}, {32, 56}});
    }

    // The corner sprite moving each frame while the big one stays: one drawn from the frame's
    // changed vertices, one from its own buffer.
    for (int frame = 0; frame < 3; ++frame)
    {
        small->SetPosition(Point(static_cast<float>(20 + frame * 4), 56));
        const engine::PixelImage moving = Frame();
        EXPECT_EQ(backend->DrawCalls(), 2);
        EXPECT_EQ(moving.PixelAt(24 + frame * 4, 63 - 62), kRed);
        EXPECT_EQ(moving.PixelAt(24 + frame * 4, 63 - 57), kBlue);
        ExpectPicture(moving);
        ExpectClearAt(moving, {{60, 63 - 62}});
    }
}

// Two batches of one texture drawn one after the other, both moving: one draw call draws
// both; once they stand still each draws from its own buffer.
TEST_F(GlBackendTest, ChangedBatchesOfOneTextureInARowAreOneDrawCall)
{
    engine::SpriteBatchNode* first = AddBatchSprite(WritePng("engine_shared.png"));
    engine::SpriteBatchNode* second = engine::SpriteBatchNode::CreateWithTexture(first->Texture());
    engine::Sprite* small =
        engine::Sprite::CreateWithTexture(second->Texture(), engine::Rect(0, 0, 8, 8));
    small->SetAnchorPoint(Point(0, 0));
    second->AddChild(small);
    small->Release();
    scene->AddChild(second, 1);
    second->Release();
    engine::Node* big = first->Children().front();
    for (int frame = 0; frame < 3; ++frame)
    {
        big->SetPosition(Point(16, static_cast<float>(16 - frame)));
        small->SetPosition(Point(static_cast<float>(20 + frame * 4), 56));
        const engine::PixelImage moving = Frame();
        EXPECT_EQ(backend->DrawCalls(), 1);
        EXPECT_EQ(moving.PixelAt(32, 63 - 40), kRed);
        EXPECT_EQ(moving.PixelAt(32, 63 - 20), kBlue);
        EXPECT_EQ(moving.PixelAt(24 + frame * 4, 63 - 62), kRed);
        EXPECT_EQ(moving.PixelAt(24 + frame * 4, 63 - 57), kBlue);
        ExpectClearAt(moving, {{4, 4}, {60, 60}, {10, 32}});
    }
    for (int frame = 0; frame < 2; ++frame)
    {
        const engine::PixelImage still = Frame();
        EXPECT_EQ(backend->DrawCalls(), 2);
        EXPECT_EQ(still.PixelAt(32, 63 - 40), kRed);
        EXPECT_EQ(still.PixelAt(28, 63 - 62), kRed);
        EXPECT_EQ(still.PixelAt(28, 63 - 57), kBlue);
    }
}

// A texture from a file goes to GL as it is made, not at its first draw, so that its decoded
// pixels need not be kept until then.
TEST_F(GlBackendTest, AFileTextureIsUploadedWhenMade)
{
    glBindTexture(GL_TEXTURE_2D, 0);
    engine::Texture2D* texture =
        engine::TextureCache::Shared().AddImage(WritePng("engine_at_once.png"));
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_NE(bound, 0);
    EXPECT_EQ(static_cast<unsigned>(bound), texture->Name());
}

TEST_F(GlBackendTest, LargestTextureSizeComesFromGlUnlessSet)
{
    EXPECT_GE(engine::Texture2D::MaxTextureSize(), 1024);
    engine::Texture2D::SetMaxTextureSize(1024);
    EXPECT_EQ(engine::Texture2D::MaxTextureSize(), 1024);
    engine::Texture2D::SetMaxTextureSize(0);
}

} // namespace
