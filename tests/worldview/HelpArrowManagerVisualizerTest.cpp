/*
 * Checks what is drawn for tutorial help arrows: an arrow or ring sprite, plus a label when the
 * arrow carries text. The fixture hands the renderer a manager that is still empty, so sprites
 * appear and vanish through the manager's events. A test adds an arrow for a target, lets Show
 * move time to a wanted phase and render, then asks the scene for sprites and labels. The label
 * font is a static shared by the visualizers, so its lifetime is tested across two renderers.
 */
#include "WorldView/Tutorial/HelpArrowManagerVisualizer.h"

#include "OverlayTestScene.h"
#include "Presentation/Gui/Label.h"
#include "Presentation/Renderer.h"
#include "Simulation/Tutorial/HelpArrowManager.h"
#include "Simulation/World/IPointable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using Orvane::HelpArrowManager;
using Orvane::Rendering::HelpArrowManagerVisualizer;

namespace
{

// Something to point at: the arrow stands at a fixed point, turned by a fixed angle.
class Target : public Orvane::IPointable
{
public:
    Target(const b2Vec2& point, float angle) : point(point), angle(angle) {}
    // Ignores the phase and the arrow type, so a change seen between two phases never comes from
    // the target.
    b2Vec2 PointHere(float /*phase*/, const std::string& /*arrowType*/, float* rotation,
                     std::string* /*image*/) override
    {
        *rotation = angle;
        return point;
    }

    b2Vec2 point;
    float angle = 0.0f;
};

class HelpArrowTest : public ::testing::Test
{
protected:
    HelpArrowTest()
    {
        renderer = std::make_unique<
            Orvane::Rendering::Renderer<HelpArrowManager, HelpArrowManagerVisualizer>>(
            scene.textures.get());
        renderer->AddRenderable(&manager);
    }
    ~HelpArrowTest() override { renderer.reset(); }

    // The arrows at a phase (the one of the target's arrow), drawn.
    void Show(float phase, Target* target = nullptr)
    {
        // Update takes a time step, so the wanted phase becomes the difference from the arrow's
        // present one: going from 0.5 to 0.9 steps by 0.4. The target must already have an arrow
        // in the manager, because the result of GetArrow is used unchecked.
        manager.Update(phase - manager.GetArrow(target != nullptr ? target : &first)->GetPeriod());
        renderer->Render(&scene.camera);
    }

    OverlayTestScene scene;
    HelpArrowManager manager;
    Target first{b2Vec2(3.0f, 4.0f), 0.5f};
    Target second{b2Vec2(-2.0f, 1.0f), 0.0f};
    std::unique_ptr<Orvane::Rendering::Renderer<HelpArrowManager, HelpArrowManagerVisualizer>>
        renderer;
};

TEST_F(HelpArrowTest, PlainArrowPointsItsTipAtTheTarget)
{
    manager.Add(&first, "");
    Show(0.3f);
    engine::Sprite* arrow = scene.Showing("Help/arrow");
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->ZOrder(), 100);
    EXPECT_EQ(arrow->AnchorPoint(), engine::Point(1.0f, 0.5f));
    EXPECT_NEAR(arrow->Position().x, scene.T(first.point).x, 1e-3);
    EXPECT_NEAR(arrow->Position().y, scene.T(first.point).y, 1e-3);
    // World angles are in radians and sprite rotation is in degrees with the opposite sign, so 0.5
    // becomes about -28.65.
    EXPECT_NEAR(arrow->Rotation(), -0.5f * 57.2958f, 1e-3);
    EXPECT_NEAR(arrow->ScaleX(), scene.Zoom() * 0.025f, 1e-5);
    EXPECT_EQ(arrow->Opacity(), 255);
    EXPECT_EQ(scene.textLayer->ChildrenCount(), 0) << "no text, no label";
}

TEST_F(HelpArrowTest, TapRingGrowsAndFadesEverySecond)
{
    manager.Add(&first, "click");
    struct Case
    {
        float phase;
        int opacity;
        float scale;
    };
    // The cases fit an opacity of 255 * (1 - phase) cut to a whole number, so 127.5 gives 127, and
    // a scale of 0.8 + 2.5 * phase, so 0.5 gives 2.05.
    for (const Case& c : {Case{0.0f, 255, 0.8f}, Case{0.5f, 127, 2.05f}, Case{0.9f, 25, 3.05f}})
    {
        Show(c.phase);
        engine::Sprite* ring = scene.Showing("Help/ring");
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->AnchorPoint(), engine::Point(0.5f, 0.5f));
        EXPECT_EQ(ring->Opacity(), c.opacity) << c.phase;
        EXPECT_NEAR(ring->ScaleX(), scene.Zoom() * 0.025f * c.scale, 1e-4) << c.phase;
    }
}

