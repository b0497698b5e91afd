/*
 * Checks that what a Control or TextureControl is told ends up in the engine's sprites and render
 * lists. Controls are hung under gui.root, changed, and then read back in one of two ways. Child
 * counts, scale, rotation and z order come straight from the node tree, which changes as soon as
 * the setter runs. Quads and render groups come from the last drawn frame, so gui.Frame() has to
 * run between a change and a look at them. Atlas sprites sit in the two batches of gui.Batch(),
 * while a TextureControl brings nodes of its own to gui.device.
 */
#include "Presentation/Gui/Control.h"
#include "Presentation/Gui/TextureControl.h"

#include "GuiTestScene.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Color4;
using engine::Point;
using engine::Size;
using Orvane::Gui::Control;
using Orvane::Gui::TextureControl;

namespace
{

class GuiVisualizerTest : public ::testing::Test
{
protected:
    // Fills every byte with 255, so the image is opaque white and only its size matters to a test.
    // It is saved into the scene's asset folder, where SetTexture then finds it by its bare name.
    // A failed ASSERT_TRUE leaves only this helper, not the test that called it.
    void WriteImage(const std::string& name, int width, int height) const
    {
        engine::PixelImage image;
        image.width = width;
        image.height = height;
        image.rgba.assign(static_cast<std::size_t>(width) * height * 4, 255);
        ASSERT_TRUE(image.SavePng(gui.assets / name));
    }

    // The bottom-left corners of the quads a batch drew, in drawing order.
    std::vector<Point> DrawnCorners(const engine::Node* batch) const
    {
        std::vector<Point> corners;
        for (const engine::Quad& quad : gui.DrawnQuads(batch))
        {
            corners.push_back(quad.corners[0]);
        }
        return corners;
    }

