/*
 * Scenes are drawn through the director and the render list of the frame is checked: which groups
 * it has, in what order, and the corners, texture coordinates, colour and blend mode of their
 * quads. The fixture sets up a scene holding one batch, tests add nodes and change them, and Frame
 * or OnlyQuad draws and hands back the result. Corners run bottom left, bottom right, top right,
 * top left. Nodes are reference counted: whoever creates one releases it after adding it to a
 * parent, and keeps only a borrowed pointer.
 */
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/PixelImage.h"
#include "engine/RenderList.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/Texture2D.h"

#include <gtest/gtest.h>

namespace
{

using engine::Point;
using engine::Rect;

// Corners and coordinates come out of float arithmetic, so they are compared with a small margin
// instead of exactly.
constexpr float kTolerance = 1e-4f;

void ExpectPoint(const Point& actual, const Point& expected)
{
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

// Every byte is 255, so the image is opaque white. The caller owns the texture returned and has to
// release it.
engine::Texture2D* MakeTexture(int width, int height)
{
    engine::PixelImage image;
    image.width = width;
    image.height = height;
    image.rgba.assign(static_cast<std::size_t>(width) * height * 4, 255);
    return engine::Texture2D::CreateWithImage(image);
}

// A running scene with one batch over a 256 x 128 texture, drawn with the null backend.
class SpriteRenderListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Director::Shared().Reset();
        engine::Director::Shared().SetFrameSize(engine::Size(480, 320));
        scene = engine::Scene::Create();
        engine::Director::Shared().RunWithScene(scene);
        // The director holds the running scene now. The pointer stays good until the director is
        // reset.
        scene->Release();
        texture = MakeTexture(256, 128);
        batch = engine::SpriteBatchNode::CreateWithTexture(texture);
        scene->AddChild(batch);
        batch->Release();
    }
    void TearDown() override
    {
        engine::Director::Shared().Reset();
        // The fixture keeps its own reference to the texture until the scene is gone, since tests
        // make sprites from it and compare against its address.
        texture->Release();
    }

    // The sprite returned belongs to the batch, so the pointer is good only until the batch drops
    // its children.
    engine::Sprite* AddSprite(const Rect& rect, int z = 0)
    {
        engine::Sprite* sprite = engine::Sprite::CreateWithTexture(texture, rect);
        batch->AddChild(sprite, z);
        sprite->Release();
        return sprite;
    }

    // Draws a new frame on each call, with no time passing, so the list shows every change made to
    // the nodes up to then.
    const engine::RenderList& Frame()
    {
        engine::Director::Shared().MainLoop(0.0f);
        return engine::Director::Shared().LastRenderList();
    }

    // For scenes that draw exactly one quad. It is returned by value, so a test can keep it while
    // drawing further frames.
    engine::Quad OnlyQuad()
    {
        const engine::RenderList& list = Frame();
        EXPECT_EQ(list.Groups().size(), 1u);
        EXPECT_EQ(list.Groups().front().quads.size(), 1u);
        return list.Groups().front().quads.front();
    }

    engine::Scene* scene = nullptr;
    engine::Texture2D* texture = nullptr;
    engine::SpriteBatchNode* batch = nullptr;
};

