/*
 * Puts pick-ups at chosen ages, draws them and compares the resulting sprites, labels and quads
 * with expected images, sizes and places. In the fixture tests Make creates and registers a
 * pick-up, Show brings it to an age and draws a frame, and the checks then read the scene.
 * Expected places are given in world units and pass through the scene's camera transform, so sizes
 * are multiplied by the zoom as well. The tail's label is tested apart, in scenes of several
 * widths and zooms.
 */
#include "WorldView/Objects/PowerUpBlockVisualizer.h"

#include "OverlayTestScene.h"
#include "Presentation/Gui/Label.h"
#include "Presentation/Renderer.h"
#include "Simulation/Objects/PowerUpBlock.h"
#include "engine/Director.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using Orvane::PowerUpBlock;
using Orvane::Rendering::PowerUpBlockVisualizer;

namespace
{

constexpr float Pi = 3.14159265f;

// The game screen's pick-up renderer over a scene with the test atlas.
class PowerUpBlockVisualizerTest : public ::testing::Test
{
protected:
    // The fixture owns the pick-up through a unique_ptr, so the returned pointer stays valid when
    // the vector grows and also after RemoveRenderable. The default size of 2 by 3 is what the
    // literal 2.0f and 3.0f in the size checks below refer to.
    PowerUpBlock* Make(PowerUpBlock::PowerUpType type, const b2Vec2& position = b2Vec2(4.0f, 6.0f),
                       const b2Vec2& size = b2Vec2(2.0f, 3.0f), const std::string& value = "2")
    {
        pickUps.push_back(std::make_unique<PowerUpBlock>(position, size, false, type, value));
        renderer->AddRenderable(pickUps.back().get());
        return pickUps.back().get();
    }

    // The pick-up at an age, drawn.
    void Show(PowerUpBlock* pickUp, float age)
    {
        // Update takes a time step, so the age already reached is subtracted: going from 0.3 to
        // 0.74 advances by 0.44. The tests list their ages in rising order, which keeps the step
        // from being negative.
        pickUp->Update(age - pickUp->GetProgress());
        renderer->Render(&scene.camera);
        scene.Draw();
    }

    void ExpectAt(const engine::Sprite* sprite, const b2Vec2& world)
    {
        const engine::Point view = scene.T(world);
        EXPECT_NEAR(sprite->Position().x, view.x, 1e-3);
        EXPECT_NEAR(sprite->Position().y, view.y, 1e-3);
    }

