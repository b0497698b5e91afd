/*
 * Drives a combo wheel through its life on a GUI scene: hidden, sliding in, lit and coloured by
 * scores, shaking on a multiplier step, and sliding out when no news comes. News enters through
 * SetWheelColor or SetMultiplier, then frames are run and the position, visibility and drawn
 * images are compared with the timetable. Frames last 1/60 s, and the counts stop just short of or
 * just past a deadline so that rounding cannot decide a test.
 */
#include "GameScreen/Menus/ComboWheel.h"

#include "Presentation/Gui/GuiFont.h"
#include "Presentation/Gui/Label.h"

#include "HudScene.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Point;
using Orvane::ComboWheel;
using Color = Orvane::Gui::Control::Color;

namespace
{

constexpr float WheelW = 328.5f;
constexpr float WheelH = 283.5f;
// The wheel's layout is 438 units wide, so K = 328.5 / 438 = 0.75 turns layout units into screen
// units.
constexpr float K = WheelW / 438.0f;
const Color Cyan{165 / 255.0f, 1.0f, 1.0f, 1.0f};
const Color Green{0.0f, 1.0f, 36 / 255.0f, 1.0f};

class ComboWheelTest : public ::testing::Test
{
protected:
    // The wheel is reset and one frame is run before a test begins, so each test starts from a
    // hidden wheel that has had no news.
    ComboWheelTest()
    {
        font.loadFromXML("Font.xml");
        wheel = new ComboWheel(gui.Show(), home, engine::Size(WheelW, WheelH), &font);
        wheel->Reset();
        gui.Frame();
    }

    int LitTriangles() const
    {
        int n = 0;
        for (int i = 0; i < 5; ++i)
        {
            n += wheel->GetTriangle(i)->GetVisible() ? 1 : 0;
        }
        return n;
    }