TEST_F(SpriteRenderListTest, QuadFollowsTransformAndTextureRectangle)
{
    engine::Sprite* sprite = AddSprite(Rect(64, 32, 128, 64));
    sprite->SetPosition(Point(100, 50));
    sprite->SetColor(engine::Color3(10, 20, 30));
    sprite->SetOpacity(128);
    EXPECT_EQ(sprite->ContentSize(), engine::Size(128, 64));

    const engine::Quad quad = OnlyQuad();
    const engine::RenderGroup& group = Frame().Groups().front();
    EXPECT_EQ(group.texture, texture);
    EXPECT_EQ(group.blend, engine::BlendMode::Alpha); // although director blending is off
    EXPECT_EQ(group.source, batch);
    // The sprite is placed by its centre: half of 128 by 64 is 64 by 32, so around 100,50 the
    // corners run from 36,18 to 164,82.
    ExpectPoint(quad.corners[0], Point(36, 18));
    ExpectPoint(quad.corners[1], Point(164, 18));
    ExpectPoint(quad.corners[2], Point(164, 82));
    ExpectPoint(quad.corners[3], Point(36, 82));
    // v = 0 at the top edge: the bottom corners take the rectangle's lower edge.
    ExpectPoint(quad.texCoords[0], Point(0.25f, 0.75f));
    // The rectangle covers 64 to 192 of 256 across and 32 to 96 of 128 down, which is 0.25 to 0.75
    // both ways. The top right corner therefore has u 0.75 and v 0.25.
    ExpectPoint(quad.texCoords[2], Point(0.75f, 0.25f));
    EXPECT_EQ(quad.color, engine::Color4(10, 20, 30, 128));
}

TEST_F(SpriteRenderListTest, BatchesDrawTheirSpritesInZOrderAsOneGroup)
{
    // The x position serves as a label for each sprite. The two at z 2 are added as 2 and then 3,
    // and must keep that order; the invisible one must leave no quad.
    AddSprite(Rect(0, 0, 1, 1), 2)->SetPosition(Point(2, 0));
    AddSprite(Rect(0, 0, 1, 1), -1)->SetPosition(Point(-1, 0));
    AddSprite(Rect(0, 0, 1, 1), 2)->SetPosition(Point(3, 0));
    AddSprite(Rect(0, 0, 1, 1), 0)->SetVisible(false);

    engine::SpriteBatchNode* hidden = engine::SpriteBatchNode::CreateWithTexture(texture);
    engine::Sprite* inHidden = engine::Sprite::CreateWithTexture(texture, Rect(0, 0, 1, 1));
    hidden->AddChild(inHidden);
    inHidden->Release();
    hidden->SetVisible(false);
    scene->AddChild(hidden);
    hidden->Release();
    // A visible batch without sprites must not add a group either, or the count of one below would
    // not hold.
    engine::SpriteBatchNode* empty = engine::SpriteBatchNode::CreateWithTexture(texture);
    scene->AddChild(empty);
    empty->Release();

    const engine::RenderList& list = Frame();
    ASSERT_EQ(list.Groups().size(), 1u);
    std::vector<float> xs;
    for (const engine::Quad& quad : list.Groups().front().quads)
    {
        // The corner of a centred 1 by 1 sprite lies half a unit left of its position, so adding
        // 0.5 gives the position back. These values are exact in a float, which allows the plain
        // comparison.
        xs.push_back(quad.corners[0].x + 0.5f);
    }
    EXPECT_EQ(xs, (std::vector<float>{-1, 2, 3}));
    EXPECT_EQ(engine::Director::Shared().Backend().DrawCalls(), 1);
}

TEST_F(SpriteRenderListTest, ExplicitVerticesIgnoreTheSpriteTransform)
{
    engine::Sprite* sprite = AddSprite(Rect(0, 0, 16, 16));
    // Position, mirrored scale, rotation and an odd anchor would each move the quad if the
    // transform were still applied.
    sprite->SetPosition(Point(300, 300));
    sprite->SetScaleX(-3.0f);
    sprite->SetRotation(45.0f);
    sprite->SetAnchorPoint(Point(0.51f, -6.375f));
    sprite->SetVertices(Point(1, 2), Point(30, 2), Point(30, 40), Point(1, 40));

    const engine::Quad quad = OnlyQuad();
    ExpectPoint(quad.corners[0], Point(1, 2));
    ExpectPoint(quad.corners[1], Point(30, 2));
    ExpectPoint(quad.corners[2], Point(30, 40));
    ExpectPoint(quad.corners[3], Point(1, 40));

    // Without explicit vertices the transform counts again. The position was kept all along, and
    // with the anchor at 0,0 the first corner lies right on it.
    sprite->ClearVertices();
    sprite->SetRotation(0);
    sprite->SetScale(1);
    sprite->SetAnchorPoint(Point(0, 0));
    ExpectPoint(OnlyQuad().corners[0], Point(300, 300));
}

