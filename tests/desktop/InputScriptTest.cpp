/*
 * Checks the parser of timed input scripts: text goes in through Parse or Load, and the tests read
 * back the command list or the error text. The first tests look at the fields a command keeps and
 * at the order of the list. The later ones feed in bad lines and unsuitable files and expect a
 * false result with a message that says where or why.
 */
#include "desktop/InputScript.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace
{

using Orvane::Desktop::InputScript;
using Kind = InputScript::Kind;

TEST(InputScriptTest, EveryCommandWithItsArguments)
{
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("# a comment line\n"
                             "\n"
                             "at 0.5 down 0 100 200   # finger on the glass\n"
                             "at 0.6 move 0 110.5 210\n"
                             "at 0.7 up 0 120 220\n"
                             "at 0.8 cancel 19 1 2\n"
                             "at 1 key back\n"
                             "at 1 key menu\n"
                             "at 2 background\n"
                             "at 3 foreground\n"
                             "at 4 lose-context\n"
                             "at 5 pull -3.5 2\n"
                             "at 6 screenshot out/title.png\n"
                             "at 7 expect-scene MainMenu/FrontMenu\n"
                             "at 8 quit\n"
                             "at 9 tap\n"
                             "at 9.5 open-level Kitchen 15\n"
                             "at 10 expect-won 2\n",
                             error))
        << error;
    const auto& c = script.Commands();
    ASSERT_EQ(c.size(), 16u);
    // The times in the text only rise or stay equal, so the sorted list keeps the order of the
    // lines and a kind can be checked by its index.
    const Kind kinds[] = {Kind::Down,        Kind::Move,    Kind::Up,         Kind::Cancel,
                          Kind::KeyBack,     Kind::KeyMenu, Kind::Background, Kind::Foreground,
                          Kind::LoseContext, Kind::Pull,    Kind::Screenshot, Kind::ExpectScene,
                          Kind::Quit,        Kind::Tap,     Kind::OpenLevel,  Kind::ExpectWon};
    for (std::size_t i = 0; i < c.size(); ++i)
    {
        EXPECT_EQ(c[i].kind, kinds[i]) << "command " << i;
    }
    EXPECT_DOUBLE_EQ(c[0].at, 0.5);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[0].finger, 0);
    EXPECT_FLOAT_EQ(c[1].x, 110.5f);
    EXPECT_FLOAT_EQ(c[1].y, 210.0f);
    EXPECT_EQ(c[3].finger, 19);
    // A pull has no finger; its two numbers land in the same x and y that a touch uses for its
    // position.
    EXPECT_FLOAT_EQ(c[9].x, -3.5f);
    EXPECT_FLOAT_EQ(c[9].y, 2.0f);
    EXPECT_EQ(c[10].text, "out/title.png");
    EXPECT_EQ(c[11].text, "MainMenu/FrontMenu");
    EXPECT_EQ(c[14].text, "Kitchen");
    EXPECT_EQ(c[14].number, 15);
    EXPECT_EQ(c[15].number, 2);
}

TEST(InputScriptTest, LinesRunInTimeOrderAndEqualTimesInFileOrder)
{
    InputScript script;
    std::string error;
    // The times 2, 1, 0, 1 must come out as 0, 1, 1, 2. The two commands at time 1 keep their file
    // order, so the finger goes down before it comes up; a sort that is not stable could swap
    // them.
    ASSERT_TRUE(script.Parse("at 2 quit\nat 1 down 1 0 0\nat 0 key back\nat 1 up 1 0 0\n", error));
    const auto& c = script.Commands();
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].kind, Kind::KeyBack);
    EXPECT_EQ(c[1].kind, Kind::Down);
    EXPECT_EQ(c[2].kind, Kind::Up);
    EXPECT_EQ(c[3].kind, Kind::Quit);
}

