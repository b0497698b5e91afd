#pragma once

#include "Presentation/Visualizer.h"
#include "Simulation/Objects/Fish.h"
#include "engine/Point.h"
#include "engine/Rect.h"

#include <string>

namespace engine
{
class Sprite;
}

namespace Orvane
{
namespace ParticleSystems
{
class ColorParticleSystem;
}

namespace Rendering
{

class Texture;

// Draws the player's fish as head, body and tail quads whose view corners it computes through
// the fish's own frame (squashed after a head-on hit, mirrored when the fish faces left, turned
// with a wobble while poked, breathing while idle), plus a fin sprite. It picks the head by
// state, face and timers, stretches the body with the pull and wobbles it after a fling, shows
// the ice look while frozen and the turn frames while the fish swims in a bowl, and keeps tear
// and sleep effects on the head in the world particle manager. The fish is always drawn.
// The four sprites live in the atlas batch from InitVisualizer to DestroyVisualizer; the
// visualizer holds a reference to each effect it made and gives it up when the effect goes.
class FishVisualizer : public Visualizer<Fish>
{
public:
    // What the head picture depends on, read from the fish each frame.
    struct Look
    {
        Fish::FishState state = Fish::Idle;
        Fish::IdleState face = Fish::IdleHead0;
        bool aiming = false;
        float pull = 0.0f;
        bool blinking = false;
        float blinkTime = 0.0f;
        float faceTime = 0.0f;
        float jumpFaceTime = 0.0f;
        float outOfTailsTime = 0.0f;
        float hitPercent = 0.0f;
        float animationTime = 0.0f;
    };

    // One head picture: a kind and, within it, a row (idle faces only) and a frame.
    struct Head
    {
        enum Kind
        {
            Pull,
            Happy,
            Hit,
            Blink,
            JumpFace,
            Cry,
            Idle
        };
        Kind kind = Pull;
        int row = 0;
        int frame = 0;
    };

    // The body's length (local units, to the left of the head's base) and the fin's local x.
    struct Body
    {
        float length = 0.0f;
        float finX = 0.0f;
    };

    static constexpr float RestLength = 0.6721311f;
    static constexpr float PokeDuration = 0.4f;
    static constexpr float SquashDuration = 0.3f;
    static constexpr int IdleRows = 20;
    static constexpr int IdleFrames = 5;

    static Head ChooseHead(const Look& look);
    // The atlas name of a head picture; empty for an idle row or frame without one.
    static std::string HeadImage(const Head& head);
    static Body BodyFor(bool aiming, float pull, float timeSinceFling, float radius);
    // The x scale of the fish's frame while squashed (1 when not).
    static float SquashFactor(bool squashing, float squashTime, float hitImpulse);

    void InitVisualizer(TextureManager* textures, Fish* fish) override;
    void DestroyVisualizer(TextureManager* textures, Fish* fish) override;
    void Visualize(Fish* fish, Camera* camera) override;
    void Update(Fish* fish, float dt) override;

    void StartPoke(Fish* fish);
    void FishHitSomething(Fish* fish);
    void OnOutOfTails(Fish* fish);
    void OnReset(Fish* fish);
    void OnIdleStateChanged(Fish* fish);
    void RemoveTears();
    void RemoveSleeping();

    bool IsPoking() const { return poking; }
    bool IsSquashing() const { return squashing; }
    float GetAnimationTime() const { return animationTime; }

private:
    const engine::Rect& HeadRect(const Head& head) const;

    float animationTime = 0.0f;
    bool squashing = false;
    float squashTime = 0.0f;
    Texture* atlas = nullptr;
    engine::Rect pullRects[6] = {};
    engine::Rect happyRect;
    engine::Rect hitRects[3] = {};
    engine::Rect blinkRect;
    engine::Rect jumpFaceRect;
    engine::Rect cryRects[5] = {};
    engine::Rect idleRects[IdleRows][IdleFrames] = {};
    engine::Rect bodyRects[3] = {};
    engine::Rect tailRects[2] = {};
    engine::Rect turnRects[5] = {};
    engine::Rect finRect;
    engine::Sprite* headSprite = nullptr;
    engine::Sprite* bodySprite = nullptr;
    engine::Sprite* tailSprite = nullptr;
    engine::Sprite* finSprite = nullptr;
    engine::Rect iceRects[3] = {};
    engine::Rect flapRects[2] = {};
    float pokeTime = 0.0f;
    bool poking = false;
    ParticleSystems::ColorParticleSystem* tearsLeft = nullptr;
    ParticleSystems::ColorParticleSystem* tearsRight = nullptr;
    ParticleSystems::ColorParticleSystem* sleeping = nullptr;
};

} // namespace Rendering
} // namespace Orvane
