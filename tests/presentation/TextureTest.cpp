/*
 * Checks Texture, its sprites and the registry TextureManager against the engine's node tree,
 * texture parameters, log lines and drawn pixels. The fixture writes small two-coloured images and
 * a description of two rectangles, then builds the device that textures attach to. A Texture puts
 * two batch nodes on the device and takes them off when deleted; a TextureManager deletes the
 * textures it holds and passes a resume on to them. The Director, the texture size limit and the
 * resume event outlive a single test, so the fixture's destructor and inner scopes in the tests
 * clear them.
 */
#include "Presentation/Texture.h"
#include "Presentation/GraphicsDevice.h"
#include "Presentation/TextureManager.h"

#include "engine/Director.h"
#include "engine/PixelImage.h"
#include "engine/RenderList.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/backend/GlBackend.h"
#include "engine/backend/Window.h"
#include "engine/base/Log.h"
#include "support/LogRecorder.h"
#include "support/TestAssets.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

using engine::Rect;
using engine::TexParams;
using Orvane::Rendering::GraphicsDevice;
using Orvane::Rendering::Texture;
using Orvane::Rendering::TextureManager;

namespace
{

// An image whose left half is red and right half blue.
void WriteHalves(const TestAssets& assets, const std::string& name, int width, int height)
{
    engine::PixelImage image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            unsigned char* pixel = &image.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            // At width 64, columns 0 to 31 are red and 32 to 63 blue, which matches the rectangles
            // Red and Blue in the description.
            const bool left = x < width / 2;
            pixel[0] = left ? 255 : 0;
            pixel[1] = 0;
            pixel[2] = left ? 0 : 255;
            pixel[3] = 255;
        }
    }
    ASSERT_TRUE(image.SavePng(assets / name));
}

class AtlasTextureTest : public ::testing::Test
{
protected:
    AtlasTextureTest()
    {
        WriteHalves(assets, "Atlas.png", 64, 32);
        // Half the size in both directions with the same layout, so a rectangle given for the
        // large image has to be scaled by 0.5 to find its colour here.
        WriteHalves(assets, "Atlas_1024.png", 32, 16);
        assets.Write("Coords.xml", R"(<TextureAtlas>
  <Image name="Red" position="0,0" size="32,32"/>
  <Image name="Blue" position="32,0" size="32,32"/>
</TextureAtlas>)");
        device = new GraphicsDevice();
    }
    ~AtlasTextureTest() override
    {
        // Textures local to a test body are gone by now, so the device was still there when they
        // took their batches off it.
        device->Release();
        engine::Director::Shared().Reset();
        // Undoes the limit that the reduced atlas test sets, which later tests would otherwise
        // inherit.
        engine::Texture2D::SetMaxTextureSize(0);
    }

    // The device's children as z orders.
    std::vector<int> ChildZ() const
    {
        std::vector<int> z;
        for (const engine::Node* child : device->Children())
        {
            z.push_back(child->ZOrder());
        }
        return z;
    }

    TestAssets assets;
    GraphicsDevice* device = nullptr;
};

TEST_F(AtlasTextureTest, TwoBatchesOnTheDeviceUntilDestroyed)
{
    auto* texture = new Texture(device, "Atlas.png", "Coords.xml", 5, false, true);
    // The z order given to the constructor places the first batch, and the overlay batch sits
    // 100000 above it: 5 gives 5 and 100005. Textures whose z orders lie less than 100000 apart
    // thus keep their overlays above one another's normal batches.
    EXPECT_EQ(ChildZ(), (std::vector<int>{5, 100005}));
    EXPECT_EQ(texture->GetDevice(), device);
    EXPECT_EQ(texture->GetTexture()->PixelsWide(), 64);
    for (const engine::Node* child : device->Children())
    {
        EXPECT_TRUE(static_cast<const engine::SpriteBatchNode*>(child)->BatchFlag());
    }
    delete texture;
    EXPECT_TRUE(device->Children().empty());
}

