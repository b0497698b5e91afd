#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Core/IUserDefaults.h"
#include "engine/base/Files.h"
#include "engine/base/UserDefaults.h"

#include "CountingStore.h"

// Shared set-up of the progress tests: a fresh asset folder as the only asset root, and the
// game's store (counting its writes) over a real engine store in a fresh data folder. Restart
// flushes the store and opens it again, as a new process would. Both folders go at the end.
class StoredProgressTest : public ::testing::Test
{
protected:
    StoredProgressTest()
    {
        const std::filesystem::path temporary = std::filesystem::temp_directory_path();
        std::string assetPattern = (temporary / "orvane-progress-assets-XXXXXX").string();
        std::string dataPattern = (temporary / "orvane-progress-data-XXXXXX").string();
        assets = ::mkdtemp(assetPattern.data());
        dataFolder = ::mkdtemp(dataPattern.data());
        engine::Files::SetAssetRoots({assets});
        Restart();
    }

    ~StoredProgressTest() override
    {
        Orvane::IUserDefaults::SetInstance(nullptr);
        engine::Files::SetAssetRoots({});
        std::filesystem::remove_all(assets);
        std::filesystem::remove_all(dataFolder);
    }

    void Restart()
    {
        if (store != nullptr)
        {
            ASSERT_TRUE(store->Flush());
        }
        Orvane::IUserDefaults::SetInstance(nullptr);
        game.reset();
        store = std::make_unique<engine::UserDefaults>(dataFolder);
        game = std::make_unique<CountingStore>(*store);
        Orvane::IUserDefaults::SetInstance(game.get());
    }

    std::string assets;
    std::string dataFolder;
    std::unique_ptr<engine::UserDefaults> store;
    std::unique_ptr<CountingStore> game;
};