TEST(InputScriptTest, AMalformedLineIsNamedAndNothingRuns)
{
    const struct
    {
        const char* text;
        const char* error;
    } cases[] = {
        {"at 1 quit\nsoon quit\n", "line 2:"},
        {"at -1 quit\n", "line 1:"},
        {"at x quit\n", "line 1:"},
        {"at 1e999 quit\n", "line 1:"},
        {"at 1 jump\n", "unknown command \"jump\""},
        {"at 1 down 20 0 0\n", "finger 0-19"},
        {"at 1 down 1.5 0 0\n", "finger 0-19"},
        {"at 1 move 0 5\n", "finger 0-19"},
        {"at 1 key home\n", "back or menu"},
        {"at 1 screenshot\n", "wants a file"},
        {"at 1 expect-scene\n", "scene name"},
        {"at 1 pull 3\n", "aim vector"},
        {"at 1 open-level Attic 1\n", "PlayRoom, LivingRoom or Kitchen"},
        {"at 1 open-level Kitchen 0\n", "a level 1-999"},
        {"at 1 open-level Kitchen\n", "a level 1-999"},
        {"at 1 expect-won 4\n", "stars 1-3"},
        {"at 1 expect-won\n", "stars 1-3"},
        {"at 1 tap 3 4\n", "unexpected \"3\""},
        {"at 1 quit now\n", "unexpected \"now\""},
    };
    for (const auto& c : cases)
    {
        InputScript script;
        std::string error;
        EXPECT_FALSE(script.Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
        EXPECT_TRUE(script.Commands().empty()) << c.text;
    }
}

TEST(InputScriptTest, LoadNamesTheFileOfABadLineAndAMissingFile)
{
    TempFolder folder;
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.Load(folder.Write("good.script", "at 1 quit\n"), error)) << error;
    EXPECT_EQ(script.Commands().size(), 1u);

    const std::string bad = folder.Write("bad.script", "at 1 quit\nat 2 fly\n");
    EXPECT_FALSE(script.Load(bad, error));
    // With position 0, rfind matches only at the start of the text, so the message has to begin
    // with the path and then give the line.
    EXPECT_EQ(error.rfind(bad + ": line 2:", 0), 0u) << error;

    EXPECT_FALSE(script.Load(folder / "missing.script", error));
    EXPECT_NE(error.find("missing.script"), std::string::npos);
}

TEST(InputScriptTest, OnlyARegularFileWithinTheSizeLimitIsRead)
{
    TempFolder folder;
    const std::string pipe = folder / "pipe.script";
    // Opening a named pipe for reading normally blocks until something opens it for writing, and
    // nothing here does.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string large = folder / "large.script";
    {
        // A sparse file of 3 GB, and one a byte over the limit.
        std::ofstream(large).close();
        // 3ull << 30 is 3221225472 bytes, more than a signed 32-bit int holds, hence the unsigned
        // long long operand.
        std::filesystem::resize_file(large, 3ull << 30);
    }
    const std::string over =
        folder.Write("over.script", std::string(InputScript::SizeLimit + 1, ' '));
    // The command with its newline is 10 bytes, so the spaces bring the file to exactly SizeLimit:
    // the limit itself is still allowed, one byte more is not.
    const std::string fits =
        folder.Write("fits.script", "at 1 quit\n" + std::string(InputScript::SizeLimit - 10, ' '));
    const struct
    {
        std::string path;
        const char* says;
    } cases[] = {
        {folder.path, "is a folder"},    {"/dev/zero", "is not a regular file"},
        {pipe, "is not a regular file"}, {large, "is larger than 4 MB"},
        {over, "is larger than 4 MB"},
    };
    for (const auto& c : cases)
    {
        InputScript script;
        std::string error;
        // A script that waited on the pipe would hang here; the test's time limit ends it.
        EXPECT_FALSE(script.Load(c.path, error)) << c.path;
        // The whole message is compared here, path included, so a change of wording has to be made
        // in both places.
        EXPECT_EQ(error, "the script " + c.path + " " + c.says);
        EXPECT_TRUE(script.Commands().empty());
    }
    InputScript script;
    std::string error;
    EXPECT_TRUE(script.Load(fits, error)) << error;
    EXPECT_EQ(script.Commands().size(), 1u);
}

} // namespace
