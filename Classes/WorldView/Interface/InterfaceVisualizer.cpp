/*
 * Shows the tail icon and turns scored objects into floating numbers. Hooks on the game state
 * report each new turn, a hook on that turn reports each scored object, and ScoreableAdded makes a
 * point for it and hands it to the inner renderer. Update ages the points and removes finished
 * ones, while Visualize draws the rest. The renderer holds plain pointers to the points, so a
 * point must leave the renderer before it is deleted.
 */
#include "WorldView/Interface/InterfaceVisualizer.h"

#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "Simulation/Objects/Scorable.h"
#include "Simulation/Rules/TurnScore.h"
#include "engine/Sprite.h"

namespace Orvane
{
namespace Rendering
{

engine::Size InterfaceVisualizer::ScreenSize;

// Covers the case where DestroyVisualizer was not called; after it, this finds nothing left to do.
InterfaceVisualizer::~InterfaceVisualizer()
{
    DeletePoints();
}

void InterfaceVisualizer::InitVisualizer(TextureManager* textures, GameStats* stats)
{
    screenSize = ScreenSize;
    // Passed on before any number exists, because a point's label takes its font size from it when
    // it is made.
    PointVisualizer::ScreenSize = ScreenSize;
    const float m = screenSize.width / 1024.0f;
    if (Texture* atlas = textures->GetTexture("Atlas"))
    {
        tailIcon = atlas->CreateSprite(atlas->GetTextureRectangle("UI/tail"), 1000);
        // The anchor is the icon's top-left corner. On a 1024 by 768 screen it sits at (0, 758),
        // 10 below the top edge.
        tailIcon->SetAnchorPoint(engine::Point(0.0f, 1.0f));
        tailIcon->SetPosition(engine::Point(0.0f, screenSize.height - 10.0f * m));
        tailIcon->SetScale(m);
    }
    stats->TurnScoreCreated.Hook(this, &InterfaceVisualizer::TurnScoreCreated);
    stats->TurnScoreDeleted.Hook(this, &InterfaceVisualizer::TurnScoreDeleted);
    pointRenderer = std::make_unique<Renderer<Point, PointVisualizer>>(textures);
    // A turn under way already gets its numbers too.
    if (TurnScore* current = stats->CurrentTurnScore())
    {
        TurnScoreCreated(current);
    }
}

void InterfaceVisualizer::DestroyVisualizer(TextureManager* /*textures*/, GameStats* stats)
{
    stats->TurnScoreCreated.UnHook(this, &InterfaceVisualizer::TurnScoreCreated);
    stats->TurnScoreDeleted.UnHook(this, &InterfaceVisualizer::TurnScoreDeleted);
    // The running turn outlives this visualizer: it must not call it afterwards.
    if (TurnScore* current = stats->CurrentTurnScore())
    {
        TurnScoreDeleted(current);
    }
    DeletePoints();
}

void InterfaceVisualizer::Visualize(GameStats* /*stats*/, Camera* camera)
{
    if (pointRenderer != nullptr)
    {
        pointRenderer->Render(camera);
    }
}

void InterfaceVisualizer::Update(GameStats* /*stats*/, float dt)
{
    if (pointRenderer == nullptr)
    {
        return;
    }
    pointRenderer->Update(dt);
    // The index moves on only when nothing was erased, since erasing shifts the next point into
    // the current place.
    for (std::size_t i = 0; i < points.size();)
    {
        Point* point = points[i].get();
        if (point->Update(dt))
        {
            // Removed from the renderer first, as the erase below deletes the point.
            pointRenderer->RemoveRenderable(point);
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
        }
        else
        {
            ++i;
        }
    }
}

void InterfaceVisualizer::TurnScoreCreated(TurnScore* turnScore)
{
    // Never twice on one turn, so each scored object makes one number.
    turnScore->ScoreableAdded.UnHook(this, &InterfaceVisualizer::ScoreableAdded);
    turnScore->ScoreableAdded.Hook(this, &InterfaceVisualizer::ScoreableAdded);
}

void InterfaceVisualizer::TurnScoreDeleted(TurnScore* turnScore)
{
    turnScore->ScoreableAdded.UnHook(this, &InterfaceVisualizer::ScoreableAdded);
}

void InterfaceVisualizer::ScoreableAdded(Scorable* scorable)
{
    const int baseScore = scorable->GetBaseScore();
    // Objects without a positive base score get no number, nor does anything scored while there is
    // no renderer.
    if (baseScore < 1 || pointRenderer == nullptr)
    {
        return;
    }
    // The position is taken once, so the number stays where the object scored even if that object
    // moves or is deleted.
    points.push_back(std::make_unique<Point>(baseScore, scorable->GeometricalPosition(), 1.0f));
    pointRenderer->AddRenderable(points.back().get());
}

void InterfaceVisualizer::DeletePoints()
{
    // The renderer goes first: its visualizers delete their labels while the points exist.
    pointRenderer.reset();
    points.clear();
}

} // namespace Rendering
} // namespace Orvane
