#pragma once

#include "Presentation/Renderer.h"
#include "Presentation/Visualizer.h"
#include "Simulation/Rules/GameStats.h"
#include "Simulation/World/Point.h"
#include "WorldView/Interface/PointVisualizer.h"
#include "engine/Size.h"

#include <memory>
#include <vector>

namespace engine
{
class Sprite;
} // namespace engine

namespace Orvane
{

class Scorable;
class TurnScore;

namespace Rendering
{

// The in-world part of the heads-up display for a level's game state: the tail icon at the
// screen's top-left corner, and a floating score number for every scored object of the running
// turn (base score 1 or more), each living one second. The numbers are owned here and drawn by
// an inner renderer of PointVisualizer. The tail icon stays in the atlas batch, which its
// texture releases.
class InterfaceVisualizer : public Visualizer<GameStats>
{
public:
    // The window size; set by the game screen before the game state is added.
    static engine::Size ScreenSize;

    InterfaceVisualizer() = default;
    ~InterfaceVisualizer() override;

    void InitVisualizer(TextureManager* textures, GameStats* stats) override;
    void DestroyVisualizer(TextureManager* textures, GameStats* stats) override;
    void Visualize(GameStats* stats, Camera* camera) override;
    // Ages the numbers and deletes those whose second is over.
    void Update(GameStats* stats, float dt) override;

    void TurnScoreCreated(TurnScore* turnScore);
    void TurnScoreDeleted(TurnScore* turnScore);
    void ScoreableAdded(Scorable* scorable);

    engine::Sprite* GetTailIcon() const { return tailIcon; }
    int GetPointCount() const { return static_cast<int>(points.size()); }
    Renderer<Point, PointVisualizer>* GetPointRenderer() const { return pointRenderer.get(); }

private:
    void DeletePoints();

    engine::Sprite* tailIcon = nullptr;
    engine::Size screenSize;
    std::unique_ptr<Renderer<Point, PointVisualizer>> pointRenderer;
    std::vector<std::unique_ptr<Point>> points;
};

} // namespace Rendering
} // namespace Orvane
