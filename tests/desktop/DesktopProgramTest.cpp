// The desktop program end to end: the real program, offscreen, on the real assets and a real
// progress store in a temporary folder, driven by timed input scripts. Points are window pixels
// of the default 1024 x 768 window (top-left origin), placed from the pages' layouts: the title
// page's start button spans (743..984, 560..648), the quit dialog's yes (250..508, 527..608),
// the chapter page's room picture the middle of the screen, the level page's first tile
// (265..350, 212..298) and its second the next one to the right; in a level the tip panel
// takes a tap anywhere, the level-complete panel's next button is at the right of its row
// (742, 652), and the pause panel's level-list button in the middle of its row (512, 692). The
// winning shots are the level check's: PlayRoom 1 is won with the aim (4.6984, 3.6052).
#include "OrvaneProcess.h"

#include "engine/PixelImage.h"
#include "engine/base/Files.h"
#include "engine/base/UserDefaults.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

// Title page shown after the logo, then a tap on its start button.
const char* const TitleToChapters = "at 4 expect-scene MainMenu/FrontMenu\n"
                                    "at 4 down 0 863 604\n"
                                    "at 4.1 up 0 863 604\n"
                                    "at 5.5 expect-scene MainMenu/ChapterMenu\n";
// From the chapter page into the PlayRoom's level page.
const char* const ChaptersToPlayRoom = "at 5.5 down 0 512 340\n"
                                       "at 5.6 up 0 512 340\n"
                                       "at 7 expect-scene MainMenu/LevelSelector\n";

// Into PlayRoom level 1 on a fresh store: the intro plays for its 10.2 s, the hand brings the
// fish and the first tip shows; a tap takes the tip away.
const char* const IntoTheFirstLevel = "at 4 down 0 863 604\nat 4.1 up 0 863 604\n"
                                      "at 5.5 down 0 512 340\nat 5.6 up 0 512 340\n"
                                      "at 7 down 0 307 255\nat 7.1 up 0 307 255\n"
                                      "at 20 expect-scene OrvaneMain/PlayRoom-1\n"
                                      "at 25 down 0 512 600\nat 25.1 up 0 512 600\n";
const char* const WinningShotOfTheFirstLevel = "pull 4.6984 3.6052\n";

// An attribute of the level file's root element, as a number.
int LevelAttribute(const std::string& file, const std::string& name)
{
    const std::vector<unsigned char> bytes = engine::Files::ReadAsset(file);
    const std::string text(bytes.begin(), bytes.end());
    const std::size_t at = text.find(name + "=\"");
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + name.size() + 2);
}

// The score the host was told for the "playroom" board, or -1.
int ReportedScore(const std::string& out)
{
    const std::string call = "host invokeHighScore \"playroom\" ";
    const std::size_t at = out.rfind(call);
    return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + call.size());
}

class DesktopProgramTest : public ::testing::Test
{
protected:
    std::string Script(const std::string& text)
    {
        return folder.Write("play" + std::to_string(++scripts) + ".script", text);
    }

    std::vector<std::string> Arguments(const std::string& scriptText)
    {
        return {"--data-dir", store, "--trace", "--script", Script(scriptText)};
    }

    OrvaneProcess::Result Play(const std::string& scriptText,
                               const std::vector<std::string>& environment = {})
    {
        return OrvaneProcess::Run(Arguments(scriptText), folder.path, environment);
    }

    // Exit status 0 and nothing from the sanitizers or a failed script line.
    static void ExpectCleanExit(const OrvaneProcess::Result& run)
    {
        EXPECT_TRUE(run.exited) << "signal " << run.signal << "\n" << run.err;
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("runtime error"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("orvane:"), std::string::npos) << run.err;
    }

