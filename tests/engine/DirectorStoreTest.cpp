/*
 * Checks that a value changed in the process-wide UserDefaults is on disk after the next director
 * frame, and right after Pause without another frame.
 */
#include "engine/Director.h"
#include "engine/base/UserDefaults.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

using engine::Director;
using engine::UserDefaults;

// The process-wide store is made once per process, so one test covers both moments of writing.
TEST(DirectorStoreTest, TheStoreIsWrittenAfterAChangingFrameAndOnPause)
{
    TempFolder folder;
    setenv("ORVANE_DATA_DIR", folder.path.c_str(), 1);
    Director& director = Director::Shared();
    director.Reset();
    // Builds a new store on the folder at each call, so it sees what was written, not the shared
    // store's memory; -1 means no score is there.
    const auto storedScore = [&folder] { return UserDefaults(folder.path).GetInt("Score", -1); };

    UserDefaults::Shared().SetInt("Score", 4200);
    EXPECT_EQ(storedScore(), -1);
    director.MainLoop(1.0f / 60.0f);
    EXPECT_FALSE(UserDefaults::Shared().IsDirty());
    EXPECT_EQ(storedScore(), 4200);

    UserDefaults::Shared().SetInt("Score", 900);
    director.Pause();
    EXPECT_EQ(storedScore(), 900);

    director.Reset();
}

} // namespace