TEST_F(HelpArrowTest, LabelAboveTheArrowBlinksTwiceEachCycle)
{
    manager.Add(&first, "click", "42", 40.0f);
    Show(0.0f);
    ASSERT_EQ(scene.textLayer->ChildrenCount(), 1);
    auto* label = static_cast<Orvane::Gui::Label*>(scene.textLayer->GetChild(0));
    EXPECT_EQ(label->GetText(), "42");
    EXPECT_EQ(label->GetZOrder(), 2000);
    EXPECT_EQ(label->GetDesign(), "UI/Font");
    EXPECT_EQ(label->GetFont(), HelpArrowManagerVisualizer::TextFont);
    EXPECT_FLOAT_EQ(label->GetFontSize(), 40.0f);
    EXPECT_NEAR(label->GetColor().g, 210.0f / 255.0f, 1e-4);
    EXPECT_NEAR(label->GetColor().b, 77.0f / 255.0f, 1e-4);
    const engine::Point above = scene.T(b2Vec2(first.point.x, first.point.y + 1.5f));
    EXPECT_NEAR(label->GetPosition().x, above.x, 1e-3);
    EXPECT_NEAR(label->GetPosition().y, above.y, 1e-3);
    struct Case
    {
        float phase;
        bool shown;
    };
    // Each half of the cycle has a shown part and then a hidden one. The label fetched before the
    // loop is asked each time, so it must be hidden and shown again, not rebuilt.
    for (const Case& c : {Case{0.1f, true}, Case{0.3f, false}, Case{0.55f, true}, Case{0.8f, false},
                          Case{0.99f, false}})
    {
        Show(c.phase);
        EXPECT_EQ(label->GetVisible(), c.shown) << c.phase;
    }
}

TEST_F(HelpArrowTest, ArrowOfAnotherTypeHasAnEmptyPicture)
{
    manager.Add(&first, "wiggle");
    Show(0.2f);
    ASSERT_EQ(scene.Sprites().size(), 1u);
    EXPECT_EQ(scene.Sprites()[0]->TextureRect().size, engine::Size(0.0f, 0.0f));
}

TEST_F(HelpArrowTest, ArrowsComeAndGoWithTheManagersEvents)
{
    manager.Add(&first, "", "7", 20.0f);
    manager.Add(&second, "click");
    Show(0.1f);
    EXPECT_EQ(scene.Sprites().size(), 2u);
    EXPECT_EQ(scene.textLayer->ChildrenCount(), 1);
    // Replacing the first arrow removes the old one first.
    manager.Add(&first, "click");
    // No Show runs before these checks: the events themselves must swap the sprites and drop the
    // old label. The two rings belong to the second arrow and the replacement.
    EXPECT_EQ(scene.SpritesOf("Help/ring").size(), 2u);
    EXPECT_TRUE(scene.SpritesOf("Help/arrow").empty());
    EXPECT_EQ(scene.textLayer->ChildrenCount(), 0);
    manager.Remove(&second);
    EXPECT_EQ(scene.Sprites().size(), 1u);
    manager.RemoveAll();
    EXPECT_TRUE(scene.Sprites().empty());
}

TEST_F(HelpArrowTest, FontLivesWhileAnyManagerVisualizerDoes)
{
    ASSERT_NE(HelpArrowManagerVisualizer::TextFont, nullptr);
    Orvane::Gui::GuiFont* font = HelpArrowManagerVisualizer::TextFont;
    HelpArrowManager other;
    {
        // Inside this block the name second means a renderer and hides the fixture's target. It is
        // destroyed at the closing brace, while the other manager still exists.
        Orvane::Rendering::Renderer<HelpArrowManager, HelpArrowManagerVisualizer> second(
            scene.textures.get());
        second.AddRenderable(&other);
        EXPECT_EQ(HelpArrowManagerVisualizer::TextFont, font);
        other.Add(&first, "", "5", 10.0f);
    }
    // The second going leaves the first's labels their font.
    EXPECT_EQ(HelpArrowManagerVisualizer::TextFont, font);
    manager.Add(&second, "", "9", 10.0f);
    // The target is passed because this manager has no arrow for the default one; first was added
    // to the other manager.
    Show(0.1f, &second);
    EXPECT_GT(font->GetTextWidth("9", 10.0f), 0.0f);
    // The last visualizer goes here, so the shared font pointer must be cleared, although the
    // manager still holds its arrow.
    renderer->RemoveRenderable(&manager);
    EXPECT_EQ(HelpArrowManagerVisualizer::TextFont, nullptr);
    EXPECT_EQ(scene.textLayer->ChildrenCount(), 0);
    EXPECT_TRUE(scene.Sprites().empty());
}

} // namespace
