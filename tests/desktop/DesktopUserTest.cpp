// The desktop program as a player meets it, end to end: the real program on the real assets
// and a progress store in a temporary folder. Points are window pixels of the default
// 1024 x 768 window (top-left origin): the title page's start button at (863, 604), the
// chapter page's room picture at (512, 340), the level page's first tile at (307, 255) and its
// grid of 5 x 3 tiles within (256..768, 192..576).
#include "OrvaneProcess.h"

#include "engine/PixelImage.h"
#include "engine/base/Files.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace
{

// From the title page into the PlayRoom's level page.
const char* const TitleToPlayRoom = "at 4 down 0 863 604\nat 4.1 up 0 863 604\n"
                                    "at 5.5 down 0 512 340\nat 5.6 up 0 512 340\n"
                                    "at 7 expect-scene MainMenu/LevelSelector\n";

// The lines of the text that hold `part`.
std::vector<std::string> LinesWith(const std::string& text, const std::string& part)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size())
    {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end;
        const std::string line = text.substr(start, end - start);
        if (line.find(part) != std::string::npos)
        {
            lines.push_back(line);
        }
        start = end + 1;
    }
    return lines;
}

class DesktopUserTest : public ::testing::Test
{
protected:
    std::string Script(const std::string& text)
    {
        return folder.Write("run" + std::to_string(++scripts) + ".script", text);
    }

    // A fresh store for every run.
    std::vector<std::string> Arguments(const std::string& scriptText)
    {
        return {"--data-dir", folder / ("store" + std::to_string(scripts + 1)), "--script",
                Script(scriptText)};
    }

    static void ExpectCleanExit(const OrvaneProcess::Result& run)
    {
        EXPECT_TRUE(run.exited) << "signal " << run.signal << "\n" << run.err;
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("runtime error"), std::string::npos) << run.err;
    }

    // A folder of links to every entry of `source` but those named in `left`.
    std::string LinkAllBut(const std::string& name, const std::string& source,
                           const std::set<std::string>& left)
    {
        const std::filesystem::path made = folder / name;
        std::filesystem::create_directories(made);
        for (const auto& entry : std::filesystem::directory_iterator(source))
        {
            const std::string file = entry.path().filename().string();
            if (left.count(file) == 0)
            {
                std::filesystem::create_symlink(entry.path(), made / file);
            }
        }
        return made.string();
    }

    TempFolder folder{"orvane-user"};
    int scripts = 0;
};

TEST_F(DesktopUserTest, AGameWithoutLevelsSaysSoInOneLineAndShowsAnEmptyLevelPage)
{
    const std::vector<std::string>& roots = engine::Files::AssetRoots();
    ASSERT_EQ(roots.size(), 2u);
    const std::string generated = roots[0];
    const std::string authored = roots[1];
    std::set<std::string> levels;
    for (const auto& entry : std::filesystem::directory_iterator(authored + "/levels"))
    {
        levels.insert(entry.path().filename().string());
    }
    ASSERT_FALSE(levels.empty());
    const std::string withoutLevels = LinkAllBut("no-levels", generated, levels);
    const std::string withoutKitchen = LinkAllBut("no-kitchen", authored, {"Levels_Kitchen.txt"});

    // On the level page, a tap where the first tile would be, then back to the chapter page.
    const std::string empty = folder / "empty.png";
    const std::string full = folder / "full.png";
    const std::string onThePage = std::string(TitleToPlayRoom) + "at 7 screenshot ";
    const std::string tapAndBack = "at 7.5 down 0 307 255\nat 7.6 up 0 307 255\n"
                                   "at 9 expect-scene MainMenu/LevelSelector\n"
                                   "at 9 key back\n"
                                   "at 10.5 expect-scene MainMenu/ChapterMenu\n";
    const struct
    {
        std::string assets;
        std::string script;
        std::vector<std::string> says; // empty: no line at all
    } cases[] = {
        {withoutLevels + ":" + authored,
         onThePage + empty + "\n" + tapAndBack,
         {"Levels_Playroom.txt: none of its level files found",
          "Levels_Livingroom.txt: none of its level files found",
          "Levels_Kitchen.txt: none of its level files found", withoutLevels}},
        {generated + ":" + withoutKitchen,
         "at 7 expect-scene MainMenu/FrontMenu\n",
         {"(Levels_Kitchen.txt: not found)", withoutKitchen}},
        {generated + ":" + authored, onThePage + full + "\n", {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.assets);
        OrvaneProcess process(Arguments(c.script), folder.path, {"ORVANE_ASSETS=" + c.assets});
        const auto run = process.Wait();
        ExpectCleanExit(run);
        const std::vector<std::string> lines = LinesWith(run.err, "rooms without levels");
        if (c.says.empty())
        {
            EXPECT_TRUE(lines.empty()) << run.err;
            continue;
        }
        ASSERT_EQ(lines.size(), 1u) << run.err;
        EXPECT_EQ(lines[0].rfind("orvane: ", 0), 0u) << lines[0];
        for (const std::string& part : c.says)
        {
            EXPECT_NE(lines[0].find(part), std::string::npos) << part << "\n" << lines[0];
        }
    }

    // The empty page is the page of a room with levels without its tiles: everything outside
    // the grid is the same.
    engine::PixelImage without;
    engine::PixelImage with;
    std::string error;
    ASSERT_TRUE(engine::PixelImage::LoadPng(empty, without, error)) << error;
    ASSERT_TRUE(engine::PixelImage::LoadPng(full, with, error)) << error;
    ASSERT_EQ(without.width, with.width);
    ASSERT_EQ(without.height, with.height);
    int differentInGrid = 0;
    for (int y = 0; y < with.height; ++y)
    {
        for (int x = 0; x < with.width; ++x)
        {
            if (without.PixelAt(x, y) == with.PixelAt(x, y))
            {
                continue;
            }
            const bool inGrid = x >= 256 && x < 768 && y >= 192 && y < 576;
            ASSERT_TRUE(inGrid) << "the pages differ at " << x << ", " << y;
            ++differentInGrid;
        }
    }
    EXPECT_GT(differentInGrid, 15 * 40 * 40);
}

} // namespace
