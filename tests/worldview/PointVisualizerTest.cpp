/*
 * Adds points to a renderer and checks the label each one puts under the static TextParent: its
 * text and size, its removal with the point, and that its parent may be deleted first.
 */
#include "WorldView/Interface/PointVisualizer.h"

#include "OverlayTestScene.h"
#include "Presentation/Gui/Label.h"
#include "Presentation/Renderer.h"
#include "Simulation/World/Point.h"

#include <gtest/gtest.h>

#include <memory>

using Orvane::Point;
using Orvane::Rendering::PointVisualizer;

namespace
{

TEST(PointVisualizer, FontSizeFollowsTheScreenWidth)
{
    OverlayTestScene scene(2048.0f, 1536.0f);
    Orvane::Rendering::Renderer<Point, PointVisualizer> renderer(scene.textures.get());
    Point point(250, b2Vec2(1.0f, 2.0f), 1.0f);
    renderer.AddRenderable(&point);
    ASSERT_EQ(scene.textLayer->ChildrenCount(), 1);
    auto* label = static_cast<Orvane::Gui::Label*>(scene.textLayer->GetChild(0));
    EXPECT_FLOAT_EQ(label->GetFontSize(), 160.0f);
    EXPECT_EQ(label->GetText(), "250");
    renderer.RemoveRenderable(&point);
    EXPECT_EQ(scene.textLayer->ChildrenCount(), 0);
}

TEST(PointVisualizer, ALabelDeletedWithItsTextLayerIsNotDeletedAgain)
{
    OverlayTestScene scene;
    auto* layer = new Orvane::Gui::Control();
    PointVisualizer::TextParent = layer;
    Point point(5, b2Vec2(0.0f, 0.0f), 1.0f);
    {
        Orvane::Rendering::Renderer<Point, PointVisualizer> renderer(scene.textures.get());
        renderer.AddRenderable(&point);
        ASSERT_EQ(layer->ChildrenCount(), 1);
        // The layer goes while the renderer still holds the point, so the renderer's own
        // destruction at the end of this scope must cope with the missing label too.
        delete layer;
        // Drawing and removing afterwards touch nothing of the deleted label.
        renderer.Render(&scene.camera);
    }
    // TextParent is static and would otherwise keep pointing at the deleted layer.
    PointVisualizer::TextParent = scene.textLayer;
}

} // namespace
