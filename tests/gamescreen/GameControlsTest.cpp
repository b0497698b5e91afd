#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameScreen/GameControls.h"
#include "GameScreen/Menus/InGameMenu.h"
#include "Presentation/AudioEngine.h"
#include "Presentation/Gui/DialogBox.h"
#include "Presentation/Gui/OpacityButton.h"

#include "gamescreen/ControlsScene.h"
#include "gamescreen/HudScene.h"

using engine::Point;
using Lines = std::vector<std::string>;

namespace
{

constexpr float Zoom = ControlsScene::Zoom;

// One finger's script, then what the controls made of it.
struct Gesture
{
    const char* name;
    // The game's phase: tails left, the camera allowing drags (false through the fly-over),
    // the zoom-out running.
    int tails;
    bool scrollAllowed;
    bool zooming;
    // Down on the fish or away from it, then moved by this many view units to the left and
    // held this many frames of 1/64 s before the release.
    bool onFish;
    float moved;
    int heldFrames;
    // What came of it.
    Lines events;
    bool fired;
    bool poked;
    bool cameraMoved;
    bool recentScroll;
};

// The one-finger decision table: pull and fire, tap and poke, nothing without tails, drag,
// a drag too short to count, a drag the camera refuses during the fly-over (which still
// tells the game screen, so it can skip the fly-over), and touches during the zoom-out.
const std::vector<Gesture> OneFinger = {
    {"pull and fire",
     3,
     true,
     false,
     true,
     3.0f * Zoom,
     32,
     {"PullStarted", "PullEnded"},
     true,
     false,
     false,
     false},
    {"long pull fires at once",
     3,
     true,
     false,
     true,
     5.0f * Zoom,
     1,
     {"PullStarted", "PullEnded"},
     true,
     false,
     false,
     false},
    {"tap pokes", 3, true, false, true, 0.0f, 1, {"PullStarted"}, false, true, false, false},
    {"held without a pull",
     3,
     true,
     false,
     true,
     0.0f,
     32,
     {"PullStarted"},
     false,
     false,
     false,
     false},
    {"no tails", 0, true, false, true, 3.0f * Zoom, 32, {}, false, false, false, false},
    {"drag", 3, true, false, false, 100.0f, 8, {"CameraStarted"}, false, false, true, true},
    {"drag under the tap distance",
     3,
     true,
     false,
     false,
     9.0f,
     8,
     {"CameraStarted"},
     false,
     false,
     true,
     false},
    {"drag during the fly-over",
     3,
     false,
     false,
     false,
     100.0f,
     8,
     {"CameraStarted"},
     false,
     false,
     false,
     false},
    {"on the fish during the zoom-out",
     3,
     true,
     true,
     true,
     3.0f * Zoom,
     32,
     {},
     false,
     false,
     false,
     false},
    {"away during the zoom-out", 3, true, true, false, 100.0f, 8, {}, false, false, false, false},
};

class GameControlsGesture : public ::testing::TestWithParam<Gesture>
{
};

TEST_P(GameControlsGesture, OneFingerDoesWhatItsPlaceAndPhaseAllow)
{
    const Gesture& g = GetParam();
    ControlsScene s;
    s.stats.SetTails(g.tails);
    s.camera.SetAllowedToScroll(g.scrollAllowed);
    if (g.zooming)
    {
        s.zoomer.Begin(1.0f, 10000.0f, s.ViewCentre());
    }
    FishEventLog fishLog(&s.world.fish);
    const Point cameraBefore = s.camera.GetPosition();
    const Point down = g.onFish ? s.FishOnScreen() : s.Away();

    s.Press(0, down);
    s.Move(0, down - Point(g.moved, 0.0f));
    s.Frames(g.heldFrames);
    s.Release(0, down - Point(g.moved, 0.0f));
    s.Frame();

    EXPECT_EQ(s.events, g.events);
    EXPECT_EQ(fishLog.Count("Flung") == 1, g.fired);
    EXPECT_EQ(fishLog.Count("Poked") == 1, g.poked);
    EXPECT_EQ(s.camera.GetPosition() != cameraBefore, g.cameraMoved);
    EXPECT_EQ(s.camera.IsScrolling(true), g.recentScroll);
    if (g.cameraMoved)
    {
        // The view followed the finger: moved left by the drag, the view moves right.
        EXPECT_NEAR(s.camera.GetPosition().x - cameraBefore.x, g.moved / Zoom, 1e-3f);
    }
    // Whatever happened, no finger is left holding anything.
    EXPECT_FALSE(s.controls->IsAiming());
    EXPECT_FALSE(s.controls->IsDragging());
    EXPECT_FALSE(s.controls->IsPinching());
    EXPECT_EQ(s.world.fish.GetTouchIndex(), -1);
    EXPECT_EQ(s.camera.GetScrollIndex(), -1);
}

INSTANTIATE_TEST_SUITE_P(Table, GameControlsGesture, ::testing::ValuesIn(OneFinger),
                         [](const ::testing::TestParamInfo<Gesture>& info)
                         {
                             std::string name = info.param.name;
                             for (char& c : name)
                             {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

// A second finger turns a pull into a pinch: the pull is dropped without a shot and the fish
// lets go of the first finger.
TEST(GameControlsTest, SecondFingerDuringAPullPinchesInsteadOfFiring)
{
    ControlsScene s;
    FishEventLog fishLog(&s.world.fish);
    const Point fish = s.FishOnScreen();
    s.Press(0, fish);
    s.Move(0, fish - Point(4.0f * Zoom, 0.0f));
    s.Press(1, fish + Point(200.0f, 0.0f));
    EXPECT_EQ(s.events, Lines({"PullStarted", "PinchStarted"}));
    EXPECT_TRUE(s.controls->IsPinching());
    EXPECT_FALSE(s.controls->IsAiming());
    EXPECT_EQ(s.world.fish.GetTouchIndex(), -1);

    s.Release(0, fish - Point(4.0f * Zoom, 0.0f));
    EXPECT_EQ(s.events, Lines({"PullStarted", "PinchStarted", "PinchEnded"}));
    s.Release(1, fish + Point(200.0f, 0.0f));
    s.Frames(4);
    EXPECT_EQ(fishLog.Count("Flung"), 0);
    EXPECT_EQ(s.events.size(), 3u);
}

// A second finger turns a drag into a pinch. Spreading the fingers to twice their distance
// doubles the zoom within its limits, and the world point first under the fingers' midpoint
// stays under it. A third finger changes nothing; lifting any finger ends the pinch.
TEST(GameControlsTest, PinchZoomsByTheFingersSpreadAndKeepsTheMidpoint)
{
    struct Case
    {
        float startZoom;
        float spread;
        float expectedZoom;
    };
    const std::vector<Case> cases = {
        {10.0f, 2.0f, 20.0f}, // doubled
        {20.0f, 2.0f, Zoom},  // doubled beyond the largest zoom: held at it
        {20.0f, 0.5f, 10.0f}, // halved
        {8.0f, 0.25f, 5.0f},  // below the smallest zoom: held at it
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.startZoom * 100 + c.spread);
        ControlsScene s;
        s.controls->SetZoom(c.startZoom);
        s.camera.SetZoom(c.startZoom);
        s.camera.ResetSmoothness();
        const Point a(300.0f, 400.0f);
        const Point b(500.0f, 400.0f);
        const Point mid = (a + b) * 0.5f;
        const Point underMid = s.camera.TransformViewToWorld(mid, true);

        s.Press(0, a);
        EXPECT_TRUE(s.controls->IsDragging());
        s.Press(1, b);
        ASSERT_TRUE(s.controls->IsPinching());
        EXPECT_FALSE(s.controls->IsDragging());
        EXPECT_EQ(s.camera.GetScrollIndex(), -1);
        // Not moved yet: the pinch keeps the view where it is.
        EXPECT_NEAR(s.controls->GetPinchCenter().x, s.ViewCentre().x, 1e-3f);
        EXPECT_NEAR(s.controls->GetPinchCenter().y, s.ViewCentre().y, 1e-3f);

        // Spread about a midpoint that also moves 50 units right.
        const Point newMid = mid + Point(50.0f, 0.0f);
        const Point half = (b - a) * (0.5f * c.spread);
        s.Move(0, newMid - half);
        s.Move(1, newMid + half);
        EXPECT_NEAR(s.controls->GetZoom(), c.expectedZoom, 1e-3f);
        // Centring the camera on the pinch centre at the new zoom puts the world point first
        // under the midpoint under the new midpoint.
        const float z = s.controls->GetZoom();
        const Point centre = s.controls->GetPinchCenter();
        const Point viewOfUnderMid =
            (underMid - centre) * z + Point(ControlsScene::Width / 2, ControlsScene::Height / 2);
        EXPECT_NEAR(viewOfUnderMid.x, newMid.x, 1e-2f);
        EXPECT_NEAR(viewOfUnderMid.y, newMid.y, 1e-2f);

        // A third finger is ignored; lifting it ends the pinch all the same.
        s.events.clear();
        s.Press(2, Point(900.0f, 100.0f));
        EXPECT_TRUE(s.events.empty());
        EXPECT_TRUE(s.controls->IsPinching());
        s.Release(2, Point(900.0f, 100.0f));
        EXPECT_EQ(s.events, Lines({"PinchEnded"}));
        EXPECT_FALSE(s.controls->IsPinching());
        // The fingers that stay down are no longer followed.
        s.Move(0, newMid - half * 2.0f);
        EXPECT_NEAR(s.controls->GetZoom(), c.expectedZoom, 1e-3f);
    }
}

// Two fingers put down at the same point have no distance to compare: the pinch changes
// neither zoom nor centre.
TEST(GameControlsTest, PinchWithoutDistanceChangesNothing)
{
    ControlsScene s;
    s.controls->SetZoom(15.0f);
    s.events.clear();
    const Point p(400.0f, 300.0f);
    const Point viewCentre = s.ViewCentre();
    s.Press(0, p);
    s.Press(1, p);
    ASSERT_TRUE(s.controls->IsPinching());
    s.Move(0, p - Point(100.0f, 0.0f));
    s.Move(1, p + Point(100.0f, 0.0f));
    EXPECT_FLOAT_EQ(s.controls->GetZoom(), 15.0f);
    EXPECT_NEAR(s.controls->GetPinchCenter().x, viewCentre.x, 1e-3f);
    EXPECT_NEAR(s.controls->GetPinchCenter().y, viewCentre.y, 1e-3f);
    EXPECT_EQ(s.events, Lines({"CameraStarted", "PinchStarted"}));
}

// The platform takes the pulling finger away: nothing is fired, the fish lets go, and the
// next pull works as usual.
TEST(GameControlsTest, CancelledPullFiresNothingAndTheNextPullWorks)
{
    ControlsScene s;
    FishEventLog fishLog(&s.world.fish);
    const Point fish = s.FishOnScreen();
    s.Press(3, fish);
    s.Move(3, fish - Point(5.0f * Zoom, 0.0f));
    s.Frames(32);
    s.Cancel(3, fish - Point(5.0f * Zoom, 0.0f));
    s.Frames(4);
    EXPECT_EQ(s.events, Lines({"PullStarted"}));
    EXPECT_EQ(fishLog.Count("Flung"), 0);
    EXPECT_EQ(fishLog.Count("Poked"), 0);
    EXPECT_FALSE(s.controls->IsAiming());
    EXPECT_EQ(s.world.fish.GetTouchIndex(), -1);
    EXPECT_FALSE(s.world.fish.IsAiming());

    // The same finger id goes down again: a fresh pull, not a pinch with a ghost.
    s.Press(3, fish);
    s.Move(3, fish - Point(5.0f * Zoom, 0.0f));
    s.Frames(32);
    s.Release(3, fish - Point(5.0f * Zoom, 0.0f));
    EXPECT_EQ(s.events, Lines({"PullStarted", "PullStarted", "PullEnded"}));
    EXPECT_EQ(fishLog.Count("Flung"), 1);
}

// A cancelled drag stops where it is; a cancelled pinch ends (so the game screen leaves its
// pinch state) and leaves no finger held.
TEST(GameControlsTest, CancelledDragOrPinchEndsWhereItIs)
{
    {
        ControlsScene s;
        const Point a = s.Away();
        s.Press(0, a);
        s.Move(0, a - Point(60.0f, 0.0f));
        const Point reached = s.camera.GetPosition();
        s.Cancel(0, a - Point(60.0f, 0.0f));
        EXPECT_FALSE(s.controls->IsDragging());
        EXPECT_EQ(s.camera.GetScrollIndex(), -1);
        EXPECT_FALSE(s.camera.IsScrolling(false));
        EXPECT_EQ(s.camera.GetPosition(), reached);
        // The finger is gone: moving its id any further changes nothing.
        s.Move(0, a - Point(300.0f, 0.0f));
        EXPECT_EQ(s.camera.GetPosition(), reached);
    }
    {
        ControlsScene s;
        s.Press(0, Point(300.0f, 400.0f));
        s.Press(1, Point(500.0f, 400.0f));
        ASSERT_TRUE(s.controls->IsPinching());
        s.Cancel(1, Point(500.0f, 400.0f));
        EXPECT_EQ(s.events, Lines({"CameraStarted", "PinchStarted", "PinchEnded"}));
        EXPECT_FALSE(s.controls->IsPinching());
        // A new finger is a fresh one-finger gesture again.
        s.events.clear();
        s.Release(0, Point(300.0f, 400.0f));
        s.Press(2, s.Away());
        EXPECT_EQ(s.events, Lines({"CameraStarted"}));
        EXPECT_TRUE(s.controls->IsDragging());
    }
}

TEST(GameControlsTest, ZoomIsClampedAndChangesAreRaised)
{
    ControlsScene s;
    s.events.clear();
    struct Case
    {
        float set;
        float zoom;
        bool raised;
    };
    // Limits 5 to 30; the zoom is 30.
    const std::vector<Case> cases = {{30.0f, 30.0f, false}, {12.0f, 12.0f, true},
                                     {40.0f, 30.0f, true},  {2.0f, 5.0f, true},
                                     {1.0f, 5.0f, false},   {std::nanf(""), 5.0f, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.set);
        s.events.clear();
        s.controls->SetZoom(c.set);
        EXPECT_FLOAT_EQ(s.controls->GetZoom(), c.zoom);
        EXPECT_EQ(s.events.size(), c.raised ? 1u : 0u);
    }
    // When the limits cross (a level smaller than the base view) the minimum wins, and a new
    // limit does not clamp the zoom by itself.
    s.controls->SetMinZoom(40.0f);
    EXPECT_FLOAT_EQ(s.controls->GetZoom(), 5.0f);
    s.controls->SetZoom(20.0f);
    EXPECT_FLOAT_EQ(s.controls->GetZoom(), 40.0f);
}

// What the game screen does with the zoom button: the zoom-out runs while it is held.
class ZoomReaction
{
public:
    ZoomReaction(Orvane::LevelZoomer* zoomer, Orvane::Rendering::Camera* camera)
        : zoomer(zoomer), camera(camera)
    {
    }
    void Started(Orvane::InGameMenu*)
    {
        zoomer->Begin(
            1.0f, 10000.0f,
            camera->TransformViewToWorld(Point(HudScene::Width / 2, HudScene::Height / 2), true));
    }
    void Ended(Orvane::InGameMenu*) { zoomer->StopCenter(); }

private:
    Orvane::LevelZoomer* zoomer = nullptr;
    Orvane::Rendering::Camera* camera = nullptr;
};

// In the game's own GUI the controls are the root's last child, so the zoom button hears a
// touch first: the zoom-out has begun by the time the controls see that same touch, which then
// neither drags nor aims, nor does any other finger until the view is back.
TEST(GameControlsTest, TouchOnTheZoomButtonReachesTheControlsOnlyAfterTheZoomBegan)
{
    Orvane::Audio::AudioEngine::musicEnabled = true;
    FishTestWorld world;
    world.Settle();
    Orvane::Rendering::Camera camera{Point(HudScene::Width, HudScene::Height)};
    camera.SetZoomLimits(1.0f, Zoom);
    camera.SetZoom(Zoom);
    camera.ResetSmoothness();
    const b2Vec2 fishAt = world.fish.GetPosition();
    camera.Center(Point(fishAt.x, fishAt.y));
    camera.ResetSmoothness();
    camera.SetAllowedToScroll(true);
    Orvane::GameStats stats;
    stats.Reset(5, nullptr, nullptr);
    Orvane::LevelZoomer zoomer;
    ZoomReaction reaction(&zoomer, &camera);
    Lines events;
    {
        HudScene gui;
        Orvane::InGameMenu menu(engine::Size(HudScene::Width, HudScene::Height), gui.textures.get(),
                                &stats);
        menu.ZoomStarted.Hook(&reaction, &ZoomReaction::Started);
        menu.ZoomEnded.Hook(&reaction, &ZoomReaction::Ended);
        auto* controls = new Orvane::GameControls(
            &world.fish, &camera, &stats, engine::Size(HudScene::Width, HudScene::Height), &zoomer);
        controls->SetMaxZoom(Zoom);
        controls->SetMinZoom(5.0f);
        controls->SetZoom(Zoom);
        controls->SetParent(menu.GetTextParent());
        struct Names
        {
            Lines* events;
            void Pull(Orvane::GameControls*) { events->push_back("PullStarted"); }
            void Camera(Orvane::GameControls*) { events->push_back("CameraStarted"); }
        } names{&events};
        controls->PullStarted.Hook(&names, &Names::Pull);
        controls->CameraStarted.Hook(&names, &Names::Camera);
        gui.onFrame = [&](float dt)
        {
            menu.Update(dt);
            if (zoomer.IsZooming())
            {
                zoomer.Update(dt);
            }
            world.Frame();
        };
        gui.onBegan = [&menu](const engine::TouchSet& t) { menu.TouchesBegan(t); };
        gui.onEnded = [&menu](const engine::TouchSet& t) { menu.TouchesEnded(t); };
        gui.Frames(30);

        const Orvane::Gui::Control* button = menu.GetZoomButton();
        const Point zoomAt = button->GetGlobalPosition() +
                             Point(button->GetSize().width / 2, button->GetSize().height / 2);
        const Point fish = camera.TransformPoint(Point(fishAt.x, fishAt.y));
        gui.Press(0, zoomAt);
        EXPECT_TRUE(zoomer.IsZooming());
        EXPECT_FALSE(controls->IsDragging());
        gui.Press(1, fish);
        EXPECT_FALSE(controls->IsAiming());
        EXPECT_TRUE(events.empty());

        gui.Release(1, fish);
        gui.Release(0, zoomAt);
        gui.Frames(40);
        EXPECT_FALSE(zoomer.IsZooming());
        // The view is back: the fish can be pulled again.
        gui.Press(2, fish);
        EXPECT_TRUE(controls->IsAiming());
        EXPECT_EQ(events, Lines({"PullStarted"}));
        gui.Release(2, fish);
    }
    Orvane::DialogBox::IsVisible = false;
}

} // namespace