TEST_F(AtlasTextureTest, RectanglesFromTheDescription)
{
    LogRecorder log;
    log.ShowDebug(true);
    Texture texture(device, "Atlas.png", "Coords.xml", 0, false, false);
    EXPECT_EQ(texture.GetTextureRectangle("Blue"), Rect(32, 0, 32, 32));
    // Names are matched with regard to case. A name that is not found yields a one by one
    // rectangle at the origin and no error, as the error count further down confirms.
    EXPECT_EQ(texture.GetTextureRectangle("blue"), Rect(0, 0, 1, 1));
    EXPECT_TRUE(log.Logged("Starting loading of texture xml file: " + (assets / "Coords.xml")));
    EXPECT_TRUE(log.Logged((assets / "Coords.xml") + " succeded"));

    EXPECT_EQ(log.Count(engine::Log::Error), 0);

    Texture missing(device, "Atlas.png", "Missing.xml", 0, false, false);
    EXPECT_EQ(missing.GetTextureRectangle("Blue"), Rect(0, 0, 1, 1));
    EXPECT_TRUE(log.Logged((assets / "Missing.xml") + " failed"));
    EXPECT_TRUE(log.Logged("the texture coordinates " + (assets / "Missing.xml") +
                           " are missing or empty"));

    // A damaged description is read but gives nothing to draw: said once, naming the file.
    assets.Write("Damaged.xml", "<TextureAtlas>\n  <Image name=\"Red\" posi");
    log.Clear();
    Texture damaged(device, "Atlas.png", "Damaged.xml", 0, false, false);
    EXPECT_EQ(damaged.GetTextureRectangle("Red"), Rect(0, 0, 1, 1));
    EXPECT_EQ(log.Count(engine::Log::Error), 1);
    EXPECT_TRUE(log.Logged("the texture coordinates " + (assets / "Damaged.xml") +
                           " hold no usable rectangle"));
}

TEST_F(AtlasTextureTest, SpritesGoToTheChosenBatchWithTheTextureScale)
{
    Texture texture(device, "Atlas.png", "Coords.xml", 0, false, false);
    texture.SetScale(0.5f);
    engine::Sprite* normal = texture.CreateSprite(texture.GetTextureRectangle("Red"), 3);
    engine::Sprite* overlay = texture.CreateSprite(texture.GetTextureRectangle("Blue"), 0, true);

    EXPECT_EQ(normal->Parent(), device->Children()[0]);
    EXPECT_EQ(overlay->Parent(), device->Children()[1]);
    EXPECT_EQ(normal->ZOrder(), 3);
    EXPECT_FLOAT_EQ(normal->TextureScale(), 0.5f);
    // Rectangle and content size stay in full-size pixels although the scale is 0.5: the scale
    // changes which part of the image is sampled, not how large the sprite is.
    EXPECT_EQ(overlay->TextureRect(), Rect(32, 0, 32, 32));
    EXPECT_EQ(overlay->ContentSize(), engine::Size(32, 32));

    texture.DestroySprite(overlay, true);
    texture.DestroySprite(normal);
    EXPECT_TRUE(device->Children()[0]->Children().empty());
    EXPECT_TRUE(device->Children()[1]->Children().empty());
}

TEST_F(AtlasTextureTest, ParametersAreAlwaysLinear)
{
    Texture texture(device, "Atlas.png", "", 0, false, false);
    TexParams nearest;
    nearest.minFilter = TexParams::Nearest;
    nearest.magFilter = TexParams::Nearest;
    nearest.wrapS = TexParams::Repeat;
    texture.SetTexParameters(nearest);
    const TexParams& applied = texture.GetTexture()->TexParameters();
    // Nearest was asked for, but Texture replaces both filters and passes on the requested wrap
    // mode; wrapT was left at its default.
    EXPECT_EQ(applied.minFilter, TexParams::Linear);
    EXPECT_EQ(applied.magFilter, TexParams::Linear);
    EXPECT_EQ(applied.wrapS, TexParams::Repeat);
    EXPECT_EQ(applied.wrapT, TexParams::ClampToEdge);
}