    // The resting place leaves a tenth of the wheel's size free at the far edges: x = 1024 -
    // 361.35 = 662.65 and y = 768 - 311.85 = 456.15.
    const Point home{1024.0f - 1.1f * WheelW, 768.0f - 1.1f * WheelH};
    HudScene gui;
    Orvane::Gui::GuiFont font;
    ComboWheel* wheel = nullptr;
};

TEST_F(ComboWheelTest, FirstScorerSlidesTheWheelInFromTheRightWithOnlyTheFirstTriangle)
{
    EXPECT_FALSE(wheel->GetVisible());
    EXPECT_EQ(gui.DrawnCount("ComboWheel/wheel"), 0);
    wheel->SetWheelColor(0, 1, Cyan);
    EXPECT_TRUE(wheel->GetIsShown());
    EXPECT_EQ(wheel->GetMultiplierLabel()->GetText(), "x1");
    EXPECT_EQ(wheel->GetBackLabel()->GetText(), "x1");
    EXPECT_TRUE(wheel->GetBox()->GetVisible());
    EXPECT_EQ(wheel->GetBox()->GetColor(), Cyan);
    EXPECT_EQ(LitTriangles(), 1);
    EXPECT_TRUE(wheel->GetTriangle(0)->GetVisible());
    EXPECT_EQ(wheel->GetTriangle(0)->GetColor(), Cyan);

    // The slide starts 1.3 widths right of home, at 662.65 + 427.05 = 1089.7, which is beyond the
    // 1024 wide screen. Every frame must bring the wheel strictly nearer without reaching home
    // before the half second is up.
    float x = home.x + 1.3f * WheelW;
    for (int i = 0; i < 29; ++i)
    {
        gui.Frame();
        EXPECT_LT(wheel->GetPosition().x, x);
        EXPECT_GT(wheel->GetPosition().x, home.x);
        EXPECT_FLOAT_EQ(wheel->GetPosition().y, home.y);
        x = wheel->GetPosition().x;
    }
    gui.Frames(2); // half a second in all
    EXPECT_EQ(wheel->GetPosition(), home);
    EXPECT_EQ(gui.DrawnCount("ComboWheel/wheel"), 1);
    EXPECT_EQ(gui.DrawnCount("ComboWheel/triangle"), 1);
}

TEST_F(ComboWheelTest, TrianglesStayLitInTheirColoursUntilANewWheelStarts)
{
    wheel->SetWheelColor(0, 1, Cyan);
    wheel->SetWheelColor(1, 1, Cyan);
    wheel->SetWheelColor(2, 1, Cyan);
    EXPECT_EQ(LitTriangles(), 3);
    // The multiplier stepped to 2 and its counter began again.
    wheel->SetWheelColor(0, 2, Green);
    wheel->SetWheelColor(1, 2, Green);
    // Counter 0 with multiplier 2 recolours the first triangle but puts none out, so the third
    // keeps the colour of the earlier step.
    EXPECT_EQ(LitTriangles(), 3);
    EXPECT_EQ(wheel->GetTriangle(0)->GetColor(), Green);
    EXPECT_EQ(wheel->GetTriangle(1)->GetColor(), Green);
    EXPECT_EQ(wheel->GetTriangle(2)->GetColor(), Cyan);
    EXPECT_EQ(wheel->GetBox()->GetColor(), Green);
    gui.Frames(31);
    EXPECT_EQ(gui.DrawnCount("ComboWheel/triangle"), 3);
    // A counter outside the five triangles lights none and harms nothing.
    wheel->SetWheelColor(5, 2, Cyan);
    wheel->SetWheelColor(-1, 2, Cyan);
    EXPECT_EQ(LitTriangles(), 3);
    // The box takes the new colour even when the counter matches no triangle.
    EXPECT_EQ(wheel->GetBox()->GetColor(), Cyan);
    // Counter 0 with multiplier 1 is a new wheel.
    wheel->SetWheelColor(0, 1, Green);
    EXPECT_EQ(LitTriangles(), 1);
    EXPECT_EQ(wheel->GetMultiplierLabel()->GetText(), "x1");
}

TEST_F(ComboWheelTest, SlidesOutTwoSecondsAfterTheLastNews)
{
    wheel->SetWheelColor(0, 1, Cyan);
    gui.Frames(90); // 1.5 s
    wheel->SetWheelColor(1, 1, Cyan);
    // That is 204 frames, or 3.4 s, after the first score. The wheel is still home only because
    // the second score started the two seconds again.
    gui.Frames(114); // 1.9 s after the last news
    EXPECT_TRUE(wheel->GetIsShown());
    EXPECT_EQ(wheel->GetPosition(), home);
    // 126 frames make 2.1 s since the last news, so the slide out has run for about a tenth of a
    // second.
    gui.Frames(12); // past 2 s: sliding out
    EXPECT_FALSE(wheel->GetIsShown());
    EXPECT_GT(wheel->GetPosition().x, home.x);
    gui.Frames(31);
    EXPECT_FALSE(wheel->GetVisible());
    EXPECT_FLOAT_EQ(wheel->GetPosition().x, home.x + 1.3f * WheelW);
    EXPECT_EQ(gui.DrawnCount("ComboWheel/wheel"), 0);
    // The next scorer slides it in again rather than popping it up.
    wheel->SetWheelColor(0, 1, Cyan);
    gui.Frame();
    // One frame into the slide the wheel is still more than a full width from home, having started
    // at 1.3 widths.
    EXPECT_GT(wheel->GetPosition().x, home.x + WheelW);
}

TEST_F(ComboWheelTest, MultiplierStepShakesWithinTheShrinkingBoundAndBlinksTheText)
{
    wheel->SetWheelColor(0, 1, Cyan);
    // The slide in has to be over first, or its movement would be taken for shaking.
    gui.Frames(31);
    wheel->SetMultiplier(3);
    EXPECT_EQ(wheel->GetMultiplierLabel()->GetText(), "x3");
    EXPECT_EQ(wheel->GetBackLabel()->GetText(), "x3");
    float timeLeft = 0.5f;
    bool moved = false;
    bool dimmed = false;
    for (int i = 0; i < 29; ++i)
    {
        gui.Frame();
        timeLeft -= 1.0f / 60.0f;
        const Point p = wheel->GetPosition();
        // The allowed offset shrinks with the time left: 40 * 0.483 * 0.75 = 14.5 after the first
        // frame and 0.5 after the 29th. The small addend absorbs rounding.
        const float bound = 40.0f * timeLeft * K + 1e-3f;
        EXPECT_LE(std::fabs(p.x - home.x), bound);
        EXPECT_LE(std::fabs(p.y - home.y), bound);
        moved = moved || p != home;
        const float a = wheel->GetTextImage()->GetColor().a;
        // The text blinks between two opacities, full and 0.2, with nothing in between.
        EXPECT_TRUE(a == 1.0f || std::fabs(a - 0.2f) < 1e-6f);
        dimmed = dimmed || a < 1.0f;
    }
    // A wheel that stood still with steady text would satisfy the bounds above, so the movement
    // and the dimming are asserted separately.
    EXPECT_TRUE(moved);
    EXPECT_TRUE(dimmed);
    gui.Frames(2);
    EXPECT_EQ(wheel->GetPosition(), home);
    // 29 + 2 + 31 = 62 frames since the step, just over a second.
    gui.Frames(31); // past the second of blinking
    EXPECT_FLOAT_EQ(wheel->GetTextImage()->GetColor().a, 1.0f);
}

TEST_F(ComboWheelTest, MultiplierPositionIsTheMiddleOfItsLabelOnTheScreen)
{
    wheel->SetWheelColor(0, 1, Cyan);
    gui.Frames(31);
    const Orvane::Gui::Label* label = wheel->GetMultiplierLabel();
    // The offsets are in layout units, scaled by K. Across, (20 + 75 + 25) * 0.75 = 90 gives x =
    // 752.65; upwards, (221 + 23 + 35) * 0.75 = 209.25 gives y = 665.4.
    const Point expected(home.x + 20.0f * K + 75.0f * K + 25.0f * K,
                         home.y + 221.0f * K + 23.0f * K + 35.0f * K);
    EXPECT_NEAR(wheel->GetMultiplierPosition().x, expected.x, 1e-3f);
    EXPECT_NEAR(wheel->GetMultiplierPosition().y, expected.y, 1e-3f);
    EXPECT_FLOAT_EQ(label->GetRotation(), -45.0f);
}

} // namespace