    // The scene lines of a traced run, in order.
    static std::vector<std::string> Scenes(const std::string& out)
    {
        std::vector<std::string> scenes;
        std::size_t at = 0;
        while ((at = out.find("scene ", at)) != std::string::npos)
        {
            if (at == 0 || out[at - 1] == '\n')
            {
                const std::size_t end = out.find('\n', at);
                scenes.push_back(out.substr(at + 6, end - at - 6));
            }
            at += 6;
        }
        return scenes;
    }

    TempFolder folder{"orvane-desktop"};
    std::string store = folder / "store";
    int scripts = 0;
};

TEST_F(DesktopProgramTest, ANewPlayerGoesFromTheTitleThroughTheIntroIntoTheFirstLevel)
{
    const auto run = Play(std::string(TitleToChapters) + ChaptersToPlayRoom +
                          "at 7 down 0 307 255\n"
                          "at 7.1 up 0 307 255\n"
                          // The first level of the first room starts with the intro, which
                          // gives way to the level after its 10.2 s.
                          "at 9 expect-scene IntroMenu\n"
                          "at 16.5 expect-scene IntroMenu\n"
                          "at 20 expect-scene OrvaneMain/PlayRoom-1\n"
                          "at 20 quit\n");
    ExpectCleanExit(run);
    EXPECT_EQ(
        Scenes(run.out),
        (std::vector<std::string>{"MainMenu/FrontMenu", "MainMenu/ChapterMenu",
                                  "MainMenu/LevelSelector", "IntroMenu", "OrvaneMain/PlayRoom-1"}));
    // The title page shows the feed view and the chapter page hides it again.
    EXPECT_NE(run.out.find("host invokeFeedVisibility true\n"), std::string::npos);
    EXPECT_NE(run.out.find("host invokeFeedVisibility false\n"), std::string::npos);
}

TEST_F(DesktopProgramTest, ANewPlayerWinsTheFirstLevelAndFindsTheSecondOpenNextTime)
{
    const auto first = Play(std::string(IntoTheFirstLevel) + "at 28 " + WinningShotOfTheFirstLevel +
                            // The level-complete panel, then on to the next level.
                            "at 40 expect-scene OrvaneMain/PlayRoom-1/LevelComplete\n"
                            "at 40 down 0 742 652\nat 40.1 up 0 742 652\n"
                            "at 42 expect-scene OrvaneMain/PlayRoom-2\n"
                            // Paused, then back to the level page and out to the title.
                            "at 48 key back\n"
                            "at 49 down 0 512 692\nat 49.1 up 0 512 692\n"
                            "at 51 expect-scene MainMenu/LevelSelector\n"
                            "at 51 key back\n"
                            "at 52.5 expect-scene MainMenu/ChapterMenu\n"
                            "at 52.5 key back\n"
                            "at 54 expect-scene MainMenu/FrontMenu\n"
                            "at 54 key back\n"
                            "at 55 down 0 378 567\nat 55.1 up 0 378 567\n"
                            "at 70 expect-scene never-reached\n");
    ExpectCleanExit(first);
    EXPECT_NE(first.out.find("host invokeEvent \"1. first flight completed\"\n"), std::string::npos)
        << first.out;
    EXPECT_NE(first.out.find("host invokeQuit\n"), std::string::npos);

    // The stars follow from the score the run reported and the level's star points.
    const int score = ReportedScore(first.out);
    const int twoStars = LevelAttribute("Begin1.xml", "pointsFor2Stars");
    const int threeStars = LevelAttribute("Begin1.xml", "pointsFor3Stars");
    ASSERT_GT(score, 0) << first.out;
    ASSERT_GT(twoStars, 0);
    ASSERT_GT(threeStars, twoStars);
    const int expectedStars = score >= threeStars ? 3 : score >= twoStars ? 2 : 1;
    {
        engine::UserDefaults saved(store);
        EXPECT_EQ(saved.GetInt("Begin1Stars", 0), expectedStars);
        EXPECT_EQ(saved.GetInt("Begin1Score", 0), score);
        EXPECT_TRUE(saved.GetBool("Begin2Unlocked", false));
        EXPECT_FALSE(saved.GetBool("Begin3Unlocked", false));
    }

    // The second run: the third level stays shut, the second opens straight into play.
    const auto second = Play(std::string(TitleToChapters) + ChaptersToPlayRoom +
                             "at 7 down 0 512 255\nat 7.1 up 0 512 255\n"
                             "at 8.5 expect-scene MainMenu/LevelSelector\n"
                             "at 8.5 down 0 410 255\nat 8.6 up 0 410 255\n"
                             "at 10 expect-scene OrvaneMain/PlayRoom-2\n"
                             "at 10 quit\n");
    ExpectCleanExit(second);
    EXPECT_EQ(second.out.find("scene IntroMenu"), std::string::npos);
    engine::UserDefaults kept(store);
    EXPECT_EQ(kept.GetInt("Begin1Stars", 0), expectedStars);
}