TEST_F(AtlasTextureTest, MipmapsAndResume)
{
    LogRecorder log;
    log.ShowDebug(true);
    Texture plain(device, "Atlas.png", "", 0, false, false);
    log.Clear();
    plain.Resume();
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(plain.GetTexture()->HasMipmaps());

    // Mipmapped images share the cache entry of the plain one, so use another image.
    WriteHalves(assets, "Other.png", 16, 16);
    Texture mipmapped(device, "Other.png", "", 0, true, false);
    EXPECT_TRUE(mipmapped.GetTexture()->HasMipmaps());
    TexParams expected;
    expected.wrapS = expected.wrapT = TexParams::ClampToEdge;
    EXPECT_EQ(mipmapped.GetTexture()->TexParameters(), expected);

    // A resume applies the stored parameters again over whatever the engine texture has.
    TexParams repeat;
    repeat.wrapS = repeat.wrapT = TexParams::Repeat;
    mipmapped.SetTexParameters(repeat);
    // Goes past the wrapper straight to the engine texture, so the wrapper still remembers Repeat
    // while the engine texture has lost it.
    mipmapped.GetTexture()->SetTexParameters(TexParams{});
    log.Clear();
    mipmapped.Resume();
    EXPECT_EQ(mipmapped.GetTexture()->TexParameters(), repeat);
    EXPECT_TRUE(log.Logged("Texture: trying to reapply textureParameters"));
}

// Both values must exceed their limit: more than 1024 for the texture size and more than 480 for
// the window width. The rows sit on either side of it: 1024 or 480 selects the reduced atlas, 1025
// with 481 the full one.
TEST_F(AtlasTextureTest, AtlasChoiceTable)
{
    struct
    {
        int maxTextureSize;
        int windowPixelWidth;
        bool fullSize;
    } const cases[] = {
        {2048, 960, true},  {2048, 481, true}, {2048, 480, false},
        {1024, 960, false}, {1025, 481, true}, {4096, 320, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Texture::UseFullSizeAtlas(c.maxTextureSize, c.windowPixelWidth), c.fullSize)
            << c.maxTextureSize << " " << c.windowPixelWidth;
    }
}

// The UVs of the one quad of the atlas batch in the next frame.
std::vector<engine::Point> DrawnTexCoords(Texture& atlas)
{
    engine::Director::Shared().MainLoop(0.0f);
    std::vector<engine::Point> coords;
    for (const engine::RenderGroup* group :
         engine::Director::Shared().LastRenderList().GroupsFrom(atlas.GetDevice()->Children()[0]))
    {
        for (const engine::Quad& quad : group->quads)
        {
            // Overwrites what an earlier quad left, so the result suits a batch with a single
            // quad. With nothing drawn the list stays empty, which the caller catches by asserting
            // four corners before it indexes them.
            coords.assign(quad.texCoords.begin(), quad.texCoords.end());
        }
    }
    return coords;
}

TEST_F(AtlasTextureTest, ReducedAtlasShowsTheSameRegion)
{
    // A width of 960 lies above the 480 limit, so the maximum texture size alone decides between
    // the two images below.
    engine::Director::Shared().SetFrameSize(engine::Size(960, 640));
    engine::Scene* scene = engine::Scene::Create();
    engine::Director::Shared().RunWithScene(scene);
    scene->AddChild(device);
    scene->Release();

    std::vector<engine::Point> coords[2];
    for (int maxSize : {2048, 1024})
    {
        // Has to come before CreateAtlas, which makes the choice. The atlas of the previous round
        // was deleted at the end of that round, so the device's first child is the current atlas's
        // batch.
        engine::Texture2D::SetMaxTextureSize(maxSize);
        std::unique_ptr<Texture> atlas(Texture::CreateAtlas(device, "Atlas.png", "Atlas_1024.png",
                                                            "Coords.xml", 1, false, false));
        const bool reduced = maxSize == 1024;
        EXPECT_EQ(atlas->GetTexture()->PixelsWide(), reduced ? 32 : 64);
        EXPECT_FLOAT_EQ(atlas->GetScale(), reduced ? 0.5f : 1.0f);
        atlas->CreateSprite(atlas->GetTextureRectangle("Blue"));
        coords[reduced ? 1 : 0] = DrawnTexCoords(*atlas);
    }
    ASSERT_EQ(coords[0].size(), 4u);
    ASSERT_EQ(coords[1].size(), 4u);
    // Blue begins at pixel 32 of 64 in the full image and, scaled by 0.5, at pixel 16 of 32 in the
    // reduced one. Both give 0.5, so the corners must agree.
    for (int corner = 0; corner < 4; ++corner)
    {
        EXPECT_NEAR(coords[0][corner].x, coords[1][corner].x, 1e-6f);
        EXPECT_NEAR(coords[0][corner].y, coords[1][corner].y, 1e-6f);
    }
    EXPECT_NEAR(coords[0][0].x, 0.5f, 1e-6f); // the right half of the image
}

