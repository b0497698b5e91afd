/*
 * Draws a fish from head, body, tail and fin sprites and adds tears and sleep particles. Events
 * from the fish start pokes, squashes and effects, Update advances the timers, and Visualize reads
 * the timers and the fish to choose images and corner positions. ChooseHead, BodyFor and
 * SquashFactor hold the animation rules as functions of their arguments alone. Visualize picks the
 * normal look first and then lets a poke, ice and an underwater turn replace parts of it, in that
 * order. Effects belong to the particle manager as well, so they must be stopped apart from the
 * atlas sprites.
 */
#include "WorldView/Objects/FishVisualizer.h"

#include "Presentation/Camera.h"
#include "Presentation/ColorParticleSystem.h"
#include "Presentation/ParticleManager.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>

namespace Orvane
{
namespace Rendering
{

namespace
{

constexpr float Pi = 3.14159265f;
constexpr float DegreesPerRadian = 57.2958f;
// The body length at full pull, in the fish's local units before scaling.
constexpr float FullLength = 4.0f;
// How far the tail quad reaches behind the end of the body, in the same local units.
constexpr float TailWidth = 1.3114754f;

// Ordered from weak to strong pull; ChooseHead turns the pull into an index here.
const char* const PullImages[] = {"Fish/Head_pull1", "Fish/Head_pull2", "Fish/Head_pull3",
                                  "Fish/Head_pull4", "Fish/Head_pull5", "Fish/Head_pull6"};
const char* const HitImages[] = {"Fish/Head_hit1", "Fish/Head_hit2", "Fish/Head_hit3"};
// The first three play once during the first second, then the last two alternate.
const char* const CryImages[] = {"Fish/Head_pull1", "Fish/Head_pull2", "Fish/cry1", "Fish/cry2",
                                 "Fish/cry3"};
// The idle faces by Fish::IdleState, up to four frames each; null where a face has no frame.
const char* const IdleImages[9][4] = {
    {"Fish/Head_pull1", nullptr, nullptr, nullptr},
    {"Fish/fish_head_025", "Fish/fish_head_024", "Fish/fish_head_019", "Fish/fish_head_024"},
    {"Fish/fish_head_018", nullptr, nullptr, nullptr},
    {"Fish/fish_head_020", nullptr, nullptr, nullptr},
    {"Fish/fish_head_021", nullptr, nullptr, nullptr},
    {"Fish/fish_head_036", "Fish/fish_head_037", "Fish/fish_head_038", nullptr},
    {"Fish/fish_head_031", "Fish/fish_head_032", nullptr, nullptr},
    {"Fish/fish_head_033", "Fish/fish_head_034", nullptr, nullptr},
    {"Fish/fish_head_036", "Fish/fish_head_040", "Fish/fish_head_041", nullptr},
};
const char* const BodyImages[] = {"Fish/Body_short", "Fish/Body_long", "Fish/Body_long_stretched"};
// The second image is used only while the fish is crying.
const char* const TailImages[] = {"Fish/Tail", "Fish/Tail4"};
const char* const TurnImages[] = {"Fish/fish_turn_01", "Fish/fish_turn_02", "Fish/fish_turn_03",
                                  "Fish/fish_turn_04", "Fish/fish_turn_05"};
// Two bodies and then the head; Visualize relies on this order when the fish is frozen.
const char* const IceImages[] = {"Powerups/Ice/body", "Powerups/Ice/body_long",
                                 "Powerups/Ice/head"};
const char* const FlapImages[] = {"Fish/body_flap1", "Fish/body_flap2"};

FishVisualizer::Head Make(FishVisualizer::Head::Kind kind, int frame, int row = 0)
{
    FishVisualizer::Head head;
    head.kind = kind;
    head.row = row;
    head.frame = frame;
    return head;
}

FishVisualizer::Head IdleRow(int row, int frame)
{
    return Make(FishVisualizer::Head::Idle, frame, row);
}

// The jump face shows for times above 0.001 up to 1.2; a time of zero gives the happy face.
FishVisualizer::Head JumpOrHappy(const FishVisualizer::Look& look)
{
    return look.jumpFaceTime > 0.001f && look.jumpFaceTime <= 1.2f
               ? Make(FishVisualizer::Head::JumpFace, 0)
               : Make(FishVisualizer::Head::Happy, 0);
}

FishVisualizer::Head GrinFace(const FishVisualizer::Look& look)
{
    // Each of the two frames lasts 0.2 seconds: time 0.5 shows frame 0 and 0.7 shows frame 1.
    return IdleRow(Fish::Grinning, std::fmod(look.animationTime, 0.4f) < 0.2f ? 0 : 1);
}

// Chooses the frame within the current idle face. The Fish idle state values double as rows of
// IdleImages, so their order must match.
FishVisualizer::Head IdleFace(const FishVisualizer::Look& look)
{
    const float t = look.animationTime;
    switch (look.face)
    {
    case Fish::IdleHead1:
        if (look.blinking)
        {
            // Plays the row's four frames over 0.1 seconds: blink time 0.03 gives frame 1. The
            // second and fourth images are the same, so the eye passes through it both ways.
            const float closed = std::clamp(look.blinkTime / 0.1f, 0.0f, 1.0f);
            return IdleRow(Fish::IdleHead1, std::min(3, static_cast<int>(closed * 4.0f)));
        }
        return IdleRow(Fish::IdleHead1, 0);
    case Fish::IdleHead3:
    case Fish::IdleHead4:
        return IdleRow(look.face, 0);
    case Fish::Grinning:
        return GrinFace(look);
    case Fish::Sleeping:
        // A two second cycle, 0.8 seconds on the first frame and 1.2 on the second.
        return IdleRow(Fish::Sleeping, std::fmod(t, 2.0f) < 0.8f ? 0 : 1);
    case Fish::Angry:
        // Above 2.5 the first frame holds; otherwise the other two alternate every 0.1 seconds.
        if (look.faceTime > 2.5f)
        {
            return IdleRow(Fish::Angry, 0);
        }
        return IdleRow(Fish::Angry, std::fmod(t, 0.2f) < 0.1f ? 1 : 2);
    case Fish::IdleHead0:
    case Fish::IdleHead2:
    case Fish::Screaming:
        return look.blinking ? Make(FishVisualizer::Head::Blink, 0) : IdleRow(look.face, 0);
    }
    // Fallback for a face value without a case above.
    return IdleRow(Fish::IdleHead0, 0);
}

// The fish's local frame in view units: x shifted and squashed, turned by the angle (the other
// way round and mirrored in y when the fish faces left), scaled, and placed on the view point.
class FishFrame
{
public:
    FishFrame(engine::Point origin, float shift, float squash, float angle, bool flipped,
              float scaleX, float scaleY)
        : origin(origin), shift(shift), squash(squash), cosine(std::cos(flipped ? -angle : angle)),
          sine(std::sin(flipped ? -angle : angle)), scaleX(scaleX),
          scaleY(flipped ? -scaleY : scaleY)
    {
    }

