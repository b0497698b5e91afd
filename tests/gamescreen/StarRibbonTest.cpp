/*
 * Checks the ribbon that shows the star targets: its texts, its tilted layout, its background
 * alpha and its slide into view. The ribbon's parts are children placed in its own space and
 * turned by 30 degrees, so positions are compared with rotated design coordinates. The slide
 * starts with StartAnimation and then advances only by the frame times the test passes in.
 */
#include "GameScreen/Menus/StarRibbon.h"

#include "Presentation/Gui/Label.h"

#include "MenuFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Orvane::StarRibbon;

namespace
{

class StarRibbonTest : public ::testing::Test, public MenuFixture
{
protected:
    StarRibbon* Make(bool opaque)
    {
        auto* ribbon = new StarRibbon(engine::Size(HudScene::Width, HudScene::Height), opaque);
        ribbon->SetParent(root);
        return ribbon;
    }
    const float s = HudScene::Width / 1024.0f;
};

TEST_F(StarRibbonTest, EveryPartIsTurnedWithTheRibbon)
{
    StarRibbon* ribbon = Make(true);
    ribbon->Display(&stats);
    EXPECT_EQ(ribbon->GetTwoStarLabel()->GetText(), "12500");
    EXPECT_EQ(ribbon->GetThreeStarLabel()->GetText(), "20000");
    int stars = 0;
    for (int i = 0; i < ribbon->ChildrenCount(); ++i)
    {
        EXPECT_FLOAT_EQ(ribbon->GetChild(i)->GetRotation(), 30.0f);
        // Five filled stars in total, two for the first target and three for the second.
        stars += ribbon->GetChild(i)->GetDesign() == "UI/star_filled" ? 1 : 0;
    }
    EXPECT_EQ(stars, 5);
    // A point (x, y) of the flat ribbon sits turned 30 degrees clockwise about its origin.
    struct Case
    {
        const Orvane::Gui::Control* part;
        float x;
        float y;
    };
    const std::vector<Case> cases = {
        {ribbon->GetBackground(), -150.0f * s, 0.0f},
        {ribbon->GetTwoStarLabel(), 280.0f * s, 89.0f * s},
        {ribbon->GetThreeStarLabel(), 280.0f * s, 30.0f * s},
    };
    // This is the cosine of 30 degrees; the 0.5 below is the sine. In design units the two-star
    // label at (280, 89) lands at x = 242.5 + 44.5 = 287.0 and y = 77.1 - 140 = -62.9.
    const float c = std::sqrt(3.0f) / 2.0f;
    for (const Case& k : cases)
    {
        EXPECT_NEAR(k.part->GetPosition().x, k.x * c + k.y * 0.5f, 0.01f);
        EXPECT_NEAR(k.part->GetPosition().y, k.y * c - k.x * 0.5f, 0.01f);
    }
    gui.Frame();
    EXPECT_EQ(gui.DrawnCount("UI/point_ribbon_bg"), 1);
    EXPECT_EQ(gui.DrawnCount("UI/star_filled"), 5);
}

TEST_F(StarRibbonTest, OnlyTheOpaqueRibbonHidesWhatIsBehindIt)
{
    EXPECT_FLOAT_EQ(Make(true)->GetBackground()->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(Make(false)->GetBackground()->GetColor().a, 0.5f);
}

TEST_F(StarRibbonTest, SlidesUpFromTheLowerLeftInHalfASecondAndStops)
{
    StarRibbon* ribbon = Make(true);
    ribbon->StartAnimation();
    // A frame of no duration puts the ribbon at its starting point without using up any of the
    // slide.
    gui.Frame(0.0f);
    EXPECT_FLOAT_EQ(ribbon->GetPosition().x, -70.0f * s);
    EXPECT_FLOAT_EQ(ribbon->GetPosition().y, -80.0f * s);
    float lastY = ribbon->GetPosition().y;
    // Eight steps of 1/16 s add up to exactly 0.5 s with no rounding. At that instant the ribbon
    // still counts as animating, and the ninth step ends it.
    for (int i = 0; i < 8; ++i)
    {
        gui.Frame(1.0f / 16.0f);
        EXPECT_GE(ribbon->GetPosition().y, lastY);
        lastY = ribbon->GetPosition().y;
        // Starting again while sliding changes nothing.
        ribbon->StartAnimation();
    }
    EXPECT_TRUE(ribbon->IsAnimating());
    gui.Frame(1.0f / 16.0f);
    EXPECT_FALSE(ribbon->IsAnimating());
    EXPECT_FLOAT_EQ(ribbon->GetPosition().x, -30.0f * s);
    EXPECT_FLOAT_EQ(ribbon->GetPosition().y, 140.0f * s);
    // Stopped, it stays where it is.
    ribbon->SetPosition(engine::Point(1.0f, 2.0f));
    // A slide still running would overwrite the position set by hand within these frames.
    gui.Frames(5);
    EXPECT_FLOAT_EQ(ribbon->GetPosition().x, 1.0f);
}

} // namespace
