#include "engine/base/Files.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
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

    first.Write("levels/Room1.xml", "first");
    EXPECT_EQ(Files::FullPath("levels/Room1.xml"), first / "levels/Room1.xml");
    EXPECT_EQ(Text(Files::ReadAsset("levels/Room1.xml")), "first");
}

TEST_F(FilesTest, BinaryFilesReadWhole)
{
    std::string bytes(200000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        bytes[i] = static_cast<char>(i * 7);
    }
    first.Write("big.bin", bytes);
    EXPECT_EQ(Text(Files::Read(first / "big.bin")), bytes);
}

TEST_F(FilesTest, MissingEmptyAndFolderNamesReadAsNothing)
{
    EXPECT_EQ(Files::FullPath("missing.txt"), first / "missing.txt");
    EXPECT_TRUE(Files::ReadAsset("missing.txt").empty());
    first.Write("empty.txt", "");
    EXPECT_TRUE(Files::ReadAsset("empty.txt").empty());
    first.Write("folder/inside.txt", "x");
    EXPECT_TRUE(Files::ReadAsset("folder").empty());
    EXPECT_TRUE(Files::Read("").empty());
}

TEST_F(FilesTest, NamesThatLeaveTheAssetFoldersAreRefused)
{
    first.Write("inner/secret.txt", "inside");
    second.Write("outside.txt", "outside");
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
    first.Write("..dots/a..b", "dots");
    EXPECT_EQ(Text(Files::ReadAsset("..dots/a..b")), "dots");
    EXPECT_EQ(Text(Files::ReadAsset("./inner//secret.txt")), "inside");
}

TEST_F(FilesTest, TheEnvironmentListsTheFolders)
{
    const char* saved = std::getenv("ORVANE_ASSETS");
    const std::string restore = saved != nullptr ? saved : "";
    ::setenv("ORVANE_ASSETS", (":" + second.path + "::" + first.path + ":").c_str(), 1);
    Files::SetAssetRoots({});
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