TEST_F(DesktopProgramTest, BackInALevelPausesAndBackAgainPlaysOn)
{
    const auto run = Play(std::string(IntoTheFirstLevel) +
                          "at 26 key back\n"
                          "at 27 key back\n"
                          "at 28 " +
                          WinningShotOfTheFirstLevel + "at 40 quit\n");
    ExpectCleanExit(run);
    EXPECT_NE(run.out.find("host invokeEvent \"1. first flight completed\"\n"), std::string::npos)
        << run.out;
}

TEST_F(DesktopProgramTest, AShotGoesOnAfterTheGameWasInTheBackground)
{
    // The fish is in the air a moment after the release; the game stands still while hidden.
    const std::string hidden1 = folder / "hidden1.png";
    const std::string hidden2 = folder / "hidden2.png";
    const auto run = Play(std::string(IntoTheFirstLevel) + "at 28 " + WinningShotOfTheFirstLevel +
                          "at 28.8 background\n"
                          "at 29 screenshot " +
                          hidden1 +
                          "\n"
                          "at 31 screenshot " +
                          hidden2 +
                          "\n"
                          "at 32 foreground\n"
                          "at 45 quit\n");
    ExpectCleanExit(run);
    EXPECT_NE(run.out.find("host invokeEvent \"1. first flight completed\"\n"), std::string::npos)
        << run.out;
    engine::PixelImage a;
    engine::PixelImage b;
    std::string error;
    ASSERT_TRUE(engine::PixelImage::LoadPng(hidden1, a, error)) << error;
    ASSERT_TRUE(engine::PixelImage::LoadPng(hidden2, b, error)) << error;
    EXPECT_EQ(a.rgba, b.rgba);
}

TEST_F(DesktopProgramTest, BackLeavesEveryPageAndYesInTheQuitDialogEndsTheProgram)
{
    const auto run = Play(std::string(TitleToChapters) +
                          "at 5.5 key back\n"
                          "at 7 expect-scene MainMenu/FrontMenu\n"
                          "at 7 down 0 863 604\n"
                          "at 7.1 up 0 863 604\n"
                          "at 8.5 expect-scene MainMenu/ChapterMenu\n"
                          "at 8.5 down 0 512 340\n"
                          "at 8.6 up 0 512 340\n"
                          "at 10 expect-scene MainMenu/LevelSelector\n"
                          "at 10 key back\n"
                          "at 11.5 expect-scene MainMenu/ChapterMenu\n"
                          "at 11.5 key back\n"
                          "at 13 expect-scene MainMenu/FrontMenu\n"
                          "at 13 key back\n"
                          "at 14 expect-scene MainMenu/QuitDialog\n"
                          // No keeps the game; back in the dialog is the same as no.
                          "at 14 down 0 645 567\n"
                          "at 14.1 up 0 645 567\n"
                          "at 15 expect-scene MainMenu/FrontMenu\n"
                          "at 15 key back\n"
                          "at 16 expect-scene MainMenu/QuitDialog\n"
                          "at 16 down 0 378 567\n"
                          "at 16.1 up 0 378 567\n"
                          // The game asks the host to quit; the script would go on otherwise.
                          "at 30 expect-scene never-reached\n");
    ExpectCleanExit(run);
    EXPECT_NE(run.out.find("host invokeQuit\n"), std::string::npos);
    EXPECT_EQ(run.err.find("never-reached"), std::string::npos);
}