// One offscreen window for the whole program. It is never closed: the GL driver then stays
// loaded, so the leak checker can attribute the driver's own allocations to it.
engine::Window* OffscreenWindow()
{
    static engine::Window* window = []
    {
        std::string error;
        std::unique_ptr<engine::Window> created = engine::Window::Create("atlas", 64, 32, error);
        EXPECT_NE(created, nullptr) << error;
        return created.release();
    }();
    return window;
}

TEST_F(AtlasTextureTest, AtlasSpriteDrawsOffscreenAlsoAfterAContextLoss)
{
    engine::Window* window = OffscreenWindow();
    ASSERT_NE(window, nullptr);
    auto backend = std::make_unique<engine::GlBackend>(*window);
    engine::GlBackend* gl = backend.get();
    engine::Director& director = engine::Director::Shared();
    director.SetBackend(std::move(backend));
    director.SetFrameSize(window->DrawableSize());
    engine::Scene* scene = engine::Scene::Create();
    director.RunWithScene(scene);
    scene->AddChild(device);
    scene->Release();
    {
        // The inner scope deletes the manager and its atlas while the Director still has its
        // backend.
        TextureManager textures;
        auto* atlas = new Texture(device, "Atlas.png", "Coords.xml", 1, true, true);
        textures.AddTexture("Atlas", atlas);
        engine::Sprite* sprite = atlas->CreateSprite(atlas->GetTextureRectangle("Blue"));
        // With anchor and position at the origin, the 32 by 32 sprite covers the left half of the
        // 64 by 32 window, so (16, 16) and (2, 2) lie inside it and (48, 16) outside.
        sprite->SetAnchorPoint(engine::Point(0.0f, 0.0f));
        sprite->SetPosition(engine::Point(0.0f, 0.0f));

        for (int pass = 0; pass < 2; ++pass)
        {
            SCOPED_TRACE(pass == 0 ? "first context" : "after the context was lost");
            if (pass == 1)
            {
                // The application's way back to the foreground: reload, then resume.
                std::string error;
                ASSERT_TRUE(window->RecreateContext(error)) << error;
                // A new context starts without the old one's state and textures. Defaults and
                // images therefore come back first, and the resume follows so that the parameters
                // reach textures that exist again.
                director.SetGLDefaultValues();
                engine::TextureCache::Shared().ReloadAllTextures();
                TextureManager::FireResume();
            }
            director.MainLoop(0.0f);
            const engine::PixelImage frame = gl->ReadPixels();
            ASSERT_EQ(frame.width, 64);
            // Colours are packed as red, green, blue and alpha from the highest byte down:
            // 0x0000FFFF is opaque blue, 0x000000FF opaque black.
            EXPECT_EQ(frame.PixelAt(16, 16), 0x0000FFFFu); // the blue half, on the left
            EXPECT_EQ(frame.PixelAt(2, 2), 0x0000FFFFu);
            EXPECT_EQ(frame.PixelAt(48, 16), 0x000000FFu); // nothing drawn on the right
            EXPECT_TRUE(atlas->GetTexture()->HasMipmaps());
        }
    }
    director.Reset();
}

class TextureManagerTest : public AtlasTextureTest
{
};

