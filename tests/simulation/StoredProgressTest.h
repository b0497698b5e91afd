#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Core/IUserDefaults.h"
#include "engine/base/Files.h"
#include "engine/base/UserDefaults.h"
#include "support/AssetFolder.h"

#include "CountingStore.h"

// Shared set-up of the progress tests: a fresh asset folder as the only asset root, and the
// game's store (counting its writes) over a real engine store in a fresh data folder. Restart
// flushes the store and opens it again, as a new process would. Both folders go at the end.
class StoredProgressTest : public ::testing::Test
{
protected:
    StoredProgressTest() { Restart(); }

    ~StoredProgressTest() override { Orvane::IUserDefaults::SetInstance(nullptr); }

    void Restart()
    {
        if (store != nullptr)
        {
            ASSERT_TRUE(store->Flush());
        }
        Orvane::IUserDefaults::SetInstance(nullptr);
        game.reset();
        store = std::make_unique<engine::UserDefaults>(dataFolder.path);
        game = std::make_unique<CountingStore>(*store);
        Orvane::IUserDefaults::SetInstance(game.get());
    }

    AssetFolder assets{"orvane-progress-assets"};
    TempFolder dataFolder{"orvane-progress-data"};
    std::unique_ptr<engine::UserDefaults> store;
    std::unique_ptr<CountingStore> game;
};