TEST_F(SpriteRenderListTest, SpritesUnderMovedParentsAndOutsideBatchesAreInViewCoordinates)
{
    engine::Layer* layer = engine::Layer::Create();
    layer->SetPosition(Point(10, 20));
    layer->SetScale(2);
    scene->AddChild(layer);
    layer->Release();
    // The scene holds the only reference to the batch, so taking it out would destroy it. This
    // extra one keeps it alive until the layer has it.
    batch->Retain();
    batch->RemoveFromParent(false);
    layer->AddChild(batch);
    batch->Release();
    engine::Sprite* inBatch = AddSprite(Rect(0, 0, 8, 4));
    inBatch->SetAnchorPoint(Point(0, 0));
    inBatch->SetPosition(Point(1, 1));
    engine::Sprite* absolute = AddSprite(Rect(0, 0, 8, 4));
    absolute->SetVertices(Point(0, 0), Point(5, 0), Point(5, 5), Point(0, 5));

    engine::Sprite* alone = engine::Sprite::CreateWithTexture(texture, Rect(0, 0, 256, 128));
    alone->SetPosition(Point(5, 5));
    alone->SetScale(0.5f);
    layer->AddChild(alone, 3);
    alone->Release();

    const engine::RenderList& list = Frame();
    ASSERT_EQ(list.Groups().size(), 2u);
    const engine::RenderGroup& batched = list.Groups()[0];
    ASSERT_EQ(batched.quads.size(), 2u);
    // The layer moves by 10,20 and doubles: the sprite's corner at 1,1 becomes 12,22 and its
    // opposite corner at 9,5 becomes 28,30.
    ExpectPoint(batched.ViewCorner(batched.quads[0], 0), Point(12, 22));
    ExpectPoint(batched.ViewCorner(batched.quads[0], 2), Point(28, 30));
    // Explicit vertices are already in view coordinates, so the layer above does not move them.
    ExpectPoint(batched.ViewCorner(batched.quads[1], 2), Point(5, 5));

    // A sprite outside a batch makes a group of its own and is itself the source of that group.
    const engine::RenderGroup& own = list.Groups()[1];
    EXPECT_EQ(own.source, alone);
    EXPECT_EQ(own.texture, texture);
    // At half scale the 256 by 128 sprite reaches 64 and 32 from its centre at 5,5. The layer then
    // doubles and moves that, giving -108,-34 here and 148,94 for the opposite corner.
    ExpectPoint(own.ViewCorner(own.quads.front(), 0), Point(10 + 2 * (5 - 64), 20 + 2 * (5 - 32)));
    ExpectPoint(own.ViewCorner(own.quads.front(), 2), Point(10 + 2 * (5 + 64), 20 + 2 * (5 + 32)));
}

TEST_F(SpriteRenderListTest, SetTextureRectClearsExplicitTexCoords)
{
    engine::Sprite* sprite = AddSprite(Rect(0, 0, 256, 128));
    // Coordinates outside 0 .. 1 are kept as given and not clamped.
    sprite->SetTexCoords(Point(-1, 3), Point(2, 3), Point(2, -1), Point(-1, -1));
    ExpectPoint(OnlyQuad().texCoords[0], Point(-1, 3));
    ExpectPoint(OnlyQuad().texCoords[2], Point(2, -1));
    EXPECT_EQ(sprite->ContentSize(), engine::Size(256, 128)); // coordinates leave the size

    sprite->SetTextureRect(Rect(128, 0, 128, 64));
    EXPECT_FALSE(sprite->HasTexCoords());
    EXPECT_EQ(sprite->ContentSize(), engine::Size(128, 64));
    // The new rectangle is the right half and the upper half of the texture: u runs from 0.5 to 1
    // and v from 0 at the top to 0.5 at the bottom.
    ExpectPoint(OnlyQuad().texCoords[0], Point(0.5f, 0.5f));
    ExpectPoint(OnlyQuad().texCoords[2], Point(1.0f, 0.0f));
}