TEST_F(TextureManagerTest, OwnsTexturesByKey)
{
    LogRecorder log;
    log.ShowDebug(true);
    {
        TextureManager textures;
        auto* first = new Texture(device, "Atlas.png", "", 0, false, false);
        textures.AddTexture("Atlas", first);
        // The key is taken, so the manager refuses the newcomer and deletes it: its batches at 7
        // and 100007 are absent below. Offering the texture already held under that key changes
        // nothing.
        textures.AddTexture("Atlas", new Texture(device, "Atlas.png", "", 7, false, false));
        EXPECT_EQ(textures.GetTexture("Atlas"), first);
        textures.AddTexture("Atlas", first);
        EXPECT_EQ(textures.GetTexture("Atlas"), first);
        EXPECT_EQ(ChildZ(), (std::vector<int>{0, 100000})); // the refused one is gone
        EXPECT_EQ(textures.GetTexture("Missing"), nullptr);
        const std::vector<std::string> lines = log.TaggedTexts();
        EXPECT_NE(std::find(lines.begin(), lines.end(), "ZEP LOG: No texture :Missing"),
                  lines.end());
        textures.AddTexture("Background", new Texture(device, "Atlas.png", "", -5, false, false));
    }
    EXPECT_TRUE(device->Children().empty());
}

TEST_F(TextureManagerTest, TakesEachTextureOnceAndNoNull)
{
    {
        TextureManager textures;
        auto* atlas = new Texture(device, "Atlas.png", "", 0, false, false);
        textures.AddTexture("Atlas", atlas);
        // Refused but not deleted, since the manager already owns this texture under the other
        // key. Deleting it here would leave the first entry dangling.
        textures.AddTexture("Interface", atlas);
        textures.AddTexture("Empty", nullptr);
        EXPECT_EQ(textures.GetTexture("Atlas"), atlas);
        EXPECT_EQ(textures.GetTexture("Interface"), nullptr);
        EXPECT_EQ(textures.GetTexture("Empty"), nullptr);
        textures.Resume();
        // A later texture under the refused keys is taken as usual.
        auto* empty = new Texture(device, "Atlas.png", "", 3, false, false);
        textures.AddTexture("Empty", empty);
        EXPECT_EQ(textures.GetTexture("Empty"), empty);
    }
    EXPECT_TRUE(device->Children().empty());
}

TEST_F(TextureManagerTest, FireResumeReachesLiveRegistriesOnly)
{
    LogRecorder log;
    log.ShowDebug(true);
    TexParams repeat;
    repeat.wrapS = TexParams::Repeat;
    auto live = std::make_unique<TextureManager>();
    auto gone = std::make_unique<TextureManager>();
    auto* texture = new Texture(device, "Atlas.png", "", 0, false, false);
    texture->SetTexParameters(repeat);
    live->AddTexture("Atlas", texture);
    gone.reset();

    texture->GetTexture()->SetTexParameters(TexParams{});
    TextureManager::FireResume();
    EXPECT_EQ(texture->GetTexture()->TexParameters().wrapS, TexParams::Repeat);
    EXPECT_TRUE(log.Logged("TextureManager: static Trying to resume texture manager"));
    EXPECT_TRUE(log.Logged("TextureManager: Trying to resume texture manager"));

    // This deletes the texture too, so the raw pointer must not be used from here on. Raising the
    // event with no manager left must do nothing.
    live.reset();
    TextureManager::FireResume();
    EXPECT_FALSE(TextureManager::Resumer().AnyHooked());
}

TEST_F(TextureManagerTest, AManagerThatGoesLeavesNothingOnTheResumeEvent)
{
    // The resume event is rarely raised: a manager gone before it must not stay subscribed.
    for (int i = 0; i < 3; ++i)
    {
        auto manager = std::make_unique<TextureManager>();
        EXPECT_TRUE(TextureManager::Resumer().AnyHooked());
    }
    // The event belongs to the class, so a manager still alive anywhere else in the process would
    // make this check fail.
    EXPECT_FALSE(TextureManager::Resumer().AnyHooked());
}

} // namespace
