/*
 * Checks how Files finds, measures and reads files. Asset names are looked up in a list of root
 * folders, in order, and a name that could lead out of them gives an empty path and no bytes. The
 * list is process-wide: the fixture sets it to two temporary folders and afterwards passes an
 * empty list, which brings back the roots taken from the surroundings. Read gives an empty vector
 * on failure, so a missing file and an empty one look alike there; Size separates them as -1 and
 * 0.
 */
#include "engine/base/Files.h"

#include "support/LogRecorder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{

using engine::Files;

class FilesTest : public ::testing::Test
{
protected:
    void SetUp() override { Files::SetAssetRoots({first.path, second.path}); }
    void TearDown() override { Files::SetAssetRoots({}); }

    static std::string Text(const std::vector<unsigned char>& bytes)
    {
        return std::string(bytes.begin(), bytes.end());
    }

    TempFolder first;
    TempFolder second;
};

TEST_F(FilesTest, TheFirstFolderHoldingANameWins)
{
    second.Write("levels/Room1.xml", "second");
    EXPECT_EQ(Files::FullPath("levels/Room1.xml"), second / "levels/Room1.xml");
    EXPECT_EQ(Text(Files::ReadAsset("levels/Room1.xml")), "second");

    // Written after the name was already found in second: the lookup must search again rather than
    // keep its earlier answer.
    first.Write("levels/Room1.xml", "first");
    EXPECT_EQ(Files::FullPath("levels/Room1.xml"), first / "levels/Room1.xml");
    EXPECT_EQ(Text(Files::ReadAsset("levels/Room1.xml")), "first");
}

TEST_F(FilesTest, BinaryFilesReadWhole)
{
    std::string bytes(200000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        // Since 7 is odd, the low byte runs through all 256 values, zero and line ends included; i
        // = 37 gives 259, stored as 3.
        bytes[i] = static_cast<char>(i * 7);
    }
    first.Write("big.bin", bytes);
    EXPECT_EQ(Text(Files::Read(first / "big.bin")), bytes);
}

TEST_F(FilesTest, MissingEmptyAndFolderNamesReadAsNothing)
{
    // A name found nowhere still gets a path, the one in the first folder; it is the read that
    // comes back empty.
    EXPECT_EQ(Files::FullPath("missing.txt"), first / "missing.txt");
    EXPECT_TRUE(Files::ReadAsset("missing.txt").empty());
    first.Write("empty.txt", "");
    EXPECT_TRUE(Files::ReadAsset("empty.txt").empty());
    first.Write("folder/inside.txt", "x");
    EXPECT_TRUE(Files::ReadAsset("folder").empty());
    EXPECT_TRUE(Files::Read("").empty());
}

TEST_F(FilesTest, SizesAreTakenWithoutReading)
{
    first.Write("three.txt", "abc");
    first.Write("empty.txt", "");
    first.Write("folder/inside.txt", "x");
    ASSERT_EQ(::mkfifo((first / "pipe").c_str(), 0600), 0);
    EXPECT_EQ(Files::Size(first / "three.txt"), 3);
    EXPECT_EQ(Files::Size(first / "empty.txt"), 0);
    EXPECT_EQ(Files::Size(first / "missing.txt"), -1);
    EXPECT_EQ(Files::Size(first / "folder"), -1);
    // A named pipe has no size and is never opened: this would block for a writer.
    EXPECT_EQ(Files::Size(first / "pipe"), -1);
    EXPECT_TRUE(Files::Read(first / "pipe").empty());
    EXPECT_EQ(Files::Size(""), -1);
}

TEST_F(FilesTest, AFileOverTheLimitIsRefusedWithALogLine)
{
    LogRecorder log;
    const std::string bytes(100000, 'x');
    const std::string path = first.Write("data.txt", bytes);
    struct Case
    {
        size_t limit;
        bool read;
    };
    // The limit is inclusive: 100000 bytes pass with a limit of 100000 and are refused with 99999.
    const Case cases[] = {
        {bytes.size(), true},
        {bytes.size() + 1, true},
        {bytes.size() - 1, false},
        // Below one read's buffer, and none at all.
        {1000, false},
        {0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "limit " << c.limit);
        log.Clear();
        const std::vector<unsigned char> data = Files::Read(path, c.limit);
        EXPECT_EQ(Text(data), c.read ? bytes : "");
        // The line must appear exactly when the read was refused, with the path, the size and the
        // limit in it.
        EXPECT_EQ(log.Logged("refused to read " + path + ": 100000 bytes, more than " +
                             std::to_string(c.limit)),
                  !c.read);
    }
    EXPECT_TRUE(Files::ReadAsset("data.txt", Files::DataFileLimit).size() == bytes.size());
    EXPECT_TRUE(Files::ReadAsset("data.txt", 10).empty());
    first.Write("empty.txt", "");
    // Zero bytes do not exceed a limit of zero, so this is an ordinary empty read and logs
    // nothing.
    EXPECT_TRUE(Files::Read(first / "empty.txt", 0).empty());
    EXPECT_FALSE(log.Logged("refused to read " + (first / "empty.txt")));
}

TEST_F(FilesTest, NamesThatLeaveTheAssetFoldersAreRefused)
{
    first.Write("inner/secret.txt", "inside");
    second.Write("outside.txt", "outside");
    // A ".." part is refused even where the path would stay inside, as in "inner/..". The last
    // name is given its length of 19 to keep the null byte; a C call would stop there, at 16
    // characters, and open the real file.
    const std::string escapes[] = {"",
                                   "/etc/passwd",
                                   second / "outside.txt",
                                   "..",
                                   "../outside.txt",
                                   "inner/../../outside.txt",
                                   "inner/..",
                                   std::string("inner/secret.txt\0/x", 19)};
    for (const std::string& name : escapes)
    {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Files::IsSafeName(name));
        EXPECT_EQ(Files::FullPath(name), "");
        EXPECT_TRUE(Files::ReadAsset(name).empty());
    }
    // Dots within a longer name are ordinary characters; only a part that is exactly ".." is
    // refused, while "." and doubled slashes are accepted.
    first.Write("..dots/a..b", "dots");
    EXPECT_EQ(Text(Files::ReadAsset("..dots/a..b")), "dots");
    EXPECT_EQ(Text(Files::ReadAsset("./inner//secret.txt")), "inside");
}

TEST_F(FilesTest, TheEnvironmentListsTheFolders)
{
    const char* saved = std::getenv("ORVANE_ASSETS");
    // Copied, because the pointer from getenv may no longer be valid once setenv has changed the
    // variable.
    const std::string restore = saved != nullptr ? saved : "";
    ::setenv("ORVANE_ASSETS", (":" + second.path + "::" + first.path + ":").c_str(), 1);
    Files::SetAssetRoots({});
    // The colons at both ends and the doubled one make empty entries, which are dropped; the order
    // of the others is kept.
    EXPECT_EQ(Files::AssetRoots(), (std::vector<std::string>{second.path, first.path}));
    if (saved != nullptr)
    {
        ::setenv("ORVANE_ASSETS", restore.c_str(), 1);
    }
    else
    {
        ::unsetenv("ORVANE_ASSETS");
    }
    Files::SetAssetRoots({});
    EXPECT_FALSE(Files::AssetRoots().empty());
}

} // namespace