TEST_F(SpriteRenderListTest, TextureScaleOnAHalfSizeImageSelectsTheSameRegion)
{
    engine::Texture2D* half = MakeTexture(128, 64);
    engine::SpriteBatchNode* halfBatch = engine::SpriteBatchNode::CreateWithTexture(half);
    scene->AddChild(halfBatch);
    halfBatch->Release();

    // A negative origin and a tiny size, as tiled walls use, as well as an ordinary rectangle.
    for (const Rect& rect : {Rect(64, 32, 128, 64), Rect(-8, -4, 0.5f, 1024), Rect(0, 0, 256, 128)})
    {
        SCOPED_TRACE(rect.origin.x);
        // Both batches are emptied, so each frame has one sprite from each of them to compare.
        batch->RemoveAllChildren(true);
        halfBatch->RemoveAllChildren(true);
        engine::Sprite* full = AddSprite(rect);
        engine::Sprite* reduced = engine::Sprite::CreateWithTexture(half, rect);
        // The rectangle stays in the units of the full image and the scale converts it: 64 * 0.5 /
        // 128 gives the same 0.25 as 64 / 256. The content size must not shrink with it.
        reduced->SetTextureScale(0.5f);
        halfBatch->AddChild(reduced);
        reduced->Release();
        EXPECT_EQ(reduced->ContentSize(), full->ContentSize());

        const engine::RenderList& list = Frame();
        ASSERT_EQ(list.Groups().size(), 2u);
        // Groups come in the order the batches were added to the scene, so the fixture's batch is
        // first.
        const engine::Quad& a = list.Groups()[0].quads.front();
        const engine::Quad& b = list.Groups()[1].quads.front();
        for (int corner = 0; corner < 4; ++corner)
        {
            ExpectPoint(b.texCoords[corner], a.texCoords[corner]);
            ExpectPoint(b.corners[corner], a.corners[corner]);
        }
    }
    half->Release();
}

TEST_F(SpriteRenderListTest, CustomDrawingEmitsQuadsUnderThePushedTransform)
{
    class Emitter : public engine::Node
    {
    public:
        void Draw(engine::RenderList& list) override
        {
            // Blending is a switch on the list: CustomBlend gives the mode asked for only while it
            // is on, and None otherwise.
            list.EnableBlend(true);
            // A group takes the transform in force when it is added. The move and the doubling
            // apply to the first group only, because the matrix is popped before the second.
            list.PushMatrix();
            list.Translate(10, 20);
            list.Scale(2, 2);
            engine::RenderGroup& group =
                list.AddGroup(nullptr, list.CustomBlend(engine::BlendMode::Additive), this);
            engine::Quad quad;
            quad.corners = {Point(0, 0), Point(1, 0), Point(1, 1), Point(0, 1)};
            group.quads.push_back(quad);
            list.PopMatrix();
            list.EnableBlend(false);
            list.AddGroup(nullptr, list.CustomBlend(engine::BlendMode::Alpha), this)
                .quads.push_back(quad);
        }
    };
    auto* emitter = new Emitter();
    emitter->SetPosition(Point(100, 0));
    scene->AddChild(emitter);
    emitter->Release();

    const engine::RenderList& list = Frame();
    // The emitter passed itself as the source, which is how its groups are picked out of the
    // frame.
    const auto groups = list.GroupsFrom(emitter);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->blend, engine::BlendMode::Additive);
    const engine::Quad& quad = groups[0]->quads.front();
    // The corner at 1,1 doubles to 2,2, moves by 10,20 and then by the node's 100,0, which makes
    // 112,22. The second group has just the node's position, hence 101,1.
    ExpectPoint(groups[0]->ViewCorner(quad, 2), Point(112, 22));
    EXPECT_EQ(groups[1]->blend, engine::BlendMode::None);
    ExpectPoint(groups[1]->ViewCorner(quad, 2), Point(101, 1));
}

} // namespace
