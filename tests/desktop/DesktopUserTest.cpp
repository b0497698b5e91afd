// The desktop program as a player meets it, end to end: the real program on the real assets
// and a progress store in a temporary folder. Points are window pixels of the default
// 1024 x 768 window (top-left origin): the title page's start button at (863, 604), the
// chapter page's room picture at (512, 340), the level page's first tile at (307, 255) and its
// grid of 5 x 3 tiles within (256..768, 192..576).
#include "OrvaneProcess.h"
#include "VirtualDisplay.h"

#include "engine/PixelImage.h"
#include "engine/base/Files.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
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

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The frames a traced run drew in a scene's class, or -1.
int FramesIn(const std::string& out, const std::string& scene)
{
    const std::string line = "frames in " + scene + ": ";
    const std::size_t at = out.find(line);
    return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + line.size());
}

// The median time of those frames' work in seconds, or -1.
double MedianFrameSeconds(const std::string& out, const std::string& scene)
{
    const std::size_t at = out.find("frames in " + scene + ": ");
    const std::size_t median = out.find("median ", at);
    return at == std::string::npos || median == std::string::npos
               ? -1.0
               : std::atof(out.c_str() + median + 7) / 1000.0;
}

// The environment of a run in a window on the display. SDL unloads the X libraries it loaded
// itself before the leak check runs, so the sanitizer build cannot tell their leaks from ours:
// these runs leave the leak check to the offscreen runs of the same program.
std::vector<std::string> OnTheDisplay(const VirtualDisplay& display)
{
    return {"DISPLAY=" + display.name, "SDL_VIDEODRIVER", "WAYLAND_DISPLAY",
            "LSAN_OPTIONS=detect_leaks=0"};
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

TEST_F(DesktopUserTest, AGameWithoutLevelsSaysSoInALineAListAndShowsAnEmptyLevelPage)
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
        std::vector<std::string> lists; // the lists said to give no level
    } cases[] = {
        {withoutLevels + ":" + authored,
         onThePage + empty + "\n" + tapAndBack,
         {"Levels_Playroom.txt", "Levels_Livingroom.txt", "Levels_Kitchen.txt"}},
        {generated + ":" + withoutKitchen,
         "at 7 expect-scene MainMenu/FrontMenu\n",
         {"Levels_Kitchen.txt"}},
        {generated + ":" + authored, onThePage + full + "\n", {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.assets);
        OrvaneProcess process(Arguments(c.script), folder.path, {"ORVANE_ASSETS=" + c.assets});
        const auto run = process.Wait();
        ExpectCleanExit(run);
        // One line for each list that gives nothing, and none for the files it names.
        const std::vector<std::string> lines =
            LinesWith(run.err, " names no level file that is there");
        ASSERT_EQ(lines.size(), c.lists.size()) << run.err;
        for (std::size_t i = 0; i < lines.size(); ++i)
        {
            EXPECT_NE(lines[i].find("the level list "), std::string::npos) << lines[i];
            EXPECT_NE(lines[i].find(c.lists[i]), std::string::npos) << lines[i];
        }
        EXPECT_TRUE(LinesWith(run.err, "which is not there").empty()) << run.err;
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

TEST_F(DesktopUserTest, WithoutADisplayTheProgramEndsAtOnceInsteadOfPlayingUnseen)
{
    // No X or Wayland display, and SDL's drivers that show nothing, chosen or not.
    const std::vector<std::string> noDisplay = {"DISPLAY", "WAYLAND_DISPLAY"};
    for (const std::string driver : {"SDL_VIDEODRIVER", "SDL_VIDEODRIVER=offscreen",
                                     "SDL_VIDEODRIVER=dummy", "SDL_VIDEODRIVER=x11,dummy"})
    {
        SCOPED_TRACE(driver);
        std::vector<std::string> environment = noDisplay;
        environment.push_back(driver);
        const auto start = Clock::now();
        OrvaneProcess process({"--data-dir", folder / "store"}, folder.path, environment, false);
        const auto run = process.Wait(60);
        EXPECT_LT(SecondsSince(start), 20.0);
        EXPECT_TRUE(run.exited) << run.err;
        EXPECT_EQ(run.status, 1) << run.err;
        const std::vector<std::string> lines = LinesWith(run.err, "orvane: ");
        ASSERT_EQ(lines.size(), 1u) << run.err;
        EXPECT_EQ(lines[0].rfind("orvane: cannot open a window (", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find("; is there a display?"), std::string::npos) << lines[0];
        EXPECT_EQ(FramesIn(run.out, "MainMenu"), -1) << run.out;
    }
}

TEST_F(DesktopUserTest, FramesAreHeldToTheDisplaysRateAndOnlyAnOffscreenScriptRunsFree)
{
    // A display whose swap does not wait for a vertical blank, as some drivers and remote
    // displays do; its rate counts as 60 a second. Small frames, quick to draw.
    VirtualDisplay display(1024, 768);
    ASSERT_FALSE(display.name.empty()) << display.error;
    const std::vector<std::string> onTheDisplay = OnTheDisplay(display);
    const std::vector<std::string> small = {"--trace", "--size", "320x240"};
    const struct
    {
        std::vector<std::string> arguments;
        bool window;
        int frames;
        double least; // seconds from the first frame to the end
        double most;
    } cases[] = {
        // Offscreen without a script: 90 frames at 60 a second.
        {{"--frames", "90"}, false, 90, 89.0 / 60.0 - 0.1, 60.0},
        // Offscreen with a script: ten seconds of frames as fast as they can be drawn (below,
        // as long as their work takes).
        {{"--script", Script("at 10 quit\n")}, false, 601, 0.0, 60.0},
        // A script in a window keeps to the display.
        {{"--script", Script("at 2 quit\n")}, true, 121, 2.0 - 0.1, 60.0},
    };
    int stores = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.arguments.back());
        std::vector<std::string> arguments = {"--data-dir",
                                              folder / ("paced" + std::to_string(++stores))};
        arguments.insert(arguments.end(), small.begin(), small.end());
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        OrvaneProcess process(arguments, folder.path,
                              c.window ? onTheDisplay : std::vector<std::string>{}, !c.window);
        ASSERT_TRUE(process.WaitForOutput("first frame drawn"));
        const auto first = Clock::now();
        const auto run = process.Wait();
        const double seconds = SecondsSince(first);
        ExpectCleanExit(run);
        EXPECT_EQ(FramesIn(run.out, "MainMenu"), c.frames) << run.out;
        EXPECT_GT(seconds, c.least);
        EXPECT_LT(seconds, c.most);
        if (c.least == 0.0)
        {
            // No waits between the frames: faster than 60 a second, or, on a machine too busy
            // for that, about the time their work takes.
            const double work = MedianFrameSeconds(run.out, "MainMenu") * c.frames;
            EXPECT_TRUE(seconds < c.frames / 60.0 - 1.0 || seconds < 1.5 * work + 1.0)
                << seconds << " s for " << work << " s of work\n"
                << run.out;
        }
    }

    // Played in the window for two seconds: no more than the display's frames.
    std::vector<std::string> arguments = {"--data-dir", folder / "window"};
    arguments.insert(arguments.end(), small.begin(), small.end());
    OrvaneProcess process(arguments, folder.path, onTheDisplay, false);
    ASSERT_TRUE(process.WaitForOutput("first frame drawn"));
    const auto first = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    process.Signal(SIGTERM);
    const double seconds = SecondsSince(first);
    const auto run = process.Wait();
    ExpectCleanExit(run);
    const int frames = FramesIn(run.out, "MainMenu");
    EXPECT_LE(frames, 60.0 * seconds + 3) << run.out;
    EXPECT_GE(frames, 10) << run.out;
}

TEST_F(DesktopUserTest, APlainRunPrintsNoDebugLinesAndVerboseShowsThem)
{
    // Into the first level, a shot, and out: the level's reader, the fish and the physics
    // world all have their say.
    const std::string journey = std::string(TitleToPlayRoom) +
                                "at 7 down 0 307 255\nat 7.1 up 0 307 255\n"
                                "at 20 expect-scene OrvaneMain/PlayRoom-1\n"
                                "at 25 down 0 512 600\nat 25.1 up 0 512 600\n"
                                "at 28 pull 4.6984 3.6052\nat 31 quit\n";
    const char* const debugTexts[] = {"ZEP LOG: ", "FISH WAS HITTED", "DESTRUCTING PHYSICS...",
                                      ": value=[", "Level no: 0"};
    const auto plain = OrvaneProcess::Run(Arguments(journey), folder.path);
    ExpectCleanExit(plain);
    EXPECT_TRUE(LinesWith(plain.err, "D/").empty()) << plain.err;
    for (const char* text : debugTexts)
    {
        EXPECT_EQ(plain.err.find(text), std::string::npos) << text << "\n" << plain.err;
        EXPECT_EQ(plain.out.find(text), std::string::npos) << text << "\n" << plain.out;
    }

    std::vector<std::string> arguments = Arguments(journey);
    arguments.push_back("--verbose");
    const auto verbose = OrvaneProcess::Run(arguments, folder.path);
    ExpectCleanExit(verbose);
    for (const char* text : debugTexts)
    {
        const std::vector<std::string> lines = LinesWith(verbose.err, text);
        ASSERT_FALSE(lines.empty()) << text;
        EXPECT_EQ(lines[0].rfind("D/", 0), 0u) << lines[0];
        EXPECT_EQ(verbose.out.find(text), std::string::npos) << text;
    }
}

// The colour of a pixel as red, green, blue.
std::array<int, 3> Rgb(const engine::PixelImage& image, int x, int y)
{
    const uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2]};
}

