/*
 * A key and value store kept in one file is driven through restarts, failed writes, damaged files
 * and odd things found under its file names. Nearly every test makes a store on a temporary
 * folder, sets values, calls Flush and then reads with a new store on the same folder, so the
 * values can only have come from disk. Flush writes a temporary file and renames it over the old
 * one, and a file that is found damaged is moved to a name with ".damaged" in it. LogRecorder
 * catches the log, so tests can count warnings. Permissions and environment variables that are
 * changed have to be put back.
 */
#include "engine/base/UserDefaults.h"
#include "engine/base/Log.h"

#include "support/FilePermissions.h"
#include "support/LogRecorder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

using engine::UserDefaults;

// Floats are compared by their bits, because a NaN is not equal to itself and -0.0 is equal to
// 0.0.
uint32_t Bits(float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The inverse of Bits, used to make NaNs that differ only in their payload.
float FromBits(uint32_t bits)
{
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Files in the folder whose names start with the store file's name followed by ".damaged".
std::vector<std::string> SetAsideFiles(const TempFolder& folder)
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
    {
        const std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match at the very start only, so this is a test
        // for the prefix.
        if (name.rfind(std::string(UserDefaults::fileName) + ".damaged", 0) == 0)
        {
            found.push_back(entry.path().string());
        }
    }
    return found;
}

// A store whose rename step fails, as when the game dies between writing and renaming.
class StoreWithFailingRename : public UserDefaults
{
public:
    using UserDefaults::UserDefaults;
    // Starts as false, so every Flush fails until a test turns it on and lets the same store
    // succeed.
    bool renameWorks = false;

protected:
    bool ReplaceFile(const std::string& from, const std::string& to) override
    {
        // While the flag is off the base class is not called, so both the temporary file and the
        // old file are left as they were for the store to deal with.
        return renameWorks && UserDefaults::ReplaceFile(from, to);
    }
};

class UserDefaultsTest : public ::testing::Test
{
protected:
    int Warnings() const { return log.Count(engine::Log::Warn); }

    TempFolder folder;
    LogRecorder log;
};

TEST_F(UserDefaultsTest, EveryValueSurvivesARestartExactly)
{
    static const char keyBytes[] = "line\nbreak\0nul \xc3\xa9t\xc3\xa9 end";
    static const char valueBytes[] = "\0\n\r 12 s 5 x\n\xe2\x98\x83";
    // The length is given because both texts hold a zero byte, where a plain C string would end.
    // The 1 taken off is the closing zero of the literal.
    const std::string oddKey(keyBytes, sizeof keyBytes - 1);
    const std::string oddValue(valueBytes, sizeof valueBytes - 1);
    // Values that are easily lost on the way through a file: an inexact fraction, negative zero,
    // the smallest denormal, infinity, a NaN with a payload and the lowest finite float.
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::infinity(),
                                       FromBits(0x7fc12345u),
                                       -3.4028235e38f};
    {
        // This store ends with the block, so the one opened after it has only the file to go by.
        UserDefaults store(folder.path);
        EXPECT_FALSE(store.IsDirty());
        store.SetBool("KitchenUnlocked", true);
        store.SetBool("Sound", false);
        // The smallest int is written as a subtraction because 2147483648 by itself does not fit
        // an int.
        store.SetInt("Level1Score", -2147483647 - 1);
        store.SetInt("Mulligans", 2147483647);
        for (size_t i = 0; i < floats.size(); ++i)
        {
            store.SetFloat("f" + std::to_string(i), floats[i]);
        }
        store.SetString(oddKey, oddValue);
        store.SetString("", "empty key");
        store.SetString("empty value", "");
        EXPECT_TRUE(store.IsDirty());
        ASSERT_TRUE(store.Flush());
        EXPECT_FALSE(store.IsDirty());
    }
    UserDefaults reopened(folder.path);
    EXPECT_FALSE(reopened.IsDirty());
    // The defaults passed here differ from the stored values, so a key that got lost cannot pass
    // for one that was read.
    EXPECT_TRUE(reopened.GetBool("KitchenUnlocked", false));
    EXPECT_FALSE(reopened.GetBool("Sound", true));
    EXPECT_EQ(reopened.GetInt("Level1Score", 0), -2147483647 - 1);
    EXPECT_EQ(reopened.GetInt("Mulligans", 0), 2147483647);
    for (size_t i = 0; i < floats.size(); ++i)
    {
        EXPECT_EQ(Bits(reopened.GetFloat("f" + std::to_string(i), 7.0f)), Bits(floats[i])) << i;
    }
    EXPECT_EQ(reopened.GetString(oddKey, "?"), oddValue);
    EXPECT_EQ(reopened.GetString("", "?"), "empty key");
    EXPECT_EQ(reopened.GetString("empty value", "?"), "");
    EXPECT_TRUE(SetAsideFiles(folder).empty());
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(UserDefaultsTest, AbsentKeysAndOtherTypesReadTheDefault)
{
    UserDefaults store(folder.path);
    store.SetInt("Stars", 3);
    EXPECT_EQ(store.GetInt("Score", 42), 42);
    // A value of another type is not converted: the stored 3 is not read as true, nor as 3.0 or
    // "3".
    EXPECT_TRUE(store.GetBool("Stars", true));
    EXPECT_EQ(store.GetFloat("Stars", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("Stars", "none"), "none");
    // A key has one value of one type, so setting a string replaces the int, and GetInt then gives
    // its default.
    store.SetString("Stars", "three");
    EXPECT_EQ(store.GetInt("Stars", -1), -1);
    EXPECT_EQ(store.GetString("Stars", ""), "three");
}

TEST_F(UserDefaultsTest, OnlyChangesMakeTheStoreDirty)
{
    const std::string nested = folder / "not/yet/made";
    // None of the three folders exists yet; they must be there by the time Flush has written the
    // file.
    UserDefaults store(nested);
    store.SetInt("Stars", 3);
    store.SetFloat("Volume", FromBits(0x7fc00001u));
    ASSERT_TRUE(store.Flush());
    EXPECT_TRUE(std::filesystem::is_regular_file(nested + "/" + UserDefaults::fileName));
    store.SetInt("Stars", 3);
    // Setting the same NaN again is no change. A comparison with == would call it one every time
    // and the store would stay dirty.
    store.SetFloat("Volume", FromBits(0x7fc00001u));
    EXPECT_FALSE(store.IsDirty());
    // Another payload is another value, although both are NaN.
    store.SetFloat("Volume", FromBits(0x7fc00002u));
    EXPECT_TRUE(store.IsDirty());
}

TEST_F(UserDefaultsTest, AFailedRenameLeavesTheOldFileAndKeepsTheChanges)
{
    {
        UserDefaults first(folder.path);
        first.SetInt("Stars", 1);
        ASSERT_TRUE(first.Flush());
    }
    const std::string file = folder / UserDefaults::fileName;
    const std::string before = ReadBytes(file);

    StoreWithFailingRename store(folder.path);
    EXPECT_EQ(store.GetInt("Stars", 0), 1);
    store.SetInt("Stars", 2);
    EXPECT_FALSE(store.Flush());
    // The second try fails as well and shows that a failed flush neither drops the change nor
    // warns again.
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
    EXPECT_EQ(Warnings(), 1) << "a run of failures is reported once";
    // A separate store on the same folder sees what is on disk, which is still the old value.
    EXPECT_EQ(UserDefaults(folder.path).GetInt("Stars", 0), 1);

    store.renameWorks = true;
    // The change was kept in memory, so this flush writes it without its being set again.
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(UserDefaults(folder.path).GetInt("Stars", 0), 2);
}

TEST_F(UserDefaultsTest, ATemporaryFileThatCannotBeMadeLeavesTheOldFile)
{
    {
        UserDefaults first(folder.path);
        first.SetString("Name", "old");
        ASSERT_TRUE(first.Flush());
    }
    // A folder that takes no new files.
    ASSERT_TRUE(EnforceFilePermissions());
    namespace fs = std::filesystem;
    // The folder can still be listed and its files opened, so the store loads the old value; only
    // making a new file fails.
    fs::permissions(folder.path, fs::perms::owner_read | fs::perms::owner_exec);
    UserDefaults store(folder.path);
    store.SetString("Name", "new");
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(store.IsDirty());
    EXPECT_TRUE(log.Logged("cannot make " + folder / UserDefaults::fileName + ".tmp"));
    // The rights come back before the last check, and so that the folder can be deleted
    // afterwards.
    fs::permissions(folder.path, fs::perms::owner_all);
    EXPECT_EQ(UserDefaults(folder.path).GetString("Name", ""), "old");
}

// Every damaged file is kept byte for byte under a new name, the store starts empty, and a
// later flush writes a fresh file without touching the kept one.
TEST_F(UserDefaultsTest, ADamagedFileIsSetAsideAndDefaultsAreUsed)
{
    // Bytes of a good file with one entry of each type. The cases below add to it and cut it
    // short.
    std::string valid;
    {
        UserDefaults store(folder.path);
        store.SetBool("b", true);
        store.SetInt("i", 12);
        store.SetFloat("f", 0.5f);
        store.SetString("s", "text");
        ASSERT_TRUE(store.Flush());
        valid = ReadBytes(folder / UserDefaults::fileName);
    }
    // In order: an empty file, foreign bytes twice, another number in the heading, a bool that is
    // neither 0 nor 1, an int out of range, a float in capital digits, an unknown type letter, a
    // key given twice, a string length past the end, an int with a plus sign, an end count that
    // does not match, and bytes after the end.
    std::vector<std::string> damaged = {
        "",
        "garbage",
        "\x89PNG\r\n\x1a\n",
        "orvane-user-defaults 2\nend 0\n",
        "orvane-user-defaults 1\nb 1 x 2\nend 1\n",
        "orvane-user-defaults 1\ni 1 x 99999999999\nend 1\n",
        "orvane-user-defaults 1\nf 1 x 3F800000\nend 1\n",
        "orvane-user-defaults 1\nq 1 x 0\nend 1\n",
        "orvane-user-defaults 1\ni 1 x 1\ni 1 x 2\nend 2\n",
        "orvane-user-defaults 1\ns 1 x 99 short\nend 1\n",
        "orvane-user-defaults 1\ni 1 x +1\nend 1\n",
        "orvane-user-defaults 1\ni 1 x 1\nend 2\n",
        valid + "trailing",
    };
    // Every truncation of a valid file is noticed, so no half-written store is half-loaded.
    for (size_t length = 0; length < valid.size(); ++length)
    {
        damaged.push_back(valid.substr(0, length));
    }
    for (const std::string& bytes : damaged)
    {
        SCOPED_TRACE(testing::PrintToString(bytes));
        // Each case gets its own folder and a cleared log, so exactly one kept file and one
        // warning can be asked for.
        TempFolder here;
        here.Write(UserDefaults::fileName, bytes);
        log.Clear();
        UserDefaults store(here.path);
        EXPECT_EQ(store.GetInt("i", -1), -1);
        EXPECT_EQ(store.GetString("s", "default"), "default");
        EXPECT_FALSE(std::filesystem::exists(here / UserDefaults::fileName));
        const std::vector<std::string> kept = SetAsideFiles(here);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ReadBytes(kept[0]), bytes);
        EXPECT_EQ(Warnings(), 1);

        store.SetInt("i", 5);
        ASSERT_TRUE(store.Flush());
        // The flush has made a new store file, and the kept one must not have changed with it.
        EXPECT_EQ(ReadBytes(kept[0]), bytes);
        EXPECT_EQ(UserDefaults(here.path).GetInt("i", 0), 5);
    }
}

// A file changed in one byte either still reads (a digit of a value changed) or is set aside
// whole; the reader never reads past its bytes or keeps a part of a file it refused.
TEST_F(UserDefaultsTest, AFileChangedInOneByteLoadsOrIsSetAside)
{
    std::string valid;
    {
        UserDefaults store(folder.path);
        store.SetInt("Level", 47);
        store.SetString("Name", "ab");
        ASSERT_TRUE(store.Flush());
        valid = ReadBytes(folder / UserDefaults::fileName);
    }
    for (size_t at = 0; at < valid.size(); ++at)
    {
        // The bytes tried are a zero byte, a digit, the separator, a line break and a letter,
        // which hit numbers, lengths and the layout in different ways.
        for (const char replacement : {'\0', '9', ' ', '\n', 'z'})
        {
            std::string bytes = valid;
            // Putting in the byte that is there already would test an undamaged file.
            if (bytes[at] == replacement)
            {
                continue;
            }
            bytes[at] = replacement;
            TempFolder here;
            here.Write(UserDefaults::fileName, bytes);
            UserDefaults store(here.path);
            const bool setAside = !SetAsideFiles(here).empty();
            // Exactly one of the two must be true: the file was set aside and is gone from its
            // place, or it was accepted and is still there.
            EXPECT_NE(setAside, std::filesystem::exists(here / UserDefaults::fileName)) << at;
            // Nothing is asked of the values when the file loads, since a changed digit may give a
            // different valid one: 47 can become 97.
            if (setAside)
            {
                EXPECT_EQ(store.GetInt("Level", -1), -1) << at;
                EXPECT_EQ(store.GetString("Name", "-"), "-") << at;
            }
        }
    }
}

TEST_F(UserDefaultsTest, AnUnreadableStoreIsSetAsideAndASecondOneGetsAnotherName)
{
    const std::string file = folder / UserDefaults::fileName;
    // A folder under the store's name cannot be read as a file, and it has to be moved out of the
    // way like a damaged one.
    std::filesystem::create_directory(file);
    UserDefaults first(folder.path);
    EXPECT_FALSE(std::filesystem::exists(file));
    // The second bad store meets a name already in use, and it must not replace the first one that
    // was kept.
    folder.Write(UserDefaults::fileName, "junk");
    UserDefaults second(folder.path);
    EXPECT_EQ(SetAsideFiles(folder).size(), 2u);
    EXPECT_EQ(Warnings(), 2);
}

// A pipe or a folder under the store's name is moved aside untouched, never read or waited on;
// a link is never written through: one to a regular file is read through, one to nothing gives
// an empty store. The next flush writes a regular file in its place.
TEST_F(UserDefaultsTest, OnlyARegularFileIsTakenAsTheStore)
{
    // Holds a good store outside the tested folder as the target for the links. Its bytes are kept
    // to show later that no flush went through a link.
    TempFolder outside;
    {
        UserDefaults elsewhere(outside.path);
        elsewhere.SetInt("i", 7);
        ASSERT_TRUE(elsewhere.Flush());
    }
    const std::string outsideStore = outside / UserDefaults::fileName;
    const std::string outsideBytes = ReadBytes(outsideStore);
    enum Kind
    {
        Pipe,
        LinkToAStore,
        DanglingLink,
        Folder
    };
    for (const Kind kind : {Pipe, LinkToAStore, DanglingLink, Folder})
    {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        TempFolder here;
        const std::string file = here / UserDefaults::fileName;
        switch (kind)
        {
        case Pipe:
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
            break;
        case LinkToAStore:
            std::filesystem::create_symlink(outsideStore, file);
            break;
        case DanglingLink:
            std::filesystem::create_symlink(outside / "gone.dat", file);
            break;
        case Folder:
            std::filesystem::create_directory(file);
            break;
        }
        log.Clear();
        // Made on another thread so that a store waiting on the pipe for a writer fails the
        // test instead of hanging it: the pipe is then opened for writing to let it go.
        std::future<std::unique_ptr<UserDefaults>> made = std::async(
            std::launch::async, [&here] { return std::make_unique<UserDefaults>(here.path); });
        if (made.wait_for(std::chrono::seconds(5)) == std::future_status::timeout)
        {
            // Opening the pipe for writing releases a reader that is stuck in its own open, and
            // closing it gives that reader the end of the file. Without this the get below would
            // wait for ever. O_NONBLOCK makes the open return at once if nobody is reading.
            ADD_FAILURE() << "the store waits on a named pipe";
            ::close(::open(file.c_str(), O_WRONLY | O_NONBLOCK));
        }
        const std::unique_ptr<UserDefaults> store = made.get();
        EXPECT_TRUE(store->ReadError().empty()) << store->ReadError();
        const bool link = kind == LinkToAStore || kind == DanglingLink;
        // Only the link to the good store has a value to give; the other three kinds start empty.
        EXPECT_EQ(store->GetInt("i", -1), kind == LinkToAStore ? 7 : -1);
        // Loading leaves a link where it is, and only the pipe and the folder are set aside.
        EXPECT_EQ(std::filesystem::is_symlink(file), link);
        EXPECT_EQ(SetAsideFiles(here).size(), link ? 0u : 1u);
        EXPECT_TRUE(log.Logged(kind == LinkToAStore   ? "is a link: read through it"
                               : kind == DanglingLink ? "is a link to nothing"
                                                      : "not a regular file"));

        store->SetInt("i", 5);
        ASSERT_TRUE(store->Flush());
        // symlink_status looks at the entry itself. Following a link would report its target as a
        // regular file and hide that the link was still there.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
        EXPECT_EQ(UserDefaults(here.path).GetInt("i", 0), 5);
        EXPECT_EQ(ReadBytes(outsideStore), outsideBytes);
        EXPECT_FALSE(std::filesystem::exists(outside / "gone.dat"));
    }
}

// A store file that is there but cannot be read is neither taken as empty nor moved aside: the
// store says so, starts with nothing and never writes over it.
TEST_F(UserDefaultsTest, AStoreThatCannotBeReadIsLeftAloneAndNeverWrittenOver)
{
    ASSERT_TRUE(EnforceFilePermissions());
    {
        UserDefaults before(folder.path);
        before.SetInt("stars", 3);
        ASSERT_TRUE(before.Flush());
    }
    const std::string file = folder / UserDefaults::fileName;
    const std::string bytes = ReadBytes(file);
    // With no permissions left the file can be seen but not opened, which is different from a
    // damaged file and from no file.
    std::filesystem::permissions(file, std::filesystem::perms::none);
    {
        UserDefaults store(folder.path);
        EXPECT_NE(store.ReadError().find(file), std::string::npos) << store.ReadError();
        EXPECT_NE(store.ReadError().find("cannot be read"), std::string::npos);
        EXPECT_TRUE(log.Logged("cannot be read"));
        store.SetInt("stars", 1);
        // Writing here would replace three stars with one just because the old value could not be
        // read, so the flush has to refuse.
        EXPECT_FALSE(store.Flush());
    }
    EXPECT_TRUE(SetAsideFiles(folder).empty());
    // The rights are given back so that the bytes can be compared and the value read again.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write);
    EXPECT_EQ(ReadBytes(file), bytes);
    EXPECT_EQ(UserDefaults(folder.path).GetInt("stars", 0), 3);
}

// Whatever is found under the temporary file's name is replaced, never written through: a link
// planted there to a file outside the store folder leaves that file as it was (or absent).
TEST_F(UserDefaultsTest, ATemporaryFileFoundInTheWayIsNeverWrittenThrough)
{
    TempFolder outside;
    const std::string victim = outside.Write("victim.txt", "precious");
    const std::string temporary = folder / (std::string(UserDefaults::fileName) + ".tmp");
    // The planted text is either one of the words tested for in the loop or the path that a link
    // is made to point to.
    struct Case
    {
        const char* description;
        std::string planted;
    };
    const Case cases[] = {
        {"a link to a file outside", victim},
        {"a link to a missing file outside", outside / "made.txt"},
        {"a link to a folder outside", outside.path},
        {"a stale temporary file", "file"},
        {"a folder", "folder"},
        {"a folder holding files", "full folder"},
        {"a named pipe", "pipe"},
    };
    // All cases share one folder, so the value goes up each time; the number left by an earlier
    // case cannot pass for this one's write.
    int value = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.description);
        if (c.planted == "file")
        {
            folder.Write(std::string(UserDefaults::fileName) + ".tmp", "stale");
        }
        else if (c.planted == "folder")
        {
            std::filesystem::create_directory(temporary);
        }
        else if (c.planted == "full folder")
        {
            // Writing a file deeper down makes the temporary name a folder with something in it,
            // which a plain remove of an empty folder would not clear.
            folder.Write(std::string(UserDefaults::fileName) + ".tmp/inner/file", "x");
        }
        else if (c.planted == "pipe")
        {
            ASSERT_EQ(::mkfifo(temporary.c_str(), 0600), 0);
        }
        else
        {
            std::filesystem::create_symlink(c.planted, temporary);
        }
        UserDefaults store(folder.path);
        store.SetInt("i", ++value);
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(UserDefaults(folder.path).GetInt("i", 0), value);
        // Looks at the entry without following it, because a link to a missing file would
        // otherwise count as not there.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temporary)));
        EXPECT_EQ(ReadBytes(victim), "precious");
        EXPECT_FALSE(std::filesystem::exists(outside / "made.txt"));
        EXPECT_TRUE(std::filesystem::exists(outside / "victim.txt"));
    }
}