TEST_F(DesktopProgramTest, AFailedExpectationEndsTheRunWithItsLineAndStatus3)
{
    const auto run = Play("at 4 expect-scene OrvaneMain\nat 5 quit\n");
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.err.find("orvane: script line 1"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("showing MainMenu/FrontMenu"), std::string::npos) << run.err;
}

TEST_F(DesktopProgramTest, AnOpenedLevelIsWonByTheCheckedShotAndAnUnfinishedOneFailsItsCheck)
{
    // The level check's replay of the first level's plan, in the window size it plans for.
    const auto won = OrvaneProcess::Run({"--data-dir", store, "--size", "512x384", "--script",
                                         Script("at 1 open-level PlayRoom 1\n"
                                                "at 1.1 expect-scene OrvaneMain/PlayRoom-1\n"
                                                "at 7.9917 down 0 256 300\n"
                                                "at 8.0917 up 0 256 300\n"
                                                "at 8.5583 pull 4.6984 3.6052\n"
                                                "at 11.9917 expect-won 3\n"
                                                "at 12.0083 quit\n")},
                                        folder.path, {});
    ExpectCleanExit(won);

    const auto early =
        OrvaneProcess::Run({"--data-dir", folder / "store2", "--size", "512x384", "--script",
                            Script("at 1 open-level Kitchen 3\nat 2 expect-won 1\nat 3 quit\n")},
                           folder.path, {});
    EXPECT_EQ(early.status, 3) << early.err;
    EXPECT_NE(early.err.find("orvane: script line 2"), std::string::npos) << early.err;
    EXPECT_NE(early.err.find("found the level still in play"), std::string::npos) << early.err;
}

TEST_F(DesktopProgramTest, TheSocialButtonsReachTheHostAndNoBrowserOpensUnlessAllowed)
{
    // The title page's first social button (top right), then its second.
    const auto run = Play("at 4 down 0 862 58\nat 4.1 up 0 862 58\n"
                          "at 5 down 0 950 58\nat 5.1 up 0 950 58\n"
                          "at 6 quit\n",
                          {"PATH=" + folder.path + "/no-programs"});
    ExpectCleanExit(run);
    EXPECT_NE(run.out.find("host invokeBrowser \"https://www.facebook.com/OrvaneGame\"\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("host invokeBrowser \"https://twitter.com/OrvaneGame\"\n"),
              std::string::npos);
    EXPECT_NE(run.out.find("host invokeEvent \"Facebook button clicked\"\n"), std::string::npos);
    EXPECT_EQ(run.err.find("xdg-open"), std::string::npos) << run.err;
}

TEST_F(DesktopProgramTest, ALostContextIsRedrawnAsBefore)
{
    // In the background the game stands still, so the pictures before and after the new
    // context show the same moment.
    const std::string before = folder / "before.png";
    const std::string after = folder / "after.png";
    const auto run = Play(std::string(TitleToChapters) +
                          "at 6 background\n"
                          "at 6.2 screenshot " +
                          before +
                          "\n"
                          "at 6.3 lose-context\n"
                          "at 6.4 screenshot " +
                          after +
                          "\n"
                          "at 6.5 foreground\n"
                          "at 7 expect-scene MainMenu/ChapterMenu\n"
                          "at 7 quit\n");
    ExpectCleanExit(run);
    engine::PixelImage a;
    engine::PixelImage b;
    std::string error;
    ASSERT_TRUE(engine::PixelImage::LoadPng(before, a, error)) << error;
    ASSERT_TRUE(engine::PixelImage::LoadPng(after, b, error)) << error;
    ASSERT_EQ(a.width, 1024);
    ASSERT_EQ(a.height, 768);
    ASSERT_EQ(b.width, a.width);
    ASSERT_EQ(b.height, a.height);
    // Not a blank frame: the page has many colours.
    long far = 0;
    long coloured = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4)
    {
        int worst = 0;
        for (int c = 0; c < 3; ++c)
        {
            worst = std::max(worst, std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])));
        }
        far += worst > 8 ? 1 : 0;
        coloured += (a.rgba[i] | a.rgba[i + 1] | a.rgba[i + 2]) > 40 ? 1 : 0;
    }
    const long pixels = long(a.width) * a.height;
    EXPECT_GT(coloured, pixels * 9 / 10);
    EXPECT_LT(far, pixels / 200) << far << " pixels differ";
}

