/*
 * Hand-built SDL events go through the translator, and the tests check both the AppEvent it
 * answers and what a layer in a running scene is told. The small builders make zeroed events, Feed
 * translates them in order and then runs one step of the main loop, and Recorder turns the touches
 * and keys it gets into strings that are compared as one list. The view is 200 by 100 with y
 * counted from the bottom, while SDL counts from the top, so a mouse event at 10,20 is recorded as
 * 10,80. The director is shared by the whole process, so each test starts and ends by resetting
 * it.
 */
#include "engine/backend/SdlEventTranslator.h"
#include "engine/Director.h"
#include "engine/KeypadDelegate.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using AppEvent = engine::SdlEventTranslator::AppEvent;

// Touches and keys go into the same list, so a test also sees how the two kinds were ordered
// between each other.
class Recorder : public engine::Layer, public engine::KeypadDelegate
{
public:
    std::vector<std::string> events;

    void TouchesBegan(const engine::TouchSet& t) override { Record("began", t); }
    void TouchesMoved(const engine::TouchSet& t) override { Record("moved", t); }
    void TouchesEnded(const engine::TouchSet& t) override { Record("ended", t); }
    void TouchesCancelled(const engine::TouchSet& t) override { Record("cancelled", t); }
    void KeyBackClicked() override { events.push_back("back"); }
    void KeyMenuClicked() override { events.push_back("menu"); }

private:
    // Adds one string for each touch in the set, such as "began 0 10,80". The location is cut to
    // whole numbers, so a fraction of a point does not show in the comparison.
    void Record(const char* what, const engine::TouchSet& touches)
    {
        for (const engine::Touch* t : touches)
        {
            events.push_back(std::string(what) + " " + std::to_string(t->Id()) + " " +
                             std::to_string(int(t->Location().x)) + "," +
                             std::to_string(int(t->Location().y)));
        }
    }
};

// SDL_Event is a union, so the position must go into the member that belongs to the type: motion
// for a move, button for a press or lift. The button argument has no effect on a motion event.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT)
{
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION)
    {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    }
    else
    {
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// SDL gives finger positions as fractions of the window with y downwards. In the 200 by 100 view
// 0.5, 0.25 lands on 100,75.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y)
{
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Makes a key going down; a repeat other than 0 marks the events SDL sends while a key is held.
SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

SDL_Event WindowEvent(Uint8 what)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

class SdlEventTranslatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Director& director = engine::Director::Shared();
        // Clears what an earlier test may have left in the shared director before this one sets
        // its frame size and scene.
        director.Reset();
        director.SetFrameSize(engine::Size(200, 100));
        engine::Scene* scene = engine::Scene::Create();
        recorder = new Recorder();
        recorder->SetTouchEnabled(true);
        scene->AddChild(recorder);
        // The scene holds the recorder from here on, so the creator's reference can go. The raw
        // pointer in the fixture stays usable while the scene lives, that is until TearDown resets
        // the director.
        recorder->Release();
        director.RunWithScene(scene);
        scene->Release();
        // Touches come through the layer, but keys only reach objects registered with the keypad,
        // so the recorder has to be added there as well.
        director.Keypad().AddDelegate(recorder);
    }
    void TearDown() override { engine::Director::Shared().Reset(); }

    std::vector<AppEvent> Feed(std::initializer_list<SDL_Event> events)
    {
        std::vector<AppEvent> results;
        for (const SDL_Event& e : events)
        {
            // One answer is kept for each event, so an index into the result is the index of the
            // event in the list.
            results.push_back(translator.Translate(e));
        }
        // The loop steps once, after the last event, with no time passing. All events of one call
        // therefore fall before the same frame.
        engine::Director::Shared().MainLoop(0.0f);
        return results;
    }

    engine::SdlEventTranslator translator{engine::Director::Shared()};
    Recorder* recorder = nullptr;
};

TEST_F(SdlEventTranslatorTest, MouseIsTouchZeroAndFingersGetSmallIds)
{
    // The first motion comes with no button down and gives nothing. The press marked
    // SDL_TOUCH_MOUSEID is SDL's mouse copy of a touch and is dropped, or a finger would count
    // twice. Finger 7001 gets id 1 and 9002 gets id 2; once 7001 lifts, id 1 is free and 5003
    // takes it. Finger 4444 never went down, so its motion gives nothing.
    Feed({Mouse(SDL_MOUSEMOTION, 5, 5), Mouse(SDL_MOUSEBUTTONDOWN, 10, 20),
          Mouse(SDL_MOUSEMOTION, 30, 40), Mouse(SDL_MOUSEBUTTONUP, 50, 60),
          Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID),
          Finger(SDL_FINGERDOWN, 7001, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 9002, 0.0f, 1.0f),
          Finger(SDL_FINGERUP, 7001, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 5003, 1.0f, 0.0f),
          Finger(SDL_FINGERMOTION, 4444, 0.1f, 0.1f)});
    EXPECT_EQ(recorder->events,
              (std::vector<std::string>{"began 0 10,80", "moved 0 30,60", "ended 0 50,40",
                                        "began 1 100,50", "began 2 0,0", "ended 1 100,75",
                                        "began 1 200,100"}));
}