TEST_F(UserDefaultsTest, TheDefaultFolderFollowsTheEnvironment)
{
    const char* saved = std::getenv("ORVANE_DATA_DIR");
    // The value is copied, since the pointer from getenv may not survive the setenv that follows.
    // The same goes for the second variable.
    const std::string restore = saved != nullptr ? saved : "";
    ::setenv("ORVANE_DATA_DIR", "/somewhere/data", 1);
    // This variable names the folder itself, with nothing added, and it is removed again so that
    // the next ones count.
    EXPECT_EQ(UserDefaults::DefaultFolder(), "/somewhere/data");
    ::unsetenv("ORVANE_DATA_DIR");
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const std::string restoreXdg = xdg != nullptr ? xdg : "";
    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    // Here the game's own folder is added below the data folder.
    EXPECT_EQ(UserDefaults::DefaultFolder(), "/xdg/data/orvane");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // A relative path is passed over, and the result is an absolute one under .local/share.
    EXPECT_EQ(UserDefaults::DefaultFolder().substr(0, 1), "/");
    EXPECT_NE(UserDefaults::DefaultFolder().find("/.local/share/orvane"), std::string::npos);
    // A null pointer means that the variable was not set, so it is removed again; setting it to an
    // empty text would be a different state. The checks above use EXPECT, which does not leave the
    // test early, so this is reached even when one fails.
    if (xdg != nullptr)
    {
        ::setenv("XDG_DATA_HOME", restoreXdg.c_str(), 1);
    }
    else
    {
        ::unsetenv("XDG_DATA_HOME");
    }
    // No else is needed: the variable was already removed above, which is right if it had not been
    // set.
    if (saved != nullptr)
    {
        ::setenv("ORVANE_DATA_DIR", restore.c_str(), 1);
    }
}

} // namespace