TEST_F(DesktopProgramTest, ASecondProgramOnTheSameStoreRefusesAndTheFirstGoesOn)
{
    OrvaneProcess first(Arguments("at 600 quit\n"), folder.path);
    ASSERT_TRUE(first.WaitForOutput("scene MainMenu/FrontMenu"));
    const auto second = Play("at 1 quit\n");
    EXPECT_TRUE(second.exited);
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.err.find("orvane: another Orvane is already running"), std::string::npos)
        << second.err;
    EXPECT_EQ(second.out.find("scene "), std::string::npos);

    // SIGTERM ends the first one as cleanly as a quit.
    first.Signal(SIGTERM);
    const auto ended = first.Wait();
    ExpectCleanExit(ended);
    // Now the store is free again.
    ExpectCleanExit(Play("at 4 expect-scene MainMenu/FrontMenu\nat 4 quit\n"));
}

TEST_F(DesktopProgramTest, AKillInPlayKeepsWhatWasSavedBefore)
{
    // The title page's music switch is saved at the end of its frame; then the program is
    // killed while the first level is in play.
    OrvaneProcess run(Arguments("at 4 expect-scene MainMenu/FrontMenu\n"
                                "at 4 down 0 767 714\nat 4.1 up 0 767 714\n"
                                "at 5 down 0 863 604\nat 5.1 up 0 863 604\n"
                                "at 6.5 down 0 512 340\nat 6.6 up 0 512 340\n"
                                "at 8 down 0 307 255\nat 8.1 up 0 307 255\n"
                                "at 600 quit\n"),
                      folder.path);
    ASSERT_TRUE(run.WaitForOutput("scene OrvaneMain/PlayRoom-1"));
    run.Signal(SIGKILL);
    const auto killed = run.Wait();
    EXPECT_EQ(killed.signal, SIGKILL);

    {
        engine::UserDefaults saved(store);
        EXPECT_FALSE(saved.GetBool("PlayerDataMusic", true));
    }
    // The store was whole: nothing was set aside as damaged, and the next run starts on it.
    const auto next = Play("at 4 expect-scene MainMenu/FrontMenu\nat 4 quit\n");
    ExpectCleanExit(next);
    for (const auto& entry : std::filesystem::directory_iterator(store))
    {
        EXPECT_EQ(entry.path().filename().string().find(".damaged"), std::string::npos)
            << entry.path();
    }
    engine::UserDefaults after(store);
    EXPECT_FALSE(after.GetBool("PlayerDataMusic", true));
}