TEST_F(DesktopUserTest, AResizedWindowShowsTheWholeFrameScaledBetweenBarsAndTouchesFollowIt)
{
    VirtualDisplay display(1600, 900);
    ASSERT_FALSE(display.name.empty()) << display.error;
    // The level page as the game lays it out, for 1024 x 768.
    const std::string laidOut = folder / "laid-out.png";
    OrvaneProcess reference(
        Arguments(std::string(TitleToPlayRoom) + "at 7 screenshot " + laidOut + "\n"), folder.path);
    ExpectCleanExit(reference.Wait());

    // The same steps in a window made 1600 x 600 as soon as it shows: the 1024 x 768 frame is
    // scaled by 600 / 768 to 800 x 600 and stands in the middle, so every point the player
    // touches is 400 + x * 0.78125, y * 0.78125. The first tile, touched there, starts the intro.
    const float scale = 600.0f / 768.0f;
    const auto at = [scale](float x, float y)
    { return std::to_string(400 + x * scale) + " " + std::to_string(y * scale) + "\n"; };
    const std::string resized = folder / "resized.png";
    const std::string script = "at 4 down 0 " + at(863, 604) + "at 4.1 up 0 " + at(863, 604) +
                               "at 5.5 down 0 " + at(512, 340) + "at 5.6 up 0 " + at(512, 340) +
                               "at 7 expect-scene MainMenu/LevelSelector\n"
                               "at 7 screenshot " +
                               resized + "\nat 7.5 down 0 " + at(307, 255) + "at 7.6 up 0 " +
                               at(307, 255) + "at 9.5 expect-scene IntroMenu\n";
    std::vector<std::string> arguments = Arguments(script);
    arguments.push_back("--trace");
    OrvaneProcess process(arguments, folder.path, OnTheDisplay(display), false);
    ASSERT_TRUE(process.WaitForOutput("first frame drawn"));
    ASSERT_TRUE(display.ResizeWindow("Orvane", 1600, 600));
    ExpectCleanExit(process.Wait());

    engine::PixelImage expected;
    engine::PixelImage shown;
    std::string error;
    ASSERT_TRUE(engine::PixelImage::LoadPng(laidOut, expected, error)) << error;
    ASSERT_TRUE(engine::PixelImage::LoadPng(resized, shown, error)) << error;
    ASSERT_EQ(shown.width, 1600);
    ASSERT_EQ(shown.height, 600);
    // Bars of one neutral colour left and right: nothing stale from earlier frames.
    const std::array<int, 3> bar = Rgb(shown, 0, 0);
    EXPECT_EQ(bar[0], bar[1]);
    EXPECT_EQ(bar[1], bar[2]);
    for (int y = 0; y < 600; ++y)
    {
        for (int x : {0, 200, 399, 1200, 1400, 1599})
        {
            ASSERT_EQ(Rgb(shown, x, y), bar) << x << ", " << y;
        }
    }
    // Between them the whole frame, scaled: each shown pixel is close to the laid-out pixel it
    // stands for.
    long difference = 0;
    long samples = 0;
    for (int y = 2; y < 598; y += 3)
    {
        for (int x = 402; x < 1198; x += 3)
        {
            const std::array<int, 3> a = Rgb(shown, x, y);
            const std::array<int, 3> b = Rgb(expected, static_cast<int>((x - 400 + 0.5f) / scale),
                                             static_cast<int>((y + 0.5f) / scale));
            for (int c = 0; c < 3; ++c)
            {
                difference += std::abs(a[c] - b[c]);
            }
            ++samples;
        }
    }
    EXPECT_LT(static_cast<double>(difference) / (3.0 * samples), 8.0);
}

} // namespace