TEST_F(SdlEventTranslatorTest, KeysAndWindowChangesReachTheGame)
{
    // The mouse's back button is the back key when it goes down, with or without the left
    // button held; the other side buttons are nothing.
    const auto results =
        Feed({Key(SDLK_ESCAPE), Key(SDLK_BACKSPACE), Key(SDLK_ESCAPE, 1), Key(SDLK_F1), Key(SDLK_a),
              Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, 0, SDL_BUTTON_X1),
              Mouse(SDL_MOUSEBUTTONUP, 5, 5, 0, SDL_BUTTON_X1),
              Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, 0, SDL_BUTTON_X2),
              Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, 0, SDL_BUTTON_RIGHT),
              Mouse(SDL_MOUSEBUTTONDOWN, 9, 9), Mouse(SDL_MOUSEBUTTONDOWN, 9, 9, 0, SDL_BUTTON_X1),
              Mouse(SDL_MOUSEBUTTONUP, 9, 9), WindowEvent(SDL_WINDOWEVENT_SHOWN)});
    // Escape and Backspace are both back, the repeated Escape is dropped, F1 is menu and the
    // letter is nothing. The side button gives back on its press but not on its release. The left
    // press at 9,9 begins at 9,91, since 100 - 9 is 91.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"back", "back", "menu", "back",
                                                          "began 0 9,91", "back", "ended 0 9,91"}));
    EXPECT_EQ(results.back(), AppEvent::None); // shown while already in the foreground

    // The second half uses the same translator and recorder, so the strings already checked must
    // go first.
    recorder->events.clear();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    const auto changes =
        Feed({Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f),
              WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_HIDDEN),
              WindowEvent(SDL_WINDOWEVENT_RESTORED), quit});
    // Minimized leads to Background, and the hidden event after it answers None because the game
    // is there already.
    EXPECT_EQ(changes,
              (std::vector<AppEvent>{AppEvent::None, AppEvent::None, AppEvent::Background,
                                     AppEvent::None, AppEvent::Foreground, AppEvent::Quit}));
    // Going to the background cancels the touches that were down.
    EXPECT_EQ(recorder->events,
              (std::vector<std::string>{"began 0 10,90", "began 1 100,50", "cancelled 0 10,90",
                                        "cancelled 1 100,50"}));
}

TEST_F(SdlEventTranslatorTest, LosingTheFocusCancelsTheTouchesDown)
{
    const auto results =
        Feed({Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f),
              WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), Mouse(SDL_MOUSEBUTTONUP, 20, 20),
              Finger(SDL_FINGERUP, 1, 0.5f, 0.5f), Mouse(SDL_MOUSEBUTTONDOWN, 30, 30)});
    // Still in the foreground; the lifts after the cancel belong to no touch.
    EXPECT_EQ(results[2], AppEvent::None);
    // Both touches are cancelled when the focus goes, the two lifts add nothing, and the next
    // press starts a new touch with id 0.
    EXPECT_EQ(recorder->events,
              (std::vector<std::string>{"began 0 10,90", "began 1 100,50", "cancelled 0 10,90",
                                        "cancelled 1 100,50", "began 0 30,70"}));
}

TEST_F(SdlEventTranslatorTest, TheHostsPointMapPlacesTheMouseOnTheView)
{
    // A window twice the view's size, showing it scaled.
    translator.SetPointMap([](const engine::Point& p) { return engine::Point(p.x / 2, p.y / 2); });
    Feed({Mouse(SDL_MOUSEBUTTONDOWN, 40, 60), Mouse(SDL_MOUSEMOTION, 100, 100),
          Mouse(SDL_MOUSEBUTTONUP, 398, 198)});
    // The map works on window coordinates before y is turned over: 60 halves to 30, and 100 - 30
    // is 70. Turning it over first would give 20.
    EXPECT_EQ(recorder->events,
              (std::vector<std::string>{"began 0 20,70", "moved 0 50,50", "ended 0 199,1"}));
}

} // namespace
