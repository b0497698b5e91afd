/*
 * Checks that a store folder has one lock holder at a time and that a refused Acquire explains
 * itself in its error text. The tests call StoreLock directly on temporary folders, once from a
 * forked child, without starting the desktop program. A lock lasts as long as its object, so the
 * block scopes decide when a store is free again.
 */
#include "desktop/StoreLock.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

namespace
{

using Orvane::Desktop::StoreLock;

TEST(StoreLockTest, OneHolderPerStoreUntilItLetsGo)
{
    TempFolder folder;
    // Neither folder level exists yet, so Acquire has to create both to succeed.
    const std::string store = folder / "deep/store";
    std::string error;
    {
        StoreLock first;
        ASSERT_EQ(first.Acquire(store, error), StoreLock::Result::Locked) << error;
        // The refusal must also work within one process, where POSIX record locks alone would not
        // conflict.
        StoreLock second;
        EXPECT_EQ(second.Acquire(store, error), StoreLock::Result::HeldByAnother);
        EXPECT_NE(error.find("already running"), std::string::npos) << error;
        EXPECT_NE(error.find(store), std::string::npos) << error;

        // Another process is refused the same way.
        const pid_t child = fork();
        if (child == 0)
        {
            StoreLock other;
            std::string ignored;
            // _exit skips destructors and GoogleTest's own shutdown, which belong to the parent.
            // The verdict travels back as the exit status.
            _exit(other.Acquire(store, ignored) == StoreLock::Result::HeldByAnother ? 0 : 1);
        }
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

        // A different store is free.
        StoreLock elsewhere;
        EXPECT_EQ(elsewhere.Acquire(folder / "other", error), StoreLock::Result::Locked);
    }
    // The first holder was released by its destructor at the end of the block; nothing unlocks it
    // explicitly.
    StoreLock after;
    EXPECT_EQ(after.Acquire(store, error), StoreLock::Result::Locked) << error;
}

TEST(StoreLockTest, AStoreThatCannotBeWrittenIsSaidSo)
{
    TempFolder folder;
    std::string error;
    StoreLock lock;
    // A file stands where the folder should be.
    const std::string file = folder.Write("taken", "x");
    // No folder can be made beneath a regular file, whatever the user's permissions.
    EXPECT_EQ(lock.Acquire(file + "/store", error), StoreLock::Result::Unwritable);
    EXPECT_NE(error.find(file), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST(StoreLockTest, ALinkOrOtherEntryAtTheLockFileIsRefusedAndNeverFollowed)
{
    TempFolder folder;
    TempFolder outside;
    const std::string store = folder / "store";
    const std::string lockFile = store + "/" + StoreLock::FileName;
    const std::string target = outside / "made-here";
    const struct
    {
        const char* description;
        std::string linkTo; // empty: a folder stands at the lock file's name
        const char* says;
    } cases[] = {
        {"a link to nothing", target, "is a link"},
        {"a link to a file", outside.Write("existing", "keep"), "is a link"},
        {"a folder", "", "is not a regular file"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.description);
        // Clears the entry of the case before. remove_all deletes a link itself and not its
        // target, so the outside file survives.
        std::filesystem::remove_all(store);
        std::filesystem::create_directories(store);
        if (c.linkTo.empty())
        {
            std::filesystem::create_directory(lockFile);
        }
        else
        {
            std::filesystem::create_symlink(c.linkTo, lockFile);
        }
        StoreLock lock;
        std::string error;
        EXPECT_EQ(lock.Acquire(store, error), StoreLock::Result::Unwritable);
        EXPECT_NE(error.find(lockFile), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_FALSE(std::filesystem::exists(target));
        // This file is written while the table of cases is built, so the check holds from the
        // first round on.
        EXPECT_EQ(ReadBytes(outside / "existing"), "keep");
    }
}

} // namespace