    OverlayTestScene scene;
    std::vector<std::unique_ptr<PowerUpBlock>> pickUps;
    // Declared last on purpose of order: its initializer needs the scene's textures, and it is
    // destroyed first, while the pick-ups and the scene it refers to still exist.
    std::unique_ptr<Orvane::Rendering::Renderer<PowerUpBlock, PowerUpBlockVisualizer>> renderer =
        std::make_unique<Orvane::Rendering::Renderer<PowerUpBlock, PowerUpBlockVisualizer>>(
            scene.textures.get());
};

TEST_F(PowerUpBlockVisualizerTest, EachTypeShowsItsOwnImagesAndTakesThemAwayWhenRemoved)
{
    struct Case
    {
        PowerUpBlock::PowerUpType type;
        std::vector<std::string> images;
        // Children expected on the text layer; the tail is the one type that also shows its value
        // as text.
        int labels;
    };
    // The value 7 stands for a type without pictures: it must be accepted and show nothing,
    // neither sprite nor label.
    const Case cases[] = {
        {PowerUpBlock::PickUpFire, {"Powerups/Fire/icon1"}, 0},
        {PowerUpBlock::PickUpPinCushion, {"Powerups/PinCushion/icon"}, 0},
        {PowerUpBlock::PickUpDynamite, {"Powerups/Dynamite/icon", "Powerups/Dynamite/flame1"}, 0},
        {PowerUpBlock::PickUpIce, {"Powerups/Ice/icon"}, 0},
        {PowerUpBlock::PickUpTail, {"Powerups/Tail/icon"}, 1},
        {static_cast<PowerUpBlock::PowerUpType>(7), {}, 0},
    };
    for (const Case& c : cases)
    {
        PowerUpBlock* pickUp = Make(c.type);
        Show(pickUp, 0.0f);
        EXPECT_EQ(scene.Sprites().size(), c.images.size()) << c.type;
        for (const std::string& image : c.images)
        {
            if (engine::Sprite* sprite = scene.Showing(image))
            {
                EXPECT_EQ(sprite->ZOrder(), 0) << image;
            }
        }
        EXPECT_EQ(scene.textLayer->ChildrenCount(), c.labels) << c.type;
        // Removing the pick-up must clear its sprites and label at once, which also leaves an
        // empty scene for the next case.
        renderer->RemoveRenderable(pickUp);
        EXPECT_TRUE(scene.Sprites().empty()) << c.type;
        EXPECT_EQ(scene.textLayer->ChildrenCount(), 0) << c.type;
    }
}

TEST_F(PowerUpBlockVisualizerTest, FireIconShowsFourFramesASecondAsWideAsThePickUp)
{
    PowerUpBlock* pickUp = Make(PowerUpBlock::PickUpFire);
    struct Case
    {
        float age;
        int frame;
    };
    // The frames agree with the whole part of age times 4, modulo 4, plus 1. At 2.3 that is 9,
    // then 1, so frame 2; at 2.99 it is 11, then 3, so frame 4; at 3.0 the cycle starts over.
    for (const Case& c : {Case{0.0f, 1}, Case{0.3f, 2}, Case{0.74f, 3}, Case{2.3f, 2},
                          Case{2.99f, 4}, Case{3.0f, 1}})
    {
        Show(pickUp, c.age);
        const std::string name = "Powerups/Fire/icon" + std::to_string(c.frame);
        ASSERT_EQ(scene.Sprites().size(), 1u);
        engine::Sprite* icon = scene.Sprites()[0];
        EXPECT_EQ(icon->TextureRect(), scene.Rect(name)) << c.age;
        EXPECT_NEAR(icon->ScaleX() * scene.Rect(name).size.width, 2.0f * scene.Zoom(), 1e-3);
        EXPECT_FLOAT_EQ(icon->ScaleY(), icon->ScaleX());
        ExpectAt(icon, pickUp->GetPosition());
    }
}

TEST_F(PowerUpBlockVisualizerTest, PinCushionAndTailBobHalfAUnitEveryPiSeconds)
{
    for (PowerUpBlock::PowerUpType type :
         {PowerUpBlock::PickUpPinCushion, PowerUpBlock::PickUpTail})
    {
        const std::string name =
            type == PowerUpBlock::PickUpTail ? "Powerups/Tail/icon" : "Powerups/PinCushion/icon";
        PowerUpBlock* pickUp = Make(type);
        // Taken before the first frame, so the rises below are measured from the place where the
        // pick-up was made.
        const b2Vec2 rest = pickUp->GetPosition();
        struct Case
        {
            float age;
            float rise;
        };
        // The rises follow 0.5 times the sine of twice the age: Pi / 4 gives the sine of Pi / 2
        // and so 0.5, and 3 Pi / 4 gives -0.5. The last case lies one full period after the second
        // and must match it.
        for (const Case& c : {Case{0.0f, 0.0f}, Case{Pi / 4.0f, 0.5f}, Case{Pi / 2.0f, 0.0f},
                              Case{3.0f * Pi / 4.0f, -0.5f}, Case{Pi + Pi / 4.0f, 0.5f}})
        {
            Show(pickUp, c.age);
            engine::Sprite* icon = scene.Showing(name);
            ASSERT_NE(icon, nullptr);
            const engine::Point view = scene.T(b2Vec2(rest.x, rest.y + c.rise));
            EXPECT_NEAR(icon->Position().x, view.x, 1e-3) << c.age;
            EXPECT_NEAR(icon->Position().y, view.y, 2e-3) << c.age;
        }
        // As wide as the pick-up, the tail twice as wide.
        const float widths = type == PowerUpBlock::PickUpTail ? 2.0f : 1.0f;
        EXPECT_NEAR(scene.Showing(name)->ScaleX() * scene.Rect(name).size.width,
                    widths * pickUp->GetSize().x * scene.Zoom(), 1e-3);
        // Both types use the same scene, so the first one's sprite is taken away before the second
        // is made.
        renderer->RemoveRenderable(pickUp);
    }
}

TEST_F(PowerUpBlockVisualizerTest, DynamiteFuseFlameBurnsOverTheIconAtOneAndAHalfTheHeight)
{
    PowerUpBlock* pickUp = Make(PowerUpBlock::PickUpDynamite);
    struct Case
    {
        float age;
        int frame;
    };
    // Three flame images fill a loop of 0.2 seconds, 15 a second. At 0.15 the count is 2.25, so
    // the third image; at 0.2 it wraps to the first; at 1.19 it is 17, which leaves 2 and gives
    // the third.
    for (const Case& c :
         {Case{0.0f, 1}, Case{0.07f, 2}, Case{0.15f, 3}, Case{0.2f, 1}, Case{1.19f, 3}})
    {
        Show(pickUp, c.age);
        const std::vector<engine::Sprite*> sprites = scene.Sprites();
        ASSERT_EQ(sprites.size(), 2u);
        engine::Sprite* icon = sprites[0];
        engine::Sprite* flame = sprites[1];
        EXPECT_EQ(icon->TextureRect(), scene.Rect("Powerups/Dynamite/icon"));
        EXPECT_EQ(flame->TextureRect(),
                  scene.Rect("Powerups/Dynamite/flame" + std::to_string(c.frame)))
            << c.age;
        // The icon's image is scaled to the pick-up's height of 3 and then by 1.5, so it stands
        // 4.5 world units tall. The flame takes the icon's scale, not one worked out from its own
        // image.
        const float scale =
            3.0f / scene.Rect("Powerups/Dynamite/icon").size.height * scene.Zoom() * 1.5f;
        EXPECT_NEAR(icon->ScaleX(), scale, 1e-4);
        EXPECT_NEAR(flame->ScaleX(), scale, 1e-4);
        // Anchored at the middle of its lower edge, the flame rises from the pick-up's position,
        // while the icon is centred on the same point.
        EXPECT_EQ(flame->AnchorPoint(), engine::Point(0.5f, 0.0f));
        ExpectAt(icon, pickUp->GetPosition());
        ExpectAt(flame, pickUp->GetPosition());
    }
    // The flame's quad follows the icon's in the drawn batch.
    const std::vector<engine::Quad> quads = [&]
    {
        // Joins the quads of all the batch's groups in list order, so the checks do not depend on
        // how many groups the two sprites were split into.
        std::vector<engine::Quad> all;
        for (const engine::RenderGroup* group :
             engine::Director::Shared().LastRenderList().GroupsFrom(scene.Batch()))
        {
            all.insert(all.end(), group->quads.begin(), group->quads.end());
        }
        return all;
    }();
    ASSERT_EQ(quads.size(), 2u);
    // The second quad is the flame: its lower edge runs through the icon's middle.
    const engine::Point middle = scene.T(pickUp->GetPosition());
    EXPECT_NEAR(quads[1].corners[0].y, middle.y, 1e-3);
    // Corners 0 and 3 are the ends of a side edge, so a sum of twice the middle means the icon is
    // centred on it vertically.
    EXPECT_NEAR(quads[0].corners[0].y + quads[0].corners[3].y, 2.0f * middle.y, 1e-3);
}

TEST_F(PowerUpBlockVisualizerTest, IceIconIsAsWideAsThePickUpAndStandsStill)
{
    PowerUpBlock* pickUp = Make(PowerUpBlock::PickUpIce);
    for (float age : {0.0f, 0.8f, 2.5f})
    {
        Show(pickUp, age);
        engine::Sprite* icon = scene.Showing("Powerups/Ice/icon");
        ASSERT_NE(icon, nullptr);
        ExpectAt(icon, pickUp->GetPosition());
        EXPECT_NEAR(icon->ScaleX() * scene.Rect("Powerups/Ice/icon").size.width,
                    2.0f * scene.Zoom(), 1e-3);
    }
}

// Each case builds its own scene, because screen width and zoom vary here and the fixture's scene
// is fixed.
TEST(PowerUpBlockTailVisualizer, RedNumberOfTailsSitsOneUnitLeftOfAndAboveTheIcon)
{
    struct Case
    {
        float width;
        float zoom;
        float fontSize;
    };
    // The sizes agree with zoom * 2048 / width: 30 * 2048 / 1024 is 60, and 20 * 2048 / 800 is
    // 51.2, which becomes 51.
    for (const Case& c :
         {Case{2048.0f, 60.0f, 60.0f}, Case{1024.0f, 30.0f, 60.0f}, Case{800.0f, 20.0f, 51.0f}})
    {
        OverlayTestScene scene(c.width, c.width * 0.75f, c.zoom, b2Vec2(-2.0f, -3.0f));
        Orvane::Rendering::Renderer<PowerUpBlock, PowerUpBlockVisualizer> renderer(
            scene.textures.get());
        PowerUpBlock pickUp(b2Vec2(5.0f, 4.0f), b2Vec2(1.5f, 1.5f), false, PowerUpBlock::PickUpTail,
                            "3");
        pickUp.Update(Pi / 4.0f); // at the top of its bob
        renderer.AddRenderable(&pickUp);
        renderer.Render(&scene.camera);
        ASSERT_EQ(scene.textLayer->ChildrenCount(), 1);
        auto* label = static_cast<Orvane::Gui::Label*>(scene.textLayer->GetChild(0));
        EXPECT_EQ(label->GetText(), "3");
        EXPECT_EQ(label->GetDesign(), "UI/Font");
        EXPECT_EQ(label->GetFont(), &scene.font);
        EXPECT_EQ(label->GetHAlign(), Orvane::Gui::Label::HorizontalAlignment::Center);
        EXPECT_EQ(label->GetVAlign(), Orvane::Gui::Label::VerticalAlignment::Center);
        EXPECT_NEAR(label->GetColor().r, 254.0f / 255.0f, 1e-4);
        EXPECT_FLOAT_EQ(label->GetColor().g, 0.0f);
        EXPECT_FLOAT_EQ(label->GetColor().b, 0.0f);
        // Font sizes are whole numbers.
        EXPECT_FLOAT_EQ(label->GetFontSize(), c.fontSize) << c.width;
        // The label moves with the bob: at rise 0.5 it belongs at x 5 - 1 = 4 and y 4 + 0.5 + 1 =
        // 5.5 in world units.
        const engine::Point expected = scene.T(b2Vec2(5.0f - 1.0f, 4.0f + 0.5f + 1.0f));
        EXPECT_NEAR(label->GetPosition().x, expected.x, 1e-2);
        EXPECT_NEAR(label->GetPosition().y, expected.y, 1e-2);
    }
}

} // namespace