    // Shifts and squashes along the fish's length before turning, so the squash follows the body
    // and not the screen. Facing left with an angle of pi, the point (1, 1) turns to (-1, -1), and
    // the negative y scale brings it to (-1, 1): the fish looks left but stays upright.
    engine::Point operator()(float x, float y) const
    {
        const float lx = (x + shift) * squash;
        const float rx = lx * cosine - y * sine;
        const float ry = lx * sine + y * cosine;
        return engine::Point(origin.x + rx * scaleX, origin.y + ry * scaleY);
    }

    // Maps the four corners one by one, so the quad turns and mirrors with the fish. The corner
    // order is the one used for SetTexCoords in Visualize.
    void Quad(engine::Sprite* sprite, float x0, float y0, float x1, float y1) const
    {
        sprite->SetVertices((*this)(x0, y0), (*this)(x1, y0), (*this)(x1, y1), (*this)(x0, y1));
    }

private:
    engine::Point origin;
    float shift = 0.0f;
    float squash = 1.0f;
    float cosine = 1.0f;
    float sine = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

// Returns null if the file gives no system. Otherwise the manager runs it and the caller keeps the
// pointer, which must go back through StopEffect.
ParticleSystems::ColorParticleSystem* StartEffect(const char* file)
{
    ParticleSystems::ColorParticleSystem* system =
        ParticleSystems::ColorParticleSystem::FromFile(file);
    if (system == nullptr)
    {
        return nullptr;
    }
    system->SetScale(0.04f);
    ParticleManager::Instance()->AddParticleSystem(system);
    return system;
}

// Takes the system out of the manager before releasing the reference held here, then clears the
// caller's pointer, so repeated calls do nothing.
void StopEffect(ParticleSystems::ColorParticleSystem*& system)
{
    if (system != nullptr)
    {
        ParticleManager::Instance()->RemoveParticleSystem(system);
        system->Release();
        system = nullptr;
    }
}

void PlaceEffect(ParticleSystems::ColorParticleSystem* system, engine::Point world)
{
    if (system != nullptr)
    {
        system->SetPosition(world);
    }
}

} // namespace

// Aiming outranks the state, so a pulled fish shows the pull face whatever else it is doing.
FishVisualizer::Head FishVisualizer::ChooseHead(const Look& look)
{
    if (look.aiming)
    {
        // Pull 0.5 gives 2.4 and so frame 2. Below 0.1 the value turns negative and the clamp
        // holds it at frame 0.
        int frame = std::clamp(static_cast<int>((look.pull - 0.1f) * 1.2f * 5.0f), 0, 5);
        // At full pull the face trembles between the last two frames, 0.075 seconds each.
        if (look.pull >= 1.0f)
        {
            frame = std::fmod(look.animationTime, 0.15f) < 0.075f ? 4 : 5;
        }
        return Make(Head::Pull, frame);
    }
    switch (look.state)
    {
    case Fish::Idle:
    case Fish::Pulled:
        return IdleFace(look);
    case Fish::Flying:
        if (look.face == Fish::Screaming)
        {
            // Holds the opening frame while the face time is above 1.7, then alternates the other
            // two every 0.1 seconds.
            if (look.faceTime > 1.7f)
            {
                return IdleRow(Fish::Screaming, 0);
            }
            return IdleRow(Fish::Screaming, std::fmod(look.animationTime, 0.2f) < 0.1f ? 1 : 2);
        }
        if (look.face == Fish::Grinning)
        {
            return GrinFace(look);
        }
        return JumpOrHappy(look);
    case Fish::LightHit:
        return Make(Head::Hit, 0);
    // With the formula below, a hit percent of 1 gives 3 and is clamped to 2, 0.5 gives 1, and 0.3
    // gives 0.
    case Fish::HeavyHit:
        // Frames 2, 1, 0 as the reaction time runs down; never before the first.
        return Make(Head::Hit,
                    std::clamp(static_cast<int>(2.0f * 2.4f * (look.hitPercent - 0.2f)), 0, 2));
    case Fish::InBowlSad:
        return look.blinking ? Make(Head::Blink, 0) : IdleRow(Fish::IdleHead3, 0);
    case Fish::InBowl:
    case Fish::InBowlHappy:
        return look.blinking ? Make(Head::Blink, 0) : JumpOrHappy(look);
    case Fish::Crying:
    {
        const float t = look.outOfTailsTime;
        // Time 0.5 gives frame 1; after one second the last two frames swap every quarter second.
        if (t < 1.0f)
        {
            return Make(Head::Cry, std::clamp(static_cast<int>(3.0f * t), 0, 2));
        }
        return Make(Head::Cry, std::fmod(t, 0.5f) < 0.25f ? 3 : 4);
    }
    }
    // Reached only by a state value that has no case above.
    return IdleFace(look);
}

// Gives the image name for a head, where HeadRect gives the loaded rectangle; a new kind or image
// has to be added to both. An idle frame that does not exist gives an empty name here, while
// HeadRect only clamps the index.
std::string FishVisualizer::HeadImage(const Head& head)
{
    switch (head.kind)
    {
    case Head::Pull:
        return PullImages[std::clamp(head.frame, 0, 5)];
    case Head::Happy:
        return "Fish/Head_happy2";
    case Head::Hit:
        return HitImages[std::clamp(head.frame, 0, 2)];
    case Head::Blink:
        return "Fish/Head_blink";
    case Head::JumpFace:
        return "Fish/fish_head_039";
    case Head::Cry:
        return CryImages[std::clamp(head.frame, 0, 4)];
    case Head::Idle:
        if (head.row >= 0 && head.row < 9 && head.frame >= 0 && head.frame < 4 &&
            IdleImages[head.row][head.frame] != nullptr)
        {
            return IdleImages[head.row][head.frame];
        }
        return std::string();
    }
    return std::string();
}

// Works out k, the share of full stretch, and takes both body length and fin position from it, so
// the fin slides back as the body grows.
FishVisualizer::Body FishVisualizer::BodyFor(bool aiming, float pull, float timeSinceFling,
                                             float radius)
{
    Body body;
    float k = 0.0f;
    bool stretched = aiming;
    if (aiming)
    {
        k = pull;
    }
    else if (timeSinceFling < 0.3f)
    {
        // A damped wobble from half the stretch back to rest.
        const float e = timeSinceFling / 0.3f;
        // Traced over the 0.3 seconds: k is 0.5 at the start, 0 at 0.1, about 0.17 at 0.2 and 0
        // again at the end, so the body meets its rest length without a jump.
        k = 0.25f * (1.0f - e) * (1.0f + std::cos(3.0f * Pi * e));
        stretched = true;
    }
    if (stretched)
    {
        body.length = RestLength + (FullLength - RestLength) * k;
        // The fin moves from 0.2 of the radius behind the origin at rest to a whole radius at full
        // pull.
        body.finX = -0.2f * radius - 0.8f * radius * k;
    }
    else
    {
        body.length = RestLength;
        body.finX = -0.2f * radius;
    }
    return body;
}

// Returns the factor for the fish's length, 1 meaning no squash. It dips halfway through and comes
// back to 1: an impulse of 100 gives 0.85 at the lowest point, 200 or more gives 0.7. It does not
// fall below 0.7, so Visualize can divide by it.
float FishVisualizer::SquashFactor(bool squashing, float squashTime, float hitImpulse)
{
    if (!squashing || squashTime > SquashDuration)
    {
        return 1.0f;
    }
    const float k = squashTime / SquashDuration;
    const float strength = std::clamp(hitImpulse / 200.0f, 0.0f, 1.0f);
    return 1.0f - std::sin(Pi * k) * 0.3f * strength;
}

// Loads every image rectangle up front, so Visualize only has to select among them.
void FishVisualizer::InitVisualizer(TextureManager* textures, Fish* fish)
{
    atlas = textures->GetTexture("Atlas");
    auto rect = [this](const char* name) { return atlas->GetTextureRectangle(name); };
    for (int i = 0; i < 6; ++i)
    {
        pullRects[i] = rect(PullImages[i]);
    }
    happyRect = rect("Fish/Head_happy2");
    // Hit, body and ice images share this loop because each set has three entries.
    for (int i = 0; i < 3; ++i)
    {
        hitRects[i] = rect(HitImages[i]);
        bodyRects[i] = rect(BodyImages[i]);
        iceRects[i] = rect(IceImages[i]);
    }
    blinkRect = rect("Fish/Head_blink");
    jumpFaceRect = rect("Fish/fish_head_039");
    for (int i = 0; i < 5; ++i)
    {
        cryRects[i] = rect(CryImages[i]);
        turnRects[i] = rect(TurnImages[i]);
    }
    for (int row = 0; row < 9; ++row)
    {
        for (int frame = 0; frame < 4; ++frame)
        {
            // Missing frames keep a default rectangle, so the choice of frames has to stay within
            // those a row really has.
            if (IdleImages[row][frame] != nullptr)
            {
                idleRects[row][frame] = rect(IdleImages[row][frame]);
            }
        }
    }
    tailRects[0] = rect(TailImages[0]);
    tailRects[1] = rect(TailImages[1]);
    finRect = rect("Fish/Fin");
    flapRects[0] = rect(FlapImages[0]);
    flapRects[1] = rect(FlapImages[1]);

    // The four sprites share z 50, so none is put above another by z.
    headSprite = atlas->CreateSprite(pullRects[0], 50);
    headSprite->SetAnchorPoint(engine::Point(0.0f, 0.5f));
    bodySprite = atlas->CreateSprite(bodyRects[0], 50);
    bodySprite->SetAnchorPoint(engine::Point(0.99f, 0.52f));
    tailSprite = atlas->CreateSprite(tailRects[0], 50);
    tailSprite->SetAnchorPoint(engine::Point(0.97f, 0.5802469f));
    finSprite = atlas->CreateSprite(finRect, 50);
    // The fin is the one part placed by position and rotation, so this anchor near its corner is
    // the point it swings about.
    finSprite->SetAnchorPoint(engine::Point(0.95f, 0.05f));

    // Clears the timers so that a new start does not carry on an old poke or squash.
    poking = false;
    squashing = false;
    animationTime = 0.0f;
    squashTime = 0.0f;
    pokeTime = 0.0f;
    // Each hook here needs its matching UnHook in DestroyVisualizer, because the fish calls back
    // into this object.
    fish->Poked.Hook(this, &FishVisualizer::StartPoke);
    fish->HitSomething.Hook(this, &FishVisualizer::FishHitSomething);
    fish->OutOfTailsChanged.Hook(this, &FishVisualizer::OnOutOfTails);
    fish->WasReset.Hook(this, &FishVisualizer::OnReset);
    fish->IdleStateChanged.Hook(this, &FishVisualizer::OnIdleStateChanged);
}

void FishVisualizer::DestroyVisualizer(TextureManager* /*textures*/, Fish* fish)
{
    for (engine::Sprite** sprite : {&headSprite, &bodySprite, &tailSprite, &finSprite})
    {
        if (*sprite != nullptr)
        {
            atlas->DestroySprite(*sprite);
            *sprite = nullptr;
        }
    }
    fish->Poked.UnHook(this, &FishVisualizer::StartPoke);
    fish->HitSomething.UnHook(this, &FishVisualizer::FishHitSomething);
    fish->OutOfTailsChanged.UnHook(this, &FishVisualizer::OnOutOfTails);
    fish->WasReset.UnHook(this, &FishVisualizer::OnReset);
    fish->IdleStateChanged.UnHook(this, &FishVisualizer::OnIdleStateChanged);
    // The effects are registered with the particle manager, so destroying the atlas sprites would
    // not end them.
    RemoveTears();
    RemoveSleeping();
}

// Only advances clocks and ends finished animations; the drawing is left to Visualize.
void FishVisualizer::Update(Fish* /*fish*/, float dt)
{
    animationTime += dt;
    if (squashing)
    {
        squashTime += dt;
        if (squashTime > SquashDuration)
        {
            // Clearing the flag is what lets the next hit start a new squash; poking works the
            // same way.
            squashing = false;
        }
    }
    if (poking)
    {
        pokeTime += dt;
        if (pokeTime > PokeDuration)
        {
            poking = false;
        }
    }
}

// Returns a reference to a field, so Visualize may keep its address. Clamped indexes keep any row
// or frame inside the arrays.
const engine::Rect& FishVisualizer::HeadRect(const Head& head) const
{
    switch (head.kind)
    {
    case Head::Pull:
        return pullRects[std::clamp(head.frame, 0, 5)];
    case Head::Happy:
        return happyRect;
    case Head::Hit:
        return hitRects[std::clamp(head.frame, 0, 2)];
    case Head::Blink:
        return blinkRect;
    case Head::JumpFace:
        return jumpFaceRect;
    case Head::Cry:
        return cryRects[std::clamp(head.frame, 0, 4)];
    case Head::Idle:
        break;
    }
    return idleRects[std::clamp(head.row, 0, IdleRows - 1)]
                    [std::clamp(head.frame, 0, IdleFrames - 1)];
}

// Gathers the fish's state, sets up one FishFrame for all parts, then chooses images and writes
// the quads. Later blocks overwrite choices made by earlier ones, so their order decides which
// look wins.
void FishVisualizer::Visualize(Fish* fish, Camera* camera)
{
    const float zoom = camera->GetZoom();
    const float radius = fish->GetRadius();
    const bool flipped = fish->IsFlipped();
    const bool frozen = fish->GetFreezeProgress() > 0.0f;
    const bool aiming = fish->IsAiming();
    const float pull = fish->GetPullPercent();
    const Fish::FishState state = fish->GetState();

    // Angle, with the poke's wobble.
    float r = fish->GetRotation();
    if (poking)
    {
        // One full swing per poke: 20 degrees one way at a quarter of the time, 20 the other way
        // at three quarters, and back to zero at the end.
        r += std::sin(2.0f * Pi * pokeTime / PokeDuration) * 20.0f * Pi / 180.0f;
    }

    // Scale, breathing and the poke's hop.
    const float s = zoom * radius * 1.2f;
    // A separate vertical scale, so breathing changes the fish's height by up to 3 percent but not
    // its length.
    float sv = s;
    b2Vec2 p = fish->GetPosition();
    if (state == Fish::Idle)
    {
        const float w = std::sin(animationTime * 3.0f);
        sv = s * (1.0f + 0.03f * w);
        p.y += 0.05f * w;
    }
    if (poking)
    {
        // Half a sine wave: the hop peaks at 0.4 world units midway and lands at zero when the
        // poke ends.
        p.y += 0.4f * std::sin(Pi * pokeTime / PokeDuration);
    }

    const float q = SquashFactor(squashing, squashTime, fish->hitImpulse);
    // The second term holds the local point x = 1.3 in place while the rest is squashed towards
    // it: with q = 0.7, (1.3 + 0.557) * 0.7 is again 1.3. The front of the fish stays put and the
    // back moves up.
    const float d = -0.25f * radius + 1.3f * (1.0f - q) / q;
    const FishFrame frame(camera->TransformPoint(engine::Point(p.x, p.y)), d, q, r, flipped, s, sv);

    Look look;
    look.state = state;
    look.face = fish->GetIdleState();
    look.aiming = aiming;
    look.pull = pull;
    look.blinking = fish->IsBlinking();
    look.blinkTime = fish->blinkTime;
    look.faceTime = fish->faceTime;
    look.jumpFaceTime = fish->jumpFaceTime;
    look.outOfTailsTime = fish->outOfTailsTime;
    look.hitPercent = fish->GetHitPercent();
    look.animationTime = animationTime;
    const engine::Rect* headRect = &HeadRect(ChooseHead(look));

    const engine::Rect* tailRect = &tailRects[state == Fish::Crying ? 1 : 0];
    const engine::Rect* bodyRect = nullptr;
    // Ice replaces the body image whether or not the fish is aiming, and uses the long one only
    // past a pull of 0.2.
    if (frozen)
    {
        bodyRect = &iceRects[aiming && pull > 0.2f ? 1 : 0];
    }
    else if (!aiming)
    {
        bodyRect = &bodyRects[0];
    }
    else
    {
        bodyRect = &bodyRects[pull > 0.3f ? 1 : 2];
    }

    const Body body = BodyFor(aiming, pull, fish->GetTimeSinceLastSlung(), radius);
    float length = body.length;
    // The body quad spans centre minus to centre plus halfHeight; the poke phases below change
    // both to suit their flap images.
    float halfHeight = RestLength;
    float centre = -0.1f;
    bool tailShown = true;
    if (poking && !frozen)
    {
        // Splits the poke into four equal phases; the first and third show the two flap images and
        // the others the normal body.
        const int phase =
            std::min(3, static_cast<int>(4.0f * std::fmod(pokeTime, PokeDuration) / PokeDuration));
        headRect = &hitRects[1];
        if (phase == 0)
        {
            bodySprite->SetAnchorPoint(engine::Point(0.99f, 0.26174498f));
            bodyRect = &flapRects[0];
            // Also hides the fin, whose visibility follows the tail's at the end.
            tailShown = false;
            centre = 0.45f;
            length = 1.4590164f;
            halfHeight = 1.2213115f;
        }
        else if (phase == 2)
        {
            bodySprite->SetAnchorPoint(engine::Point(0.99f, 0.6666667f));
            bodyRect = &flapRects[1];
            tailShown = false;
            centre = -0.41f;
            length = 1.7868853f;
            halfHeight = 0.9836066f;
        }
        else
        {
            // Puts back the anchor from InitVisualizer, which the flap phases move.
            bodySprite->SetAnchorPoint(engine::Point(0.99f, 0.52f));
        }
    }
    // Comes after the other head choices, so a frozen fish shows the ice head in every state.
    if (frozen)
    {
        headRect = &iceRects[2];
    }

    headSprite->SetTextureRect(*headRect);
    frame.Quad(headSprite, 0.0f, -1.0f, 1.7540984f, 1.0f);
    bodySprite->SetTextureRect(*bodyRect);
    // Reaches 0.04 past the head's back edge at x = 0, so the two overlap and no gap shows.
    frame.Quad(bodySprite, -length, centre - halfHeight, 0.04f, centre + halfHeight);
    tailSprite->SetTextureRect(*tailRect);
    // Hangs on the back end of the body, so it moves out with the stretch: at length 4 it spans
    // from about -5.31 to -4.
    frame.Quad(tailSprite, -length - TailWidth, -0.8639344f, -length, 0.4639344f);

    const float finScale = radius * 0.02f * zoom;
    // The frame supplies just a point here, so scale, mirroring and rotation have to be set
    // separately below.
    finSprite->SetPosition(frame(body.finX, 0.0f));
    finSprite->SetScaleX(finScale);
    finSprite->SetScaleY(flipped ? -finScale : finScale);
    const float finRotation = fish->GetFinRotation();
    // The fish's own angle enters with the same sign both ways, but the fin's swing reverses when
    // facing left, because the y scale is mirrored.
    finSprite->SetRotation((flipped ? -r - finRotation : finRotation - r) * DegreesPerRadian);

    bool bodyShown = true;
    if (fish->IsInWater())
    {
        float progress = 0.0f;
        bool side = false;
        if (fish->IsSwimmingTurning(0.19634955f, progress, side))
        {
            // Progress 0.5 gives the third of the five images; the min covers a progress of 1.
            const engine::Rect& turn = turnRects[std::min(4, static_cast<int>(5.0f * progress))];
            headSprite->SetTextureRect(turn);
            // Divides both x and y, so the atlas has to be 2048 square: pixel 512 becomes 0.25.
            const float atlasWidth = 2048.0f;
            float u0 = turn.MinX() / atlasWidth;
            float u1 = turn.MaxX() / atlasWidth;
            const float v0 = turn.MinY() / atlasWidth;
            const float v1 = turn.MaxY() / atlasWidth;
            // True when flipped and side are equal; swapping u0 and u1 then mirrors the turn image
            // left to right.
            if (flipped != !side)
            {
                std::swap(u0, u1);
            }
            // Listed in the corner order of Quad, with v1 first, so MaxY of the rectangle lands on
            // the lower corners.
            headSprite->SetTexCoords(engine::Point(u0, v1), engine::Point(u1, v1),
                                     engine::Point(u1, v0), engine::Point(u0, v0));
            // Half extents from the image's pixels, so each turn image keeps its proportions: 100
            // pixels wide gives 0.8 to either side of the origin.
            const float hw = 0.008f * turn.size.width;
            const float hh = 0.008f * turn.size.height;
            frame.Quad(headSprite, -hw, -hh, hw, hh);
            // The head sprite now carries the whole turn image, so the separate body, tail and fin
            // must go.
            bodyShown = false;
            tailShown = false;
        }
    }
    headSprite->SetVisible(true);
    bodySprite->SetVisible(bodyShown);
    tailSprite->SetVisible(tailShown);
    finSprite->SetVisible(tailShown);

    // Effects take world positions, so the points found in the fish's frame are converted back
    // from view units. They follow its tilt, squash and direction.
    const engine::Point tears = camera->TransformViewToWorld(frame(1.2f, 0.25f), true);
    PlaceEffect(tearsLeft, tears);
    PlaceEffect(tearsRight, tears);
    PlaceEffect(sleeping, camera->TransformViewToWorld(frame(0.5f, 1.2f), true));
}

// A poke during a running poke is ignored, as restarting would make the wobble and hop jump.
void FishVisualizer::StartPoke(Fish* /*fish*/)
{
    if (!poking)
    {
        pokeTime = 0.0f;
        poking = true;
    }
}

// A second hit during a squash does not restart it, though Visualize reads the fish's current
// impulse each time for the strength.
void FishVisualizer::FishHitSomething(Fish* /*fish*/)
{
    if (!squashing)
    {
        squashing = true;
        squashTime = 0.0f;
    }
}

void FishVisualizer::OnOutOfTails(Fish* fish)
{
    if (!fish->GetOutOfTails())
    {
        RemoveTears();
        return;
    }
    // Starts the tears only if none are held, so a repeated event does not overwrite pointers that
    // still need releasing.
    if (tearsLeft == nullptr && tearsRight == nullptr)
    {
        tearsLeft = StartEffect("tears_L_01.plist");
        tearsRight = StartEffect("tears_R_01.plist");
    }
}

// Ends the effects that belong to the previous attempt; both calls do nothing if none is running.
void FishVisualizer::OnReset(Fish* /*fish*/)
{
    RemoveTears();
    RemoveSleeping();
}

void FishVisualizer::OnIdleStateChanged(Fish* fish)
{
    // Restarts the clock so that a looping face begins at the start of its cycle.
    animationTime = 0.0f;
    if (fish->GetIdleState() == Fish::Sleeping)
    {
        // Keeps an effect that is already running; any other idle state falls through to the
        // removal below.
        if (sleeping == nullptr)
        {
            sleeping = StartEffect("sleep_01.plist");
        }
        return;
    }
    RemoveSleeping();
}

void FishVisualizer::RemoveTears()
{
    StopEffect(tearsLeft);
    StopEffect(tearsRight);
}

void FishVisualizer::RemoveSleeping()
{
    StopEffect(sleeping);
}

} // namespace Rendering
} // namespace Orvane
