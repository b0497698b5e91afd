#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "LevelPicture.h"
#include "engine/base/Files.h"
#include "support/AssetFolder.h"
#include "support/QuietLog.h"
#include "support/QuietStandardOutput.h"

using LevelCheck::LevelPicture;

namespace
{

engine::PixelImage Filled(int width, int height, uint8_t shade)
{
    engine::PixelImage picture;
    picture.width = width;
    picture.height = height;
    picture.rgba.assign(static_cast<size_t>(width) * height * 4, shade);
    return picture;
}

uint8_t Red(const engine::PixelImage& picture, int x, int y)
{
    return static_cast<uint8_t>(picture.PixelAt(x, y) >> 24);
}

} // namespace

TEST(LevelPicture, TheSheetPutsEachPictureShrunkIntoItsCellRowByRow)
{
    const std::vector<engine::PixelImage> pictures = {Filled(40, 20, 10), Filled(40, 20, 20),
                                                      Filled(40, 20, 30)};
    const engine::PixelImage sheet = LevelPicture::Sheet(pictures, 2, 2);
    ASSERT_EQ(sheet.width, 40);
    ASSERT_EQ(sheet.height, 20);
    EXPECT_EQ(Red(sheet, 0, 0), 10);
    EXPECT_EQ(Red(sheet, 19, 9), 10);
    EXPECT_EQ(Red(sheet, 20, 0), 20);
    EXPECT_EQ(Red(sheet, 39, 9), 20);
    EXPECT_EQ(Red(sheet, 0, 10), 30);
    // The cell after the last picture stays empty.
    EXPECT_EQ(sheet.PixelAt(30, 15), 0u);
}

// A room drawn for real, with the room's images and the game atlas the build generates.
TEST(LevelPicture, ALevelIsDrawnWithItsRoomAroundIt)
{
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SilenceLog();
    AssetFolder assets;
    assets.Write(
        "room.xml",
        R"(<Level name="Room" shots="3" pointsFor2Stars="1" pointsFor3Stars="2" startPosition="100,46">
        <Block position="450,15" size="900,30" type="earth" static="true"/>
        <FishBowl position="600,105" size="242,150"/></Level>)");
    engine::Files::SetAssetRoots({assets.path, ORVANE_IMAGES_DIR});
    LevelPicture picture;
    std::string error;
    ASSERT_TRUE(picture.Open(320, 240, error)) << error;
    engine::PixelImage drawn;
    {
        QuietStandardOutput quiet;
        drawn = picture.Draw("room.xml", Orvane::LevelChapter::PlayRoom, 9);
    }
    ASSERT_EQ(drawn.width, 320);
    ASSERT_EQ(drawn.height, 240);
    // Floor, walls, window and bowl give many colours; a failed drawing is one flat colour.
    std::set<uint32_t> colours;
    for (int y = 0; y < drawn.height; y += 4)
    {
        for (int x = 0; x < drawn.width; x += 4)
        {
            colours.insert(drawn.PixelAt(x, y));
        }
    }
    EXPECT_GT(colours.size(), 50u);
    // Down the middle of the room, from the floor strip to the top of the bowl, nothing is
    // left black.
    for (int y = 120; y < 230; y += 10)
    {
        EXPECT_NE(drawn.PixelAt(160, y) & 0xffffff00u, 0u) << y;
    }
}
