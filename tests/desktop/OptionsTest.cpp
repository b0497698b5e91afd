/*
 * Checks how a command line becomes option values. Each test hands its words to ParseLine, which
 * builds the argument array a main function would get, and then reads the fields or the error
 * text. The cases cover the defaults, the two ways to give a value, refused input, the size limits
 * and the help text.
 */
#include "desktop/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Orvane::Desktop::Options;

// Puts a program name in front, since argument 0 is the program and not an option. The insertion
// has to come before the pointers are taken, because it moves the strings; the pointers hold only
// until this call returns and words is gone.
bool ParseLine(std::vector<std::string> words, Options& options, std::string& error)
{
    words.insert(words.begin(), "orvane");
    std::vector<const char*> argv;
    for (const std::string& word : words)
    {
        argv.push_back(word.c_str());
    }
    return options.Parse(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(OptionsTest, DefaultsAreAWindowOfTheDesignSize)
{
    Options options;
    std::string error;
    ASSERT_TRUE(ParseLine({}, options, error));
    EXPECT_EQ(options.width, 1024);
    EXPECT_EQ(options.height, 768);
    EXPECT_FALSE(options.offscreen);
    EXPECT_FALSE(options.allowBrowser);
    EXPECT_DOUBLE_EQ(options.dt, 1.0 / 60.0);
}

TEST(OptionsTest, EveryOptionInBothSpellings)
{
    Options options;
    std::string error;
    // A value may follow its option as the next word (--size 800x480) or after an equals sign
    // (--dt=0.02); this line mixes both.
    ASSERT_TRUE(
        ParseLine({"--size", "800x480", "--fullscreen", "--offscreen", "--mute", "--verbose",
                   "--trace", "--allow-browser", "--data-dir=/tmp/store", "--script", "play.script",
                   "--dt=0.02", "--frames", "30", "--screenshot=shot.png"},
                  options, error))
        << error;
    EXPECT_EQ(options.width, 800);
    EXPECT_EQ(options.height, 480);
    EXPECT_TRUE(options.fullscreen && options.offscreen && options.mute && options.verbose &&
                options.trace && options.allowBrowser);
    EXPECT_EQ(options.dataDir, "/tmp/store");
    EXPECT_EQ(options.scriptFile, "play.script");
    EXPECT_DOUBLE_EQ(options.dt, 0.02);
    EXPECT_EQ(options.frames, 30);
    EXPECT_EQ(options.screenshot, "shot.png");
}

TEST(OptionsTest, MalformedLinesAreRefusedWithTheirReason)
{
    const struct
    {
        std::vector<std::string> words;
        // A piece the error must contain. Among the rows are sizes just past the range (8193
        // against 8192) and nan, which would slip past a plain dt <= 0 test because that
        // comparison is false for it.
        const char* reason;
    } cases[] = {
        {{"--size", "800"}, "--size"},
        {{"--size", "10x10"}, "--size"},
        {{"--size", "800x480x2"}, "--size"},
        {{"--size", "8193x600"}, "--size wants WIDTHxHEIGHT (64 to 8192 each), not 8193x600"},
        {{"--size", "800x16384"}, "--size wants WIDTHxHEIGHT (64 to 8192 each), not 800x16384"},
        {{"--size"}, "needs a value"},
        {{"--dt", "0"}, "--dt"},
        {{"--dt", "-1"}, "--dt"},
        {{"--dt", "nan"}, "--dt"},
        {{"--frames", "2.5"}, "--frames"},
        {{"--data-dir="}, "--data-dir"},
        {{"--mute=yes"}, "unknown option"},
        {{"--fly"}, "unknown option"},
        {{"level1"}, "unknown option"},
    };
    for (const auto& c : cases)
    {
        Options options;
        std::string error;
        EXPECT_FALSE(ParseLine(c.words, options, error)) << c.words.front();
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(OptionsTest, TheLargestSizesAreTakenUpToWhatTheContextDraws)
{
    Options options;
    std::string error;
    ASSERT_TRUE(ParseLine({"--size", "8192x8192"}, options, error)) << error;
    EXPECT_EQ(options.width, 8192);
    // The last two numbers are the largest width and height the context draws; a size equal to
    // them still fits.
    EXPECT_TRUE(options.FitsViewport(8192, 8192, 16384, 16384, error));
    EXPECT_TRUE(options.FitsViewport(8192, 8192, 8192, 8192, error));
    // A context that draws less refuses the surface with the line of a bad size.
    EXPECT_FALSE(options.FitsViewport(8192, 8192, 4096, 8192, error));
    // The upper bound in the message drops from 8192 to 4096, the smaller of the context's two
    // limits.
    EXPECT_EQ(error, "--size wants WIDTHxHEIGHT (64 to 4096 each), not 8192x8192: the GL context "
                     "draws at most 4096x8192");
}

TEST(OptionsTest, HelpNamesTheOptionsAndTheScriptCommands)
{
    Options options;
    std::string error;
    ASSERT_TRUE(ParseLine({"--help"}, options, error));
    EXPECT_TRUE(options.help);
    const std::string usage = Options::Usage();
    for (const char* word :
         {"--size", "--fullscreen", "--mute", "--data-dir", "--offscreen", "--script", "--dt",
          "--trace", "--allow-browser", "screenshot", "expect-scene", "quit", "pull"})
    {
        EXPECT_NE(usage.find(word), std::string::npos) << word;
    }
}

} // namespace