    // Built anew for each test, so batches, child counts and control indices start from the same
    // state every time.
    GuiTestScene gui;
};

TEST_F(GuiVisualizerTest, DesignMakesAndRemovesTheSpriteWithTheControlsLook)
{
    auto* panel = new Control(gui.root.get(), Point(10, 10), Size(0, 0));
    auto* box = new Control(panel, Point(100, 50), Size(64, 16));
    box->SetColor(0.5f, 0.5f, 0.5f, 0.5f);
    gui.Frame();
    EXPECT_TRUE(gui.DrawnQuads(gui.Batch(false)).empty()); // no design, no sprite

    box->SetDesign("Red"); // 32 x 32
    gui.Frame();
    std::vector<engine::Quad> quads = gui.DrawnQuads(gui.Batch(false));
    ASSERT_EQ(quads.size(), 1u);
    // Positions add up along the tree: (10, 10) of the panel plus (100, 50) gives (110, 60). The
    // opposite corner lies one control size further, at (174, 76), so the 32 x 32 design is
    // stretched to 64 x 16.
    EXPECT_EQ(quads[0].corners[0], Point(110, 60));
    EXPECT_EQ(quads[0].corners[2], Point(174, 76));
    // 0.5 * 255 is 127.5, and the fraction is dropped.
    EXPECT_EQ(quads[0].color, Color4(127, 127, 127, 127));
    EXPECT_FLOAT_EQ(quads[0].texCoords[1].x, 0.5f); // the left half of the atlas

    // The sprite follows moves of an ancestor, the anchor and the rotation.
    panel->SetPosition(Point(20, 10));
    box->SetAnchor(Point(0.5f, 0.5f));
    gui.Frame();
    quads = gui.DrawnQuads(gui.Batch(false));
    ASSERT_EQ(quads.size(), 1u);
    // The box now starts at (20 + 100, 10 + 50) = (120, 60). An anchor of one half moves it back
    // by half its size, (32, 8), to (88, 52).
    EXPECT_EQ(quads[0].corners[0], Point(88, 52));
    box->SetRotation(90.0f);
    const engine::Sprite* sprite =
        static_cast<const engine::Sprite*>(gui.Batch(false)->Children().at(0));
    // No frame has run since SetRotation, so the angle must reach the sprite directly.
    EXPECT_FLOAT_EQ(sprite->Rotation(), 90.0f);

    panel->SetVisible(false);
    gui.Frame();
    EXPECT_TRUE(gui.DrawnQuads(gui.Batch(false)).empty());
    panel->SetVisible(true);

    box->SetDesign("");
    // Read without a frame in between: the sprite has to leave the batch at once, not just stop
    // being drawn.
    EXPECT_TRUE(gui.Batch(false)->Children().empty());
}

TEST_F(GuiVisualizerTest, SpritesDrawInTreeOrderUnlessGivenAZOrder)
{
    auto* a = new Control(gui.root.get(), Point(1, 0), Size(1, 1));
    auto* a1 = new Control(a, Point(1, 0), Size(1, 1)); // at x 2
    auto* b = new Control(gui.root.get(), Point(3, 0), Size(1, 1));
    auto* front = new Control(gui.root.get(), Point(4, 0), Size(1, 1));
    front->SetZOrder(5);
    // Designs are given in a different order from the tree's, so drawing in order of sprite
    // creation would fail the test.
    for (Control* c : {b, front, a1, a})
    {
        c->SetDesign("Red");
    }
    auto* overlay = new Control(gui.root.get(), Point(5, 0), Size(1, 1));
    overlay->overlay = true;
    overlay->SetDesign("Blue");
    gui.Frame();
    // The x values name the controls. front comes first because its z order 5 is below the indices
    // from 10001 up that the others draw by; then follow a, its child a1 at 1 + 1 = 2, and b.
    EXPECT_EQ(DrawnCorners(gui.Batch(false)), (std::vector<Point>{{4, 0}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(DrawnCorners(gui.Batch(true)), (std::vector<Point>{{5, 0}}));
    // Indices count through the tree in pre-order: a1 takes the place between a and b.
    EXPECT_EQ(a->GetIndex(), 10001);
    EXPECT_EQ(b->GetIndex(), 10003);

    // Layers of the whole picture: the atlas, then separate images, then the overlay.
    WriteImage("Picture.png", 16, 8);
    auto* picture = new TextureControl(Point(0, 0), Size(32, 8));
    picture->SetParent(gui.root.get());
    picture->SetTexture("Picture.png");
    gui.Frame();
    std::vector<std::string> layers;
    // The groups come in drawing order. The separate image is recognised by its width of 16
    // pixels, as the atlas is 64 wide; groups that match none of the three are passed over.
    for (const engine::RenderGroup& group : engine::Director::Shared().LastRenderList().Groups())
    {
        if (group.source == gui.Batch(false))
        {
            layers.push_back("atlas");
        }
        else if (group.source == gui.Batch(true))
        {
            layers.push_back("overlay");
        }
        else if (group.texture != nullptr && group.texture->PixelsWide() == 16)
        {
            layers.push_back("picture");
        }
    }
    EXPECT_EQ(layers, (std::vector<std::string>{"atlas", "picture", "overlay"}));
}

TEST_F(GuiVisualizerTest, ControlsJoinAndLeaveTheRendererWithTheirTree)
{
    // Taken as a base because the renderer may already count controls of the scene itself, such as
    // the root.
    const int before = gui.renderer->GetRenderer().Count();
    auto* panel = new Control(Point(0, 0), Size(10, 10));
    new Control(panel);
    auto* second = new Control(panel);
    second->SetDesign("Blue");
    panel->SetParent(gui.root.get());
    // The panel and both children are counted, with or without a design. Only second has one, set
    // before it had a renderer, so a single sprite appears on joining.
    EXPECT_EQ(gui.renderer->GetRenderer().Count(), before + 3);
    EXPECT_EQ(gui.Batch(false)->Children().size(), 1u);

    panel->SetParent(nullptr);
    EXPECT_EQ(gui.renderer->GetRenderer().Count(), before);
    EXPECT_TRUE(gui.Batch(false)->Children().empty());
    second->SetDesign("Red"); // reaches no visual any more
    EXPECT_TRUE(gui.Batch(false)->Children().empty());
    delete panel;
}

TEST_F(GuiVisualizerTest, TextureControlReplacesItsImage)
{
    WriteImage("First.png", 16, 8);
    WriteImage("Second.png", 8, 8);
    auto* picture = new TextureControl(Point(10, 20), Size(32, 16));
    picture->SetParent(gui.root.get());
    const std::size_t atlasChildren = gui.device->Children().size();
    EXPECT_EQ(engine::Director::Shared().LastRenderList().Groups().size(), 0u);

    picture->SetTexture("First.png");
    // One image puts two nodes on the device. They are ordered by z, so the batch with the sprite,
    // at 10000, comes right after the atlas batch at 0.
    EXPECT_EQ(gui.device->Children().size(), atlasChildren + 2);
    EXPECT_EQ(gui.device->Children()[1]->ZOrder(), 10000);
    const engine::Node* batch = gui.device->Children()[1];
    ASSERT_EQ(batch->Children().size(), 1u);
    const auto* sprite = static_cast<const engine::Sprite*>(batch->Children()[0]);
    // The scale stretches the image to the control: 32 / 16 = 2.
    EXPECT_FLOAT_EQ(sprite->ScaleX(), 2.0f);
    EXPECT_EQ(sprite->Position(), Point(10, 20));

    picture->SetTextureCoords(Point(0, 1), Point(2, 1), Point(2, 0), Point(0, 0));
    gui.Frame();
    std::vector<engine::Quad> quads = gui.DrawnQuads(batch);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].texCoords[1], Point(2, 1));

    picture->SetZOrder(50);
    picture->SetTexture("Second.png");
    // The count is unchanged because the old image's nodes leave as the new ones arrive. Pointers
    // to the old batch and sprite must therefore be fetched again.
    EXPECT_EQ(gui.device->Children().size(), atlasChildren + 2);
    batch = gui.device->Children()[1];
    EXPECT_EQ(batch->ZOrder(), 50);
    sprite = static_cast<const engine::Sprite*>(batch->Children().at(0));
    // The new image is 8 wide, so 32 / 8 = 4.
    EXPECT_FLOAT_EQ(sprite->ScaleX(), 4.0f);
    EXPECT_TRUE(sprite->HasTexCoords()); // the coordinates given before still apply

    // All zero restores the image's own coordinates only for the next image.
    picture->SetTextureCoords(Point(), Point(), Point(), Point());
    EXPECT_TRUE(sprite->HasTexCoords());
    picture->SetTexture("First.png");
    sprite = static_cast<const engine::Sprite*>(gui.device->Children()[1]->Children().at(0));
    EXPECT_FALSE(sprite->HasTexCoords());

    picture->SetTexture("");
    EXPECT_EQ(gui.device->Children().size(), atlasChildren);

    // With its visual gone, the control's changes reach nothing.
    picture->SetTexture("First.png");
    picture->SetParent(nullptr);
    EXPECT_EQ(gui.device->Children().size(), atlasChildren);
    picture->SetTextureCoords(Point(), Point(), Point(), Point());
    picture->SetTexture("Second.png");
    EXPECT_EQ(gui.device->Children().size(), atlasChildren);
    delete picture;
}

TEST_F(GuiVisualizerTest, ImageWithoutAreaGetsNoInfiniteScale)
{
    auto* picture = new TextureControl(Point(0, 0), Size(32, 16));
    picture->SetParent(gui.root.get());
    // No such file was written, so the image has no size, and 32 / 0 would make the scale
    // infinite. Zero is expected instead.
    picture->SetTexture("Missing.png");
    gui.Frame();
    int sprites = 0;
    for (const engine::Node* child : gui.device->Children())
    {
        for (const engine::Node* sprite : child->Children())
        {
            ++sprites;
            EXPECT_FLOAT_EQ(sprite->ScaleX(), 0.0f);
            EXPECT_FLOAT_EQ(sprite->ScaleY(), 0.0f);
        }
    }
    // Without this count the loop would also pass if no sprite had been made at all.
    EXPECT_EQ(sprites, 1);
}

} // namespace
