/*
 * Plays the fish's sounds in answer to its events and throws stars on a heavy hit. Some sounds
 * start at once; grin, uh-oh and angry only set a delay and a pending flag, which Update counts
 * down. During a pull, Pulling compares the pull with its last value and uses the frame time
 * stored by Update to decide when the stretch sound stops, resumes or gives way to the rattle. The
 * flying flag, cleared when a pull starts, limits the cheer to one per flight.
 */
#include "WorldView/Handlers/FishEventHandler.h"

#include "WorldView/Handlers/EffectLauncher.h"
#include "engine/base/Log.h"

#include <cmath>

namespace Orvane
{

namespace
{

const char* const LogTag = "ZEP LOG: ";
const char* const StretchFile = "TailStretch.ogg";

} // namespace

FishEventHandler::FishEventHandler(Rendering::TextureManager* /*textures*/,
                                   Rendering::ParticleManager* particles)
    : particles(particles)
{
    engine::Log::Write(engine::Log::Debug, LogTag, "FishEventHandler #1");
    audio.AddEvent("Launch", "FishLaunch.ogg");
    for (const char* file : {"FishHitLight1.ogg", "FishHitLight2.ogg", "FishHitLight3.ogg"})
    {
        audio.AddEvent("HitLight", file);
    }
    for (const char* file : {"FishHitHeavy1.ogg", "FishHitHeavy2.ogg", "FishHitHeavy3.ogg"})
    {
        audio.AddEvent("HitHeavy", file);
    }
    engine::Log::Write(engine::Log::Debug, LogTag, "FishEventHandler #2");
    for (const char* file : {"Yahoo.ogg", "Yippee.ogg", "Whooppie.ogg"})
    {
        audio.AddEvent("BecameFlying", file);
    }
    for (const char* file :
         {"rattle1.ogg", "rattle2.ogg", "rattle3.ogg", "rattle4.ogg", "rattle5.ogg"})
    {
        audio.AddEvent("Rattle", file);
    }
    engine::Log::Write(engine::Log::Debug, LogTag, "FishEventHandler #3");
    audio.AddEvent("InBowl", "FishInBowl.ogg");
    audio.AddEvent("Poke", "FishHitHeavy3.ogg");
    audio.AddEvent("Cry", "Cry1.ogg");
    for (const char* file : {"grin1.ogg", "grin2.ogg", "grin3.ogg"})
    {
        audio.AddEvent("Grin", file);
    }
    engine::Log::Write(engine::Log::Debug, LogTag, "FishEventHandler #4");
    for (const char* file : {"uhoh1.ogg", "uhoh2.ogg", "uhoh3.ogg", "uhoh4.ogg", "uhoh5.ogg"})
    {
        audio.AddEvent("UhOh", file);
    }
    audio.AddEvent("Snorr", "snorr1.ogg");
    audio.AddEvent("Angry", "mad1.ogg");
    audio.AddEvent("Angry", "mad3.ogg");
    engine::Log::Write(engine::Log::Debug, LogTag, "FishEventHandler #5");
}

void FishEventHandler::Invoked(Fish* fish, const std::string& eventName, void* /*data*/)
{
    if (fish == nullptr)
    {
        return;
    }
    if (eventName == "Fired")
    {
        audio.PlayEvent("Launch");
    }
    else if (eventName == "HitLight")
    {
        audio.PlayEvent("HitLight");
        // A hit counts as flying, so a "BecameFlying" that follows it stays silent until the next
        // pull.
        flying = true;
    }
    else if (eventName == "HitHeavy")
    {
        audio.PlayEvent("HitHeavy");
        flying = true;
        const b2Vec2 at = fish->GetPosition();
        EffectLauncher::Start(particles, "stars_04.plist", engine::Point(at.x, at.y), 0.04f);
    }
    else if (eventName == "BecameFlying")
    {
        if (!flying)
        {
            // A frozen fish does not cheer, yet the flag is still set below, so thawing in the
            // same flight brings no late cheer.
            if (fish->GetFreezeProgress() <= 0.0f)
            {
                audio.PlayEvent("BecameFlying");
            }
            flying = true;
        }
    }
    else if (eventName == "Jumped")
    {
        audio.PlayEvent("BecameFlying");
    }
    else if (eventName == "InBowl")
    {
        audio.PlayEvent("InBowl");
    }
    else if (eventName == "Poke")
    {
        audio.PlayEvent("Poke");
    }
    else if (eventName == "SnorrEmitted")
    {
        audio.PlayEvent("Snorr");
    }
    else if (eventName == "OutOfTails")
    {
        if (fish->GetOutOfTails())
        {
            audio.PlayEvent("Cry");
        }
    }
    else if (eventName == "GrinStarted")
    {
        // A repeated event before the delay runs out starts the wait again instead of queuing a
        // second sound.
        grinDelay = 1.0f;
        grinPending = true;
    }
    else if (eventName == "ScreamingStarted")
    {
        uhOhDelay = 0.3f;
        uhOhPending = true;
    }
    else if (eventName == "AngryStarted")
    {
        angryDelay = 0.25f;
        angryPending = true;
    }
    else if (eventName == "PullStarted")
    {
        flying = false;
        stretchId = audio.PlaySound(StretchFile);
        stretchTimer = 0.3f;
    }
    else if (eventName == "IsPulling")
    {
        Pulling(*fish);
    }
    else if (eventName == "PullEnded")
    {
        StopPullSounds();
    }
}

void FishEventHandler::Pulling(const Fish& fish)
{
    // Before the first Update the frame time is 0, and the speed below divides by it.
    if (lastDt <= 0.0f)
    {
        return;
    }
    const float pull = fish.GetPullPercent();
    if (pull < 1.0f)
    {
        // Speed is the change in pull per second, in either direction: from 0.50 to 0.51 in 0.02 s
        // gives 0.5. Below 0.3 the timer drains, so the stretch sound stops after about 0.3 s of
        // slow pulling in total; faster frames do not refill it while it plays.
        const float speed = std::fabs(pull - lastPull) / lastDt;
        if (speed < 0.3f)
        {
            stretchTimer -= lastDt;
        }
        if (stretchId != 0)
        {
            if (stretchTimer < 0.0f)
            {
                audio.StopSound(stretchId);
                stretchId = 0;
            }
        }
        else if (speed > 0.5f && lastPull < pull)
        {
            // Slow frames may have left the timer far below 0. Starting from 0 means about 0.1 s
            // of fast outward pulling is enough to bring the sound back.
            if (stretchTimer < 0.0f)
            {
                stretchTimer = 0.0f;
            }
            stretchTimer += lastDt;
            if (stretchTimer > 0.1f)
            {
                stretchId = audio.PlaySound(StretchFile);
                stretchTimer = 0.3f;
            }
        }
    }
    else if (lastPull < pull)
    {
        // Reached only while the pull is still growing, so holding it at full plays no second
        // rattle. Stopping first keeps rattleId from losing the id of a rattle that still plays.
        StopPullSounds();
        rattleId = audio.PlayEvent("Rattle");
    }
    lastPull = pull;
}

void FishEventHandler::StopPullSounds()
{
    if (stretchId != 0)
    {
        audio.StopSound(stretchId);
        stretchId = 0;
    }
    if (rattleId != 0)
    {
        audio.StopSound(rattleId);
        rattleId = 0;
    }
}

void FishEventHandler::Update(float dt)
{
    // Pulling takes this as the time since its previous call, so its speed is right when
    // "IsPulling" comes once per Update.
    lastDt = dt;
    CountDown(dt, grinDelay, grinPending, "Grin");
    CountDown(dt, uhOhDelay, uhOhPending, "UhOh");
    CountDown(dt, angryDelay, angryPending, "Angry");
}

void FishEventHandler::CountDown(float dt, float& delay, bool& pending, const char* event)
{
    if (!pending)
    {
        return;
    }
    // The delay must fall below 0, not just reach it: 0.25 with steps of 0.125 goes to 0.125, 0
    // and -0.125, and plays on the third call.
    delay -= dt;
    if (delay < 0.0f)
    {
        // The flag, not the delay, marks a waiting sound; clearing it keeps the event from playing
        // again on every later frame.
        pending = false;
        audio.PlayEvent(event);
    }
}

} // namespace Orvane
