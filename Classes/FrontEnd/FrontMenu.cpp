/*
 * Lays the page out in units of a 1024-wide design, then runs it from the Updated event.
 * UpdateLoop advances the fish and draws the bowl on each update, while AnimationUpdate is hooked
 * only for the half second in which the title punches in. The input handlers first check
 * quitDialogShown, then go to the profile, raise an event, splash the bowl or switch the fish's
 * animation. The fish's states live in the player: Fling leads to Crash through AnimationFinished,
 * and the other animations fall back to Idle.
 */
#include "FrontEnd/FrontMenu.h"

#include "Core/Random.h"
#include "FrontEnd/FishAnimation.h"
#include "Presentation/Camera.h"
#include "Presentation/Gui/OpacityButton.h"
#include "Presentation/Renderer.h"
#include "Simulation/Objects/FishBowl.h"
#include "Simulation/Progress/PlayerData.h"
#include "WorldView/Objects/FishBowlVisualizer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace Orvane
{

namespace
{

// Animation time runs in frames at 12 a second.
const float FramesPerSecond = 12.0f;

} // namespace

// Offsets and sizes are multiplied by the width scale: on a page 2048 wide s is 2 and the start
// button lies 562 from the right edge. The y axis points up, so h - 98 * s is near the top.
FrontMenu::FrontMenu(engine::Size screenSize, Rendering::TextureManager* textureManager)
    : screenSize(screenSize), scale(screenSize.width / 1024.0f)
{
    const float s = scale;
    const float w = screenSize.width;
    const float h = screenSize.height;

    camera = std::make_unique<Rendering::Camera>(engine::Point(w, h));
    camera->SetZoomLimits(1.0f, 1.0f);
    bowl = std::make_unique<FishBowl>(b2Vec2(311.4f * s, 149.9f * s),
                                      b2Vec2(322.8f * s, 199.8f * s), true);
    bowlRenderer = std::make_unique<Rendering::Renderer<FishBowl, Rendering::FishBowlVisualizer>>(
        textureManager);

    titleWord1 = new Gui::Control(this);
    titleWord1->SetDesign("Front/tittle_skelda");
    titleWord2 = new Gui::Control(this);
    titleWord2->SetDesign("Front/tittle_tavim");

    startButton = MakeButton(this, engine::Point(w - 281 * s, 120 * s),
                             engine::Size(241 * s, 88 * s), "Front/btn_start");
    startButton->Click.Hook(this, &FrontMenu::StartWasClicked);
    leaderBoardsButton = MakeButton(this, engine::Point(w - 486.5f * s, 20 * s),
                                    engine::Size(87 * s, 72.5f * s), "Front/btn_leaderboards");
    leaderBoardsButton->Click.Hook(this, &FrontMenu::ShowLeaderBoards);
    achievementsButton = MakeButton(this, engine::Point(w - 386.5f * s, 20 * s),
                                    engine::Size(72.5f * s, 70.5f * s), "Front/btn_achivements");
    achievementsButton->Click.Hook(this, &FrontMenu::ShowAchievements);
    musicButton = MakeButton(this, engine::Point(w - 286.5f * s, 20 * s),
                             engine::Size(59.5f * s, 67.5f * s), "Front/btn_sound");
    musicButton->Click.Hook(this, &FrontMenu::MusicWasClicked);
    soundButton = MakeButton(this, engine::Point(w - 186.5f * s, 20 * s),
                             engine::Size(59.5f * s, 67.5f * s), "Front/btn_fx");
    soundButton->Click.Hook(this, &FrontMenu::SoundWasClicked);
    // A child of the button, so it is placed relative to it, and centred on it: (59.5 - 67) / 2 is
    // -3.75 across and (67.5 - 66.5) / 2 is 0.5 up.
    musicOff = new Gui::Control(musicButton, engine::Point(-3.75f * s, 0.5f * s),
                                engine::Size(67 * s, 66.5f * s));
    musicOff->SetDesign("Front/btn_sound_off");
    soundOff = new Gui::Control(soundButton, engine::Point(-3.75f * s, 0.5f * s),
                                engine::Size(67 * s, 66.5f * s));
    soundOff->SetDesign("Front/btn_sound_off");
    infoButton = MakeButton(this, engine::Point(w - 86.5f * s, 20 * s),
                            engine::Size(36.5f * s, 79 * s), "Front/btn_info");
    // This is the page's narrowest button, 36.5 units against at least 59.5 for the others, so it
    // gets a larger hit area.
    infoButton->SetHitMultiplier(2.0f);
    infoButton->Click.Hook(this, &FrontMenu::CreditsWasClicked);
    facebookButton = MakeButton(this, engine::Point(w - 200 * s, h - 98 * s),
                                engine::Size(78 * s, 78 * s), "Front/btn_facebook");
    facebookButton->Click.Hook(this, &FrontMenu::FacebookWasClicked);
    twitterButton = MakeButton(this, engine::Point(w - 112 * s, h - 98 * s),
                               engine::Size(77 * s, 78 * s), "Front/btn_twitter");
    twitterButton->Click.Hook(this, &FrontMenu::TwitterWasClicked);
    pocketChangeButton = MakeButton(this, engine::Point(w - 112 * s, h - 196 * s),
                                    engine::Size(77 * s, 78 * s), "Front/btn_pocket_change_icon");
    pocketChangeButton->Click.Hook(this, &FrontMenu::PocketChangeClicked);

    // Covers the same rectangle as the bowl, given here by its corner: 311.4 less half of 322.8 is
    // 150, and 149.9 less half of 199.8 is 50. Change both together or taps will miss the drawn
    // bowl.
    bowlHitArea = new Gui::Control(this, engine::Point(150 * s, 50 * s),
                                   engine::Size(322.8f * s, 199.8f * s));
    bowlHitArea->Click.Hook(this, &FrontMenu::BowlClicked);
    bowlShadow =
        new Gui::Control(this, engine::Point(311.4f * s, 50 * s), engine::Size(214 * s, 28 * s));
    bowlShadow->SetAnchor(engine::Point(0.5f, 0.5f));
    bowlShadow->SetZOrder(-100);
    bowlShadow->SetDesign("Front/shadow");
    fishShadow =
        new Gui::Control(this, engine::Point(120 * s, 40 * s), engine::Size(160.5f * s, 14 * s));
    fishShadow->SetAnchor(engine::Point(0.5f, 0.5f));
    fishShadow->SetDesign("Front/shadow");
    // The holder fixes the fish's resting place. The animations set the fish's position relative
    // to it, so a key at (0, 0) means at rest. The shadow belongs to the page instead and stays
    // put when the fish flies off.
    fishHolder = new Gui::Control(this, engine::Point(120 * s, 80 * s), engine::Size());
    fish = new Gui::Control(fishHolder, engine::Point(), engine::Size(183 * s, 91 * s));
    fish->SetAnchor(engine::Point(0.5f, 0.5f));
    fish->SetDesign("Front/fish");

    PlayerData* profile = PlayerData::Instance();
    musicOff->SetVisible(!profile->GetMusicEnabled());
    soundOff->SetVisible(!profile->GetSoundEnabled());

    Updated.Hook(this, &FrontMenu::UpdateLoop);
    fish->Click.Hook(this, &FrontMenu::FishClicked);
    fish->Down.Hook(this, &FrontMenu::FishDown);
    fish->Up.Hook(this, &FrontMenu::FishUp);
    // Both clips share one event name, so FishClicked asks for "Fish" without choosing a clip.
    audio.AddEvent("Fish", "main1.ogg", 1.0f);
    audio.AddEvent("Fish", "main2.ogg", 1.0f);
    VisibleChanged.Hook(this, &FrontMenu::OnVisibleChanged);
    CreateFishAnimations(&player, s);
    player.AnimationFinished.Hook(this, &FrontMenu::AnimationFinished);
    reachTimer = 6.0f;
    profile->GameCircleAvailableChanged.Hook(this, &FrontMenu::GameCircleAvailableChanged);
    bool available = profile->GetGameCircleAvailable();
    // The hook reports only later changes, so the present state is applied once by hand. The
    // buttons must already exist at this point.
    GameCircleAvailableChanged(&available);

    // The page is first shown without a change of visibility: the bowl is drawn from the
    // start. The feed view waits until the page is really shown.
    ShowBowl(true);
}

// The profile is a shared instance that the page does not own, so the hook on it has to be removed
// here; otherwise it would go on pointing at a deleted page.
FrontMenu::~FrontMenu()
{
    Detach();
    PlayerData::Instance()->GameCircleAvailableChanged.UnHook(
        this, &FrontMenu::GameCircleAvailableChanged);
    bowlRenderer.reset();
}

OpacityButton* FrontMenu::MakeButton(Gui::Control* parent, engine::Point position,
                                     engine::Size size, const std::string& design)
{
    auto* button = new OpacityButton(parent, position, size);
    button->SetDesign(design);
    return button;
}

// The flag pairs each AddRenderable with one RemoveRenderable. Repeated calls with the same value
// do nothing, as when the page becomes visible after the constructor has already added the bowl.
void FrontMenu::ShowBowl(bool shown)
{
    if (shown == bowlShown)
    {
        return;
    }
    bowlShown = shown;
    if (shown)
    {
        bowlRenderer->AddRenderable(bowl.get());
    }
    else
    {
        bowlRenderer->RemoveRenderable(bowl.get());
    }
}

// Hands the new animations over to the player, which deletes them. An animation lasts until its
// largest key time on any track, so a late image key also lengthens it: Crash ends at frame 34
// though its last size key is at 31.
void FrontMenu::CreateFishAnimations(FishAnimationPlayer* player, float s)
{
    auto size = [s](float w, float h) { return engine::Size(w * s, h * s); };
    auto point = [s](float x, float y) { return engine::Point(x * s, y * s); };
    auto images = [](FishAnimation* a, const char* image, std::initializer_list<float> times)
    {
        for (float t : times)
        {
            a->AddImage(t, image);
        }
    };

    // Breathing: frame n shows picture n + 1; the last picture is held one frame more.
    auto* idle = new FishAnimation();
    char name[64];
    for (int frame = 0; frame < 23; ++frame)
    {
        std::snprintf(name, sizeof(name), "fishbreath_sequence/fishbreath_%04d", frame + 1);
        idle->AddImage(static_cast<float>(frame), name);
    }
    idle->AddImage(23, "fishbreath_sequence/fishbreath_0023");
    // One key holds for the whole animation. Empty tracks reset the fish to position (0, 0),
    // rotation 0 and a centred anchor, but an empty size track would leave the previous
    // animation's size, so each animation needs a size key.
    idle->AddSize(0, size(183, 91));
    player->AddAnimation("Idle", idle);

    // Pushed by a tap: squashed, wobbling, back up.
    auto* push = new FishAnimation();
    images(push, "push_fish_sequence/push_fish_seq_0001", {0, 1, 2});
    // Alternates with the next picture on every frame from 3 to 14, which makes the wobble.
    images(push, "push_fish_sequence/push_fish_seq_0002", {3, 5, 7, 9, 11, 13});
    images(push, "push_fish_sequence/push_fish_seq_0003", {4, 6, 8, 10, 12, 14});
    images(push, "push_fish_sequence/push_fish_seq_0004", {15, 16});
    images(push, "push_fish_sequence/push_fish_seq_0005", {17, 18, 19});
    push->AddSize(0, size(213, 164));
    push->AddPosition(0, point(0, 20));
    player->AddAnimation("Push", push);

    // Reaching up now and then while idling.
    auto* reach = new FishAnimation();
    images(reach, "push_fish_sequence/push_fish_seq_0001", {0});
    images(reach, "fish_reach_squence/fish_reach_0005", {4, 6, 8, 10, 12, 14, 16, 18, 20});
    images(reach, "fish_reach_squence/fish_reach_0006", {5, 7, 9, 11, 13, 15, 17, 19, 21});
    // Images step, so the picture set at frame 21 stays until this key at 29.
    images(reach, "fish_reach_squence/fish_reach_0007", {29});
    images(reach, "fish_reach_squence/fish_reach_0008", {31});
    images(reach, "fish_reach_squence/fish_reach_0009", {33, 34});
    reach->AddSize(0, size(235, 146));
    reach->AddPosition(0, point(0, 5));
    // Positions blend, so the first value is repeated just before frame 4. The fish then jumps
    // together with the picture change instead of drifting there over four frames.
    reach->AddPosition(3.99f, point(0, 5));
    reach->AddPosition(4, point(20, 20));
    player->AddAnimation("Reach", reach);

    // Flung off to the upper right by a drag.
    auto* fling = new FishAnimation();
    images(fling, "fish_fling_sequence/fish_fling_seq_0002", {0});
    images(fling, "fish_fling_sequence/fish_fling_seq_0003", {0.5f});
    images(fling, "fish_fling_sequence/fish_fling_seq_0002", {1});
    images(fling, "fish_fling_sequence/fish_fling_seq_0004", {2});
    images(fling, "fish_fling_sequence/fish_fling_seq_0005", {6, 8, 10, 12, 14});
    images(fling, "fish_fling_sequence/fish_fling_seq_0006", {7, 9, 11, 13, 15});
    fling->AddSize(0, size(238, 137));
    // The keys at 0.49 and 0.99 hold each size until its picture changes. From frame 1 to 2 the
    // size is left to blend, shrinking the fish as it takes off.
    fling->AddSize(0.49f, size(238, 137));
    fling->AddSize(0.5f, size(298, 162));
    fling->AddSize(0.99f, size(298, 162));
    fling->AddSize(1, size(238, 137));
    fling->AddSize(2, size(165, 105));
    fling->AddAnchor(0, engine::Point(0.6f, 0.75f));
    fling->AddPosition(0, point(0, 0));
    // Holds the fish in place for three frames, then moves it in a straight line for twelve, which
    // is one second: at frame 9 it is halfway, at (512, 200) before scaling.
    fling->AddPosition(3, point(0, 0));
    fling->AddPosition(15, point(1024, 400));
    player->AddAnimation("Fling", fling);

    // Crashing in from the upper left: one turn in the fall, a quarter turn held on landing.
    auto* crash = new FishAnimation();
    images(crash, "fish_crash_sequence/fish_crash_seq_0001", {0});
    images(crash, "fish_crash_sequence/fish_crash_seq_0002", {6, 7});
    images(crash, "fish_crash_sequence/fish_crash_seq_0004", {8});
    images(crash, "fish_crash_sequence/fish_crash_seq_0005", {11});
    images(crash, "fish_crash_sequence/fish_crash_seq_0006", {16});
    images(crash, "fish_crash_sequence/fish_crash_seq_0007", {18});
    images(crash, "push_fish_sequence/push_fish_seq_0004", {22});
    images(crash, "fish_crash_sequence/fish_crash_seq_0002", {24});
    images(crash, "fish_crash_sequence/fish_crash_seq_0010", {29});
    images(crash, "push_fish_sequence/push_fish_seq_0004", {31});
    images(crash, "push_fish_sequence/push_fish_seq_0005", {33, 34});
    // Up to frame 18 the sizes blend, so at frame 3 the width is 150, midway between 141 and 159.
    // The later keys at .99 make the size jump with the picture.
    const struct
    {
        float time;
        float w;
        float h;
    } crashSizes[] = {{0, 141, 141},  {6, 159, 146},      {7, 141, 124},  {8, 165, 173},
                      {11, 148, 148}, {16, 147, 151},     {18, 162, 147}, {21.99f, 162, 147},
                      {22, 213, 164}, {23.99f, 213, 164}, {24, 159, 149}, {28.99f, 159, 146},
                      {29, 177, 100}, {30.99f, 177, 100}, {31, 213, 164}};
    for (const auto& k : crashSizes)
    {
        crash->AddSize(k.time, size(k.w, k.h));
    }
    // The fall turns 60 degrees a frame up to frame 6. The close pairs at 24 and 29 make the
    // quarter turn snap on and off with the pictures.
    const struct
    {
        float time;
        float degrees;
    } crashTurns[] = {{0, 0},    {6, 360},      {6.01f, 360}, {23.99f, 360},
                      {24, 270}, {28.99f, 270}, {29, 360}};
    for (const auto& k : crashTurns)
    {
        crash->AddRotation(k.time, k.degrees);
    }
    // Starts up and to the left of the resting place and is halfway to (100, 200) at frame 3, at
    // (-100, 350). It bounces up at 9, lands by 22 and makes a small hop that peaks at 26.5.
    const struct
    {
        float time;
        float x;
        float y;
    } crashPath[] = {{0, -300, 500}, {6, 100, 200}, {7, 100, 200},  {9, 50, 280},
                     {22, 0, 10},    {24, 0, 10},   {26.5f, 0, 25}, {29, 0, 10}};
    for (const auto& k : crashPath)
    {
        crash->AddPosition(k.time, point(k.x, k.y));
    }
    player->AddAnimation("Crash", crash);

    player->SetDefaultAnimation("Idle");
}

// The factors add up to 1, which gives b + c at the end, but the curve leaves the range in
// between: with b = 0 and c = 1 it is about -0.15 at u = 0.75 and 0.09 at u = 0.5. d must not be
// 0.
float FrontMenu::PunchCurve(float t, float b, float c, float d)
{
    const float u = t / d;
    const float u2 = u * u;
    const float u3 = u2 * u;
    return b + c * (33 * u3 * u2 - 59 * u2 * u2 + 32 * u3 - 5 * u2);
}

// The flag keeps AnimationUpdate from being hooked twice; it is cleared where the hook is removed.
// The title words get their size and place only in that handler.
void FrontMenu::StartAnim()
{
    if (titleAnimating)
    {
        return;
    }
    titleAnimating = true;
    titleTime = 0.0f;
    Updated.Hook(this, &FrontMenu::AnimationUpdate);
    player.Play("Crash");
}

void FrontMenu::AnimationUpdate(Gui::ControlEvent* e)
{
    if (quitDialogShown)
    {
        return;
    }
    titleTime += e->timeStep;
    const float p = std::min(titleTime / 0.5f, 1.0f);
    // The curve is run backwards and inverted, so a word grows from 0 to full size, reaching about
    // 1.15 a quarter of the way through its run. The first word runs from 0 to 0.375 seconds, the
    // second from 0.125 to 0.5. The clamps make both end at exactly 1.
    const float a1 = 1 - PunchCurve(1 - std::clamp(p / 0.75f, 0.0f, 1.0f), 0, 1, 1);
    const float a2 = 1 - PunchCurve(1 - std::clamp((p - 0.25f) / 0.75f, 0.0f, 1.0f), 0, 1, 1);
    const float s = scale;
    const float sh = screenSize.height / 768.0f;
    const float w = screenSize.width;
    const float h = screenSize.height;
    titleWord1->SetSize(engine::Size(462 * sh * a1, 288 * sh * a1));
    const engine::Size size1 = titleWord1->GetSize();
    // Half the current size is subtracted so that the word grows around a fixed centre. Sizes
    // follow the page height, but the offsets from the middle follow its width.
    titleWord1->SetPosition(
        engine::Point(w / 2 - size1.width / 2 - 110 * s, h / 2 - size1.height / 2 + 120 * s));
    titleWord2->SetSize(engine::Size(568 * sh * a2, 356 * sh * a2));
    const engine::Size size2 = titleWord2->GetSize();
    titleWord2->SetPosition(
        engine::Point(w / 2 - size2.width / 2 + 90 * s, h / 2 - size2.height / 2));
    // p has already reached 1 here, so the words are left at full size before the handler unhooks
    // itself.
    if (titleTime > 0.5f)
    {
        titleAnimating = false;
        Updated.UnHook(this, &FrontMenu::AnimationUpdate);
    }
}

void FrontMenu::UpdateLoop(Gui::ControlEvent* e)
{
    if (quitDialogShown)
    {
        return;
    }
    const float dt = e->timeStep;
    const bool idle = player.AnimationPlaying() == "Idle";
    // The timer runs down only while Idle plays. Other animations pause it, and it does not start
    // before the first Crash has ended and given way to Idle.
    if (reachTimer > 0.0f)
    {
        if (idle)
        {
            reachTimer -= dt;
        }
    }
    else if (idle)
    {
        // Only from idling, so a push begun meanwhile is not cut short.
        reachTimer = 2.0f + 7.0f * Utils::Random::Fraction();
        player.Play("Reach");
    }
    // Turns seconds into animation frames: an update of 1/60 second advances the fish by 0.2
    // frames.
    player.Update(fish, dt * FramesPerSecond);

    camera->SetPosition(engine::Point());
    camera->SetZoom(1.0f);
    camera->ResetSmoothness();
    camera->Update(dt);
    bowlRenderer->Update(dt);
    bowlRenderer->Render(camera.get());
}

void FrontMenu::StartWasClicked(Gui::ControlEvent*)
{
    if (!quitDialogShown)
    {
        StartClicked.Invoke(this);
    }
}

void FrontMenu::CreditsWasClicked(Gui::ControlEvent*)
{
    if (!quitDialogShown)
    {
        CreditsClicked.Invoke(this);
    }
}

void FrontMenu::ShowLeaderBoards(Gui::ControlEvent*)
{
    if (!quitDialogShown)
    {
        PlayerData::Instance()->ShowLeaderBoards();
    }
}

void FrontMenu::ShowAchievements(Gui::ControlEvent*)
{
    if (!quitDialogShown)
    {
        PlayerData::Instance()->ShowAchievements();
    }
}

void FrontMenu::MusicWasClicked(Gui::ControlEvent*)
{
    if (quitDialogShown)
    {
        return;
    }
    PlayerData* profile = PlayerData::Instance();
    profile->SetMusicEnabled(!profile->GetMusicEnabled());
    // Reads the setting back from the profile, so the mark shows what is stored there and not what
    // was asked for.
    musicOff->SetVisible(!profile->GetMusicEnabled());
}

void FrontMenu::SoundWasClicked(Gui::ControlEvent*)
{
    if (quitDialogShown)
    {
        return;
    }
    PlayerData* profile = PlayerData::Instance();
    profile->SetSoundEnabled(!profile->GetSoundEnabled());
    soundOff->SetVisible(!profile->GetSoundEnabled());
}

void FrontMenu::FacebookWasClicked(Gui::ControlEvent*)
{
    if (!quitDialogShown)
    {
        PlayerData::Instance()->ShowFacebook();
    }
}

void FrontMenu::TwitterWasClicked(Gui::ControlEvent*)
{
    if (!quitDialogShown)
    {
        PlayerData::Instance()->ShowTwitter();
    }
}

void FrontMenu::PocketChangeClicked(Gui::ControlEvent*)
{
    if (!quitDialogShown)
    {
        PlayerData::Instance()->PocketChangeInvokeShop();
    }
}

void FrontMenu::BowlClicked(Gui::ControlEvent*)
{
    if (!quitDialogShown)
    {
        bowl->Splash(b2Vec2(0.0f, 0.0f));
    }
}

void FrontMenu::FishDown(Gui::ControlEvent* e)
{
    if (!quitDialogShown)
    {
        touchDownPoint = e->point;
    }
}

void FrontMenu::FishUp(Gui::ControlEvent* e)
{
    if (quitDialogShown)
    {
        return;
    }
    const engine::Point d = e->point - touchDownPoint;
    // Only the distance counts, not the direction, and it must exceed 30 design units: at scale 1
    // a drag of (18, 24) is exactly 30 and does nothing. Whatever is playing is interrupted.
    if (std::sqrt(d.x * d.x + d.y * d.y) > 30 * scale)
    {
        player.Play("Fling");
    }
}

void FrontMenu::FishClicked(Gui::ControlEvent*)
{
    if (quitDialogShown)
    {
        return;
    }
    // This refers to the player's own string, which Play overwrites, so test it before starting
    // another animation. Taps during Push, Fling or Crash are ignored and do not restart the push.
    const std::string& playing = player.AnimationPlaying();
    if (playing == "Idle" || playing == "Reach")
    {
        player.Play("Push");
        audio.PlayEvent("Fish");
    }
}

// The player has already stopped when it raises this event. Starting Crash here gives it a current
// animation again, so it skips its default; after the other animations nothing is started and Idle
// follows.
void FrontMenu::AnimationFinished(FishAnimationPlayer::EventData* data)
{
    if (data->animationName == "Fling")
    {
        player.Play("Crash");
    }
}

void FrontMenu::GameCircleAvailableChanged(bool* available)
{
    leaderBoardsButton->SetVisible(*available);
    achievementsButton->SetVisible(*available);
}

void FrontMenu::OnVisibleChanged(Gui::Control*)
{
    // Asks for the global visibility, not just the page's own flag, so that the feed view and the
    // bowl follow what is really shown.
    const bool shown = GetGlobalVisible();
    PlayerData::Instance()->SetFeedViewVisible(shown);
    ShowBowl(shown);
}

} // namespace Orvane
