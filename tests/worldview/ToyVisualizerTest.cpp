/*
 * Draws real toys through the GL test window and reads back the textured quads to check picture,
 * placement and visibility. Each test adds toys to the simulation, registers them with a
 * ToyRenderer and calls Frame, which marks what is in view, renders and draws in that order.
 */
#include "WorldView/Objects/ToyVisualizer.h"

#include "WorldViewFixture.h"

#include "Presentation/Renderer.h"
#include "Simulation/Objects/Toy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{

using Orvane::ORVToyType;
using Orvane::Toy;
using Orvane::Rendering::Renderer;
using Orvane::Rendering::ToyVisualizer;
using ToyRenderer = Renderer<Toy, ToyVisualizer>;
using engine::Point;

constexpr float Zoom = 20.0f;

class ToyVisualizerTest : public WorldViewFixture
{
protected:
    ToyVisualizerTest() { LookAt(Point(0.0f, 0.0f), Zoom); }

    Toy& AddToy(ORVToyType type, bool isStatic = false, b2Vec2 position = b2Vec2(10.0f, 10.0f))
    {
        return Add(std::make_unique<Toy>(position, b2Vec2(2.0f, 3.0f), 0.4f, isStatic, type));
    }

    // MarkInView has to run first, because the renderer hides or shows a toy by the mark; with an
    // old mark the out-of-view test would see the previous camera.
    void Frame(ToyRenderer& renderer)
    {
        MarkInView();
        renderer.Render(&camera);
        Draw();
    }
};

TEST_F(ToyVisualizerTest, ImageByTypeAndLife)
{
    struct Case
    {
        int type;
        // The picture number follows the damage: no hits gives _01, one _02, two _03, and a dead
        // toy keeps _03.
        int hits; // 3 kills the toy
        const char* image;
    };
    const Case cases[] = {
        {Orvane::ToyDoll, 2, "Toys/doll_03"},
        {Orvane::ToyDuck, 0, "Toys/duck_01"},
        {Orvane::ToyTeddy, 1, "Toys/teddy_02"},
        {Orvane::ToyBall, 0, "Toys/ball_01"},
        {Orvane::ToyCar, 1, "Toys/car_02"},
        {Orvane::ToyHorse, 2, "Toys/horse_03"},
        {Orvane::ToySheep, 3, "Toys/sheep_03"},
        // The highest value the type can hold, past the toys with pictures.
        {7, 0, ""},
    };
    for (const Case& c : cases)
    {
        Toy& toy = AddToy(static_cast<ORVToyType>(c.type));
        for (int i = 0; i < c.hits; ++i)
        {
            toy.Damage();
        }
        ToyRenderer renderer(textures.get());
        renderer.AddRenderable(&toy);
        Frame(renderer);
        const std::vector<std::string> drawn = AtlasImagesDrawn();
        if (c.image[0] == '\0')
        {
            EXPECT_TRUE(drawn.empty()) << c.type;
        }
        else
        {
            ASSERT_EQ(drawn.size(), 1u) << c.type;
            EXPECT_EQ(drawn[0], c.image) << c.type << " after " << c.hits << " hits";
        }
        simulation.RemoveObject(&toy);
    }
}

TEST_F(ToyVisualizerTest, ToySitsOnItsBodyAndAPinnedOneWearsAPegOnItsCentre)
{
    Toy& car = AddToy(Orvane::ToyCar, true);
    ToyRenderer renderer(textures.get());
    renderer.AddRenderable(&car);
    Frame(renderer);
    const std::vector<engine::Quad> quads = QuadsOf("Atlas");
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(ImageOf(quads[0]), "Toys/car_01");
    const Point centre = camera.TransformPoint(Point(car.GetPosition().x, car.GetPosition().y));
    EXPECT_LT(Distance(Centre(quads[0]), centre), 0.05f);
    // Corner 0 to corner 1 is the bottom edge. The toy is 2 units wide at zoom 20, so the edge is
    // 40 pixels long, and turned by 0.4 radians it spans about 36.8 by 15.6.
    const Point bottom = quads[0].corners[1] - quads[0].corners[0];
    EXPECT_NEAR(bottom.x, 2.0f * Zoom * std::cos(0.4f), 0.05f);
    EXPECT_NEAR(bottom.y, 2.0f * Zoom * std::sin(0.4f), 0.05f);

    EXPECT_EQ(ImageOf(quads[1]), "Elements/peg");
    EXPECT_NEAR(quads[1].corners[1].x - quads[1].corners[0].x, 0.7f * Zoom, 0.01f);
    // The peg stays level although the car under it is turned.
    EXPECT_NEAR(quads[1].corners[1].y, quads[1].corners[0].y, 1e-3f);
    // The peg is pinned by a point inside its picture, about 68% across and 23% up from corner 0,
    // not by its middle. Plain interpolation along the two edges finds it because the peg is not
    // rotated.
    const Point anchor(
        quads[1].corners[0].x + 0.68085104f * (quads[1].corners[1].x - quads[1].corners[0].x),
        quads[1].corners[0].y + 0.23333335f * (quads[1].corners[3].y - quads[1].corners[0].y));
    EXPECT_LT(Distance(anchor, centre), 0.05f);
}

TEST_F(ToyVisualizerTest, ToysOutOfViewAreHiddenWithTheirPegs)
{
    Toy& near = AddToy(Orvane::ToyDuck, true);
    Toy& far = AddToy(Orvane::ToyDuck, true, b2Vec2(500.0f, 10.0f));
    ToyRenderer renderer(textures.get());
    renderer.AddRenderable(&near);
    renderer.AddRenderable(&far);
    const int made = SpriteCount();
    // Both ducks are static, so each has a body sprite and a peg sprite, made on registration
    // before any frame.
    EXPECT_EQ(made, 4);
    Frame(renderer);
    EXPECT_EQ(QuadsOf("Atlas").size(), 2u);
    // Moves the view to a place between the ducks at x 10 and x 500, so neither is in it.
    LookAt(Point(200.0f, 0.0f), Zoom);
    Frame(renderer);
    EXPECT_TRUE(QuadsOf("Atlas").empty());
    renderer.RemoveRenderable(&near);
    renderer.RemoveRenderable(&far);
    EXPECT_EQ(SpriteCount(), 0);
}

} // namespace
