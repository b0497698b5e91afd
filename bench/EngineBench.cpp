// Drawing cost of the engine: the render list for 2,000 sprites in 10 batches, and a whole
// frame (render list and offscreen GL drawing). Reports the time per sprite and the draw
// calls per frame, which must equal the non-empty visible batches.

#include "engine/Director.h"
#include "engine/PixelImage.h"
#include "engine/RenderList.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/Texture2D.h"
#include "engine/backend/GlBackend.h"
#include "engine/backend/Window.h"

#include <SDL_opengl.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace
{

// Two benchmarks share the scene from MakeScene: one visits it straight into a render list without
// a window, the other runs it through the shared director and a GL backend. Each checks its counts
// after the timed loop and reports an error on a mismatch, so a time for the wrong amount of work
// does not pass as a result.
constexpr int kBatches = 10;
constexpr int kSpritesPerBatch = 200;
// Leaves out the 200 sprites of the hidden batch, as they must not reach the render list.
constexpr int kSprites = kBatches * kSpritesPerBatch;

// Ten drawn batches of 200 sprites each, plus a hidden batch and an empty one that must cost
// no draw call.
engine::Scene* MakeScene()
{
    engine::Scene* scene = engine::Scene::Create();
    // Batches 0 to 9 are drawn, 10 is filled but hidden, and 11 is visible but has no sprites.
    for (int b = 0; b < kBatches + 2; ++b)
    {
        engine::PixelImage image;
        image.width = 64;
        image.height = 64;
        image.rgba.assign(64 * 64 * 4, static_cast<uint8_t>(40 + b * 15));
        engine::Texture2D* texture = engine::Texture2D::CreateWithImage(image);
        engine::SpriteBatchNode* batch = engine::SpriteBatchNode::CreateWithTexture(texture);
        // The batch's own hold keeps the texture alive for the sprites made from it below.
        texture->Release();
        const int sprites = b == kBatches + 1 ? 0 : kSpritesPerBatch;
        for (int i = 0; i < sprites; ++i)
        {
            engine::Sprite* sprite =
                engine::Sprite::CreateWithTexture(texture, engine::Rect(0, 0, 32, 32));
            // The remainders scatter the sprites but keep their positions inside the 480 by 320
            // window, the same on every run.
            sprite->SetPosition(engine::Point(static_cast<float>((i * 37) % 480),
                                              static_cast<float>((i * 53 + b * 11) % 320)));
            sprite->SetRotation(static_cast<float>(i % 360));
            sprite->SetScale(0.5f + static_cast<float>(i % 7) * 0.1f);
            sprite->SetOpacity(static_cast<uint8_t>(128 + i % 128));
            batch->AddChild(sprite, i % 5);
            sprite->Release();
        }
        batch->SetVisible(b != kBatches);
        scene->AddChild(batch, b);
        batch->Release();
    }
    return scene;
}

void PerSpriteCounters(benchmark::State& state)
{
    // The rate multiplies the sprites by the iterations and divides by the time; inverting it
    // gives seconds per sprite. At 1 ms an iteration, 2,000 sprites give 500 ns.
    state.counters["time_per_sprite"] = benchmark::Counter(
        kSprites, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_BuildRenderList(benchmark::State& state)
{
    engine::Scene* scene = MakeScene();
    engine::RenderList list;
    for (auto _ : state)
    {
        list.Clear();
        scene->Visit(list);
        // Keeps the compiler from treating the built list as unused and dropping the work.
        benchmark::DoNotOptimize(list.Groups().data());
    }
    // Looks at the last iteration's list. If the hidden batch were let in, it would hold 2,200
    // quads.
    if (list.QuadCount() != static_cast<std::size_t>(kSprites))
    {
        state.SkipWithError("the render list does not hold every sprite");
    }
    state.counters["groups"] = list.NonEmptyGroupCount();
    PerSpriteCounters(state);
    scene->Release();
}
BENCHMARK(BM_BuildRenderList);

void BM_DrawFrameOffscreen(benchmark::State& state)
{
    std::string error;
    std::unique_ptr<engine::Window> window = engine::Window::Create("bench", 480, 320, error);
    if (!window)
    {
        state.SkipWithError(("no GL window: " + error).c_str());
        return;
    }
    engine::Director& director = engine::Director::Shared();
    director.Reset();
    auto backend = std::make_unique<engine::GlBackend>(*window);
    // Ownership moves to the director on the next line, so this plain pointer is kept for reading
    // the draw calls before the final Reset.
    engine::GlBackend* gl = backend.get();
    director.SetBackend(std::move(backend));
    director.SetFrameSize(window->DrawableSize());
    engine::Scene* scene = MakeScene();
    director.RunWithScene(scene);
    scene->Release();

    for (auto _ : state)
    {
        director.MainLoop(1.0f / 60);
        // Waits until GL has carried out the frame's commands, so the time covers the drawing and
        // not just the queueing.
        glFinish();
    }
    if (gl->DrawCalls() != kBatches)
    {
        state.SkipWithError("draw calls differ from the non-empty visible batches");
    }
    state.counters["draw_calls"] = gl->DrawCalls();
    PerSpriteCounters(state);
    // The backend was built on the window, which is destroyed when this function returns, while
    // the shared director lives on.
    director.Reset();
}
BENCHMARK(BM_DrawFrameOffscreen)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
