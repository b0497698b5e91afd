/*
 * A small PNG written to disk is loaded through the shared texture cache, to check when a texture
 * is shared, dropped or made anew, and which pixel format it gets. The cache and the default
 * format belong to the whole process, so TearDown puts both back for the next test. One further
 * test makes a texture straight from an image whose pixel data is too short.
 */
#include "engine/TextureCache.h"
#include "engine/Director.h"
#include "engine/PixelImage.h"
#include "engine/SpriteBatchNode.h"
#include "engine/Texture2D.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace
{

class TextureCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::PixelImage image;
        image.width = 4;
        image.height = 2;
        image.rgba.assign(4 * 2 * 4, 200);
        // The process id in the name keeps test processes that run at the same time from using
        // each other's file.
        path = ::testing::TempDir() + std::to_string(getpid()) + "_cache.png";
        ASSERT_TRUE(image.SavePng(path));
    }
    void TearDown() override
    {
        engine::TextureCache::Shared().RemoveAllTextures();
        engine::Texture2D::SetDefaultAlphaPixelFormat(engine::Texture2D::RGBA8888);
        std::remove(path.c_str());
    }

    std::string path;
};

TEST_F(TextureCacheTest, OneTexturePerPathAndUnusedOnesAreDropped)
{
    engine::TextureCache& cache = engine::TextureCache::Shared();
    engine::SpriteBatchNode* a = engine::SpriteBatchNode::Create(path);
    engine::SpriteBatchNode* b = engine::SpriteBatchNode::Create(path);
    ASSERT_EQ(a->Texture(), b->Texture());
    EXPECT_EQ(a->Texture()->PixelsWide(), 4);
    EXPECT_EQ(a->Texture()->PixelsHigh(), 2);
    EXPECT_EQ(a->Texture()->ContentSize(), engine::Size(4, 2));
    // A file that is not there still gives a texture, an empty one, and it takes a place in the
    // cache like any other. That makes the count 2.
    engine::Texture2D* missing = cache.AddImage(path + ".missing");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->IsEmpty());
    EXPECT_EQ(cache.Count(), 2u);

    cache.RemoveUnusedTextures(); // the missing one is unused
    EXPECT_EQ(cache.Count(), 1u);
    // The other batch still uses the texture, so the next clean-up must leave it in the cache.
    a->Release();
    cache.RemoveUnusedTextures();
    EXPECT_EQ(cache.TextureForPath(path), b->Texture());
    b->Release();
    cache.RemoveUnusedTextures();
    EXPECT_EQ(cache.Count(), 0u);
}

TEST_F(TextureCacheTest, DefaultPixelFormatAppliesToTexturesMadeAfterIt)
{
    engine::TextureCache& cache = engine::TextureCache::Shared();
    engine::Texture2D::SetDefaultAlphaPixelFormat(engine::Texture2D::RGBA4444);
    engine::Texture2D* first = cache.AddImage(path);
    engine::Texture2D::SetDefaultAlphaPixelFormat(42); // unknown: ignored
    EXPECT_EQ(engine::Texture2D::DefaultAlphaPixelFormat(), engine::Texture2D::RGBA4444);
    engine::Texture2D::SetDefaultAlphaPixelFormat(engine::Texture2D::RGB565);
    // The format is fixed when a texture is made. The cache hands out the same texture for the
    // path afterwards, so the new default shows only once the cache has been cleared.
    EXPECT_EQ(first->Format(), engine::Texture2D::RGBA4444);
    EXPECT_EQ(cache.AddImage(path), first);
    cache.RemoveAllTextures();
    EXPECT_EQ(cache.AddImage(path)->Format(), engine::Texture2D::RGB565);
}

} // namespace

TEST(TextureTest, PixelsTooFewForTheirSizeGiveAnEmptyTexture)
{
    engine::PixelImage image;
    image.width = 4;
    image.height = 4;
    // These are the bytes of 4 by 3 pixels, 48 where 4 by 4 needs 64.
    image.rgba.assign(4 * 3 * 4, 0);
    engine::Texture2D* texture = engine::Texture2D::CreateWithImage(image);
    EXPECT_TRUE(texture->IsEmpty());
    EXPECT_EQ(texture->Name(), 0u);
    texture->Release();
}