TEST_F(DesktopProgramTest, AProgramThatCannotStartSaysWhyInOneLine)
{
    TempFolder empty{"orvane-no-assets"};
    const std::string file = folder.Write("a-file", "x");
    const struct
    {
        std::vector<std::string> arguments;
        std::vector<std::string> environment;
        bool offscreen;
        int status;
        const char* says;
    } cases[] = {
        {{"--data-dir", store}, {"ORVANE_ASSETS=" + empty.path}, true, 1, "assets are missing"},
        {{"--data-dir", file + "/store"}, {}, true, 1, "cannot make the progress folder"},
        {{"--data-dir", store, "--script", folder.Write("bad.script", "at 1 fly\n")},
         {},
         true,
         1,
         "line 1: unknown command"},
        {{"--data-dir", store, "--script", folder / "missing.script"},
         {},
         true,
         1,
         "cannot read the script"},
        {{"--data-dir", store, "--frames", "5"},
         {"SDL_VIDEODRIVER=x11", "DISPLAY=:97", "WAYLAND_DISPLAY="},
         false,
         1,
         "cannot open a window"},
        {{"--size", "big"}, {}, true, 2, "--size"},
    };
    for (const auto& c : cases)
    {
        OrvaneProcess process(c.arguments, folder.path, c.environment, c.offscreen);
        const auto run = process.Wait();
        EXPECT_TRUE(run.exited) << c.says << ": signal " << run.signal;
        EXPECT_EQ(run.status, c.status) << c.says << "\n" << run.err;
        // One line of its own, naming the program (the sanitizer build may add its summary of
        // the system libraries' suppressed leaks after it).
        const std::size_t line = run.err.find("orvane: ");
        ASSERT_NE(line, std::string::npos) << c.says << "\n" << run.err;
        EXPECT_EQ(run.err.find("orvane: ", line + 1), std::string::npos) << run.err;
        const std::size_t end = run.err.find('\n', line);
        ASSERT_NE(end, std::string::npos) << run.err;
        EXPECT_NE(run.err.substr(line, end - line).find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
    }
}

TEST_F(DesktopProgramTest, OffscreenFramesEndWithAPictureOfTheLastOne)
{
    const std::string picture = folder / "title.png";
    OrvaneProcess process(
        {"--data-dir", store, "--size", "640x480", "--frames", "300", "--screenshot", picture},
        folder.path);
    ExpectCleanExit(process.Wait());
    engine::PixelImage image;
    std::string error;
    ASSERT_TRUE(engine::PixelImage::LoadPng(picture, image, error)) << error;
    EXPECT_EQ(image.width, 640);
    EXPECT_EQ(image.height, 480);
}

// The memory peak a traced run reports, in MB, or -1.
double PeakMegabytes(const std::string& out)
{
    const std::string line = "peak memory ";
    const std::size_t at = out.rfind(line);
    return at == std::string::npos ? -1.0 : std::atof(out.c_str() + at + line.size());
}

TEST_F(DesktopProgramTest, TheTitlePageShownLongerTakesNoMoreMemory)
{
    // The same page drawn the same way every frame: what a frame needs is given back by the
    // next, so four times as many frames (about 1700 against 420) end at the same peak. The
    // software renderer draws on worker threads here, as it does for a player, so frames the
    // program never hands over pile up. Under the sanitizer build freed memory is handed back
    // at once rather than held in quarantine, which would grow with the length of the run.
    const std::vector<std::string> threaded{"LP_NUM_THREADS=4",
                                            "ASAN_OPTIONS=quarantine_size_mb=0"};
    const auto brief = Play("at 7 expect-scene MainMenu/FrontMenu\nat 7 quit\n", threaded);
    ExpectCleanExit(brief);
    const auto longer = Play("at 28 expect-scene MainMenu/FrontMenu\nat 28 quit\n", threaded);
    ExpectCleanExit(longer);
    const double briefPeak = PeakMegabytes(brief.out);
    const double longerPeak = PeakMegabytes(longer.out);
    ASSERT_GT(briefPeak, 0.0) << brief.out;
    ASSERT_GT(longerPeak, 0.0) << longer.out;
    EXPECT_LT(longerPeak, briefPeak + 32.0) << brief.out << longer.out;
}

TEST_F(DesktopProgramTest, HelpListsTheOptionsAndStartsNothing)
{
    OrvaneProcess process({"--help"}, folder.path);
    const auto run = process.Wait();
    ExpectCleanExit(run);
    EXPECT_EQ(run.out.rfind("Usage: orvane", 0), 0u);
    EXPECT_NE(run.out.find("--script FILE"), std::string::npos);
    EXPECT_FALSE(std::ifstream(store).good());
}

} // namespace
