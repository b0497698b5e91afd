#pragma once

#include "GameScreen/OrvaneMain.h"
#include "Simulation/Objects/Fish.h"
#include "engine/Director.h"

#include <box2d/box2d.h>
#include <cstdio>

// Restarts the screen's level, lets the fish settle and throws it as a finger would: pulled by
// `pull` from where it lies for half a second, then let go, one frame at the given time each.
inline void ThrowFish(Orvane::OrvaneMain* screen, int levelIndex, b2Vec2 pull, float frameTime)
{
    screen->LoadLevel(levelIndex, true);
    Orvane::Fish* fish = screen->GetFish();
    for (int i = 0; i < 240 && !fish->IsLyingStill(); ++i)
    {
        engine::Director::Shared().MainLoop(frameTime);
    }
    const b2Vec2 start = fish->GetPosition();
    fish->BeginAim(start, 7);
    for (int i = 0; i < 30; ++i)
    {
        fish->Aiming(start + pull, 7);
        engine::Director::Shared().MainLoop(frameTime);
    }
    if (!fish->EndAim(start, 7))
    {
        std::fprintf(stderr, "the benchmark's shot was not fired\n");
    }
    engine::Director::Shared().MainLoop(frameTime);
}
