#pragma once

#include <memory>
#include <string>

#include "Simulation/Objects/Level.h"
#include "engine/Size.h"
#include "engine/base/Files.h"

#include "support/TempFolder.h"

// A level read from a real level file written into a fresh asset folder. Level files count
// 15 file units per world unit.
class TestLevel
{
public:
    explicit TestLevel(const std::string& body)
    {
        engine::Files::SetAssetRoots({folder.path});
        folder.Write("level.xml", "<Level>" + body + "</Level>");
        level = std::make_unique<Orvane::Level>("level.xml");
    }
    ~TestLevel() { engine::Files::SetAssetRoots({}); }

    const Orvane::Level* operator->() const { return level.get(); }
    const Orvane::Level* get() const { return level.get(); }

private:
    TempFolder folder;
    std::unique_ptr<Orvane::Level> level;
};

// A 1024 x 768 window: base zoom 30.
constexpr engine::Size Screen(1024.0f, 768.0f);
