#pragma once

#include "Presentation/Renderer.h"
#include "Presentation/Visualizer.h"
#include "WorldView/Room/WallPaperVisualizer.h"
#include "engine/Point.h"
#include "engine/Rect.h"
#include "engine/Size.h"

#include <memory>
#include <vector>

namespace engine
{
class Sprite;
}

namespace Orvane
{

class Level;

namespace Rendering
{

class Texture;

// The room around a level: the back wall tiled behind the level's box, brick walls left and
// right of it, the floor strip under it and the ceiling strip over it (each hidden once off
// screen, and each carried on in its image's edge colour to the screen's bottom or top, so that
// no view of the camera shows what lies behind the room), holes scattered over the back wall, a
// window with clouds drifting behind it, and in the kitchen the wallpaper through a renderer of its
// own. Every sprite is made once in InitVisualizer, in its texture's batch (the textures' depths
// layer them), and only placed for the camera in Visualize; DestroyVisualizer destroys them all.
class BackgroundVisualizer : public Visualizer<Level>
{
public:
    // The window size; set by the game screen before any level is shown.
    static engine::Size ScreenSize;
    // The chapter of the game screen (0 play room, 1 living room, 2 kitchen).
    static int CurrentChapter;

    // The most holes a back wall gets, and the back-wall area that earns one.
    static constexpr int MaxHoles = 20;
    static constexpr float AreaPerHole = 792.0f;

    // ceil(area / 792) holes for a box of that area, at most 20; none for no area.
    static int HoleCount(float area);

    void InitVisualizer(TextureManager* textures, Level* level) override;
    void DestroyVisualizer(TextureManager* textures, Level* level) override;
    void Visualize(Level* level, Camera* camera) override;

    // The world points and kinds (1 the second hole image, 0 the first) of the holes.
    const std::vector<engine::Point>& GetHolePositions() const { return holePositions; }
    const std::vector<int>& GetHoleKinds() const { return holeKinds; }

private:
    void PlaceBackWall(Camera* camera, engine::Point& a, engine::Point& b) const;
    void PlaceBricks(Camera* camera, float leftEdge, float rightEdge) const;
    void PlaceFloorAndCeiling(Camera* camera) const;
    void PlaceHolesAndWindows(Camera* camera) const;

    engine::Point boxMin;
    engine::Point boxMax;
    Texture* backWallTexture = nullptr;
    Texture* brickTexture = nullptr;
    engine::Rect backWallRect = engine::Rect(0.0f, 0.0f, 1024.0f, 768.0f);
    engine::Sprite* backWallSprite = nullptr;
    engine::Rect brickRect = engine::Rect(0.0f, 0.0f, 512.0f, 512.0f);
    engine::Sprite* leftBrickSprite = nullptr;
    engine::Sprite* rightBrickSprite = nullptr;
    Texture* floorTexture = nullptr;
    engine::Rect floorRect = engine::Rect(0.0f, 0.0f, 1024.0f, 256.0f);
    engine::Sprite* floorSprite = nullptr;
    Texture* ceilingTexture = nullptr;
    engine::Rect ceilingRect = engine::Rect(0.0f, 0.0f, 1024.0f, 256.0f);
    engine::Sprite* ceilingSprite = nullptr;
    Texture* holeTexture1 = nullptr;
    Texture* holeTexture2 = nullptr;
    engine::Rect holeRect1 = engine::Rect(0.0f, 0.0f, 128.0f, 128.0f);
    engine::Rect holeRect2 = engine::Rect(0.0f, 0.0f, 128.0f, 128.0f);
    std::vector<engine::Sprite*> holeSprites;
    std::vector<engine::Point> holePositions;
    std::vector<int> holeKinds;
    engine::Rect windowRect = engine::Rect(0.0f, 0.0f, 512.0f, 512.0f);
    engine::Rect cloudsRect = engine::Rect(0.0f, 0.0f, 512.0f, 512.0f);
    Texture* windowTexture = nullptr;
    Texture* cloudsTexture = nullptr;
    std::vector<engine::Sprite*> windowSprites;
    std::vector<engine::Sprite*> cloudSprites;
    std::vector<engine::Point> windowPositions;
    std::unique_ptr<Renderer<Level, WallPaperVisualizer>> wallPaperRenderer;
};

} // namespace Rendering
} // namespace Orvane
