// The room covers everything the game camera can show: the shipped level that is tallest for
// its width and the one that is widest for its height are drawn through the GL backend into an
// offscreen window at their fitting zoom (the widest view the zoom controls and the intro
// reach) and at the largest zoom, with the view pushed to every edge the camera's limits allow,
// and no pixel is left in the clear colour.

#include "WorldViewFixture.h"

#include "Presentation/Renderer.h"
#include "Simulation/Objects/Level.h"
#include "WorldView/Room/BackgroundVisualizer.h"
#include "engine/PixelImage.h"
#include "support/QuietStandardOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using engine::Point;

const engine::Color4 ClearColor(255, 0, 255, 255);

// A shipped level and the chapter (0 to 2) whose list holds it.
struct Shipped
{
    std::string file;
    int chapter = 0;
    float aspect = 0.0f; // height over width of its box
};

std::vector<Shipped> ShippedLevels()
{
    const QuietStandardOutput quiet;
    std::vector<Shipped> levels;
    const char* const lists[] = {"Levels_Playroom.txt", "Levels_Livingroom.txt",
                                 "Levels_Kitchen.txt"};
    for (int chapter = 0; chapter < 3; ++chapter)
    {
        const std::vector<unsigned char> bytes = engine::Files::ReadAsset(lists[chapter]);
        std::stringstream text(std::string(bytes.begin(), bytes.end()));
        std::string line;
        while (std::getline(text, line))
        {
            if (!line.empty() && line.back() == '\r')
            {
                line.pop_back();
            }
            if (line.empty())
            {
                continue;
            }
            Orvane::Level level(line);
            const b2AABB box = level.GetLevelBoundingBox();
            const float w = box.upperBound.x - box.lowerBound.x;
            const float h = box.upperBound.y - box.lowerBound.y;
            if (w > 0.0f && h > 0.0f)
            {
                levels.push_back({line, chapter, h / w});
            }
        }
    }
    return levels;
}

// The shipped level with the tallest box for its width, or the widest for its height.
Shipped Extreme(bool tall)
{
    static const std::vector<Shipped> levels = ShippedLevels();
    if (levels.empty())
    {
        return {};
    }
    return *std::max_element(levels.begin(), levels.end(),
                             [tall](const Shipped& a, const Shipped& b)
                             { return tall ? a.aspect < b.aspect : a.aspect > b.aspect; });
}

class RoomCover : public WorldViewFixture
{
protected:
    explicit RoomCover(const Shipped& shipped) : WorldViewFixture(shipped.chapter), shipped(shipped)
    {
    }

    void SetUp() override
    {
        ASSERT_FALSE(shipped.file.empty()) << "no shipped level was found";
        std::string error;
        ASSERT_TRUE(OpenWindow(ClearColor, error)) << error;
        const QuietStandardOutput quiet;
        room = &LoadLevel(shipped.file);
        background = std::make_unique<
            Orvane::Rendering::Renderer<Orvane::Level, Orvane::Rendering::BackgroundVisualizer>>(
            textures.get());
        background->AddRenderable(room);
    }

    void TearDown() override
    {
        background.reset();
        UnloadLevel();
        textures.reset();
        CloseWindow();
    }

    // The pixels left in the clear colour with the view's bottom-left corner asked at `corner`
    // (the camera's limits move it as in the game) at zoom z.
    int Uncovered(Point corner, float z, float fitting, float largest)
    {
        const b2AABB box = room->GetLevelBoundingBox();
        camera.SetWorldBounds(
            engine::Rect(box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y));
        camera.SetZoomLimits(fitting, std::max(fitting, largest));
        camera.LimitsEnabled(true);
        camera.SetZoom(z);
        camera.SetPosition(corner);
        camera.ResetSmoothness();
        camera.Update(0.0f);
        background->Render(&camera);
        Draw();
        const engine::PixelImage image = backend->ReadPixels();
        int clear = 0;
        for (int y = 0; y < image.height; ++y)
        {
            for (int x = 0; x < image.width; ++x)
            {
                const uint32_t p = image.PixelAt(x, y);
                clear += (p >> 8) == 0xFF00FFu ? 1 : 0;
            }
        }
        return clear;
    }

    void ExpectCoveredEverywhere()
    {
        ASSERT_NE(room, nullptr);
        const b2AABB box = room->GetLevelBoundingBox();
        const float w = box.upperBound.x - box.lowerBound.x;
        const float h = box.upperBound.y - box.lowerBound.y;
        // The fitting zoom of the level box, and the game screen's largest zoom.
        const float fitting = w > h * Width / Height ? Width / w : Height / h;
        const float largest = Width / 1024.0f * 30.0f;
        for (float z : {fitting, largest})
        {
            const float viewW = Width / z;
            const float viewH = Height / z;
            for (float fx : {-1.0f, 0.0f, 0.5f, 1.0f, 2.0f})
            {
                for (float fy : {-1.0f, 0.0f, 0.5f, 1.0f, 2.0f})
                {
                    const Point corner(box.lowerBound.x - viewW + fx * (w + viewW),
                                       box.lowerBound.y - viewH + fy * (h + viewH));
                    EXPECT_EQ(Uncovered(corner, z, fitting, largest), 0)
                        << shipped.file << " at zoom " << z << " asked at (" << corner.x << ", "
                        << corner.y << "), shown from ("
                        << camera.TransformViewToWorld(Point(0.0f, 0.0f), true).x << ", "
                        << camera.TransformViewToWorld(Point(0.0f, 0.0f), true).y << ")";
                }
            }
        }
    }

    Shipped shipped;
    Orvane::Level* room = nullptr;
    std::unique_ptr<
        Orvane::Rendering::Renderer<Orvane::Level, Orvane::Rendering::BackgroundVisualizer>>
        background;
};

class TallRoomCover : public RoomCover
{
protected:
    TallRoomCover() : RoomCover(Extreme(true)) {}
};

class WideRoomCover : public RoomCover
{
protected:
    WideRoomCover() : RoomCover(Extreme(false)) {}
};

TEST_F(TallRoomCover, EveryViewOfTheTallestLevelIsCovered)
{
    ExpectCoveredEverywhere();
}

TEST_F(WideRoomCover, EveryViewOfTheWidestLevelIsCovered)
{
    ExpectCoveredEverywhere();
}

} // namespace
