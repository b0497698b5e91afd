// Feeds arbitrary bytes to the level-list reader as a chapter's level list, with a few level
// files beside it, over a fresh store of progress, then gives every listed level stars and a
// score, as finishing the levels does. Only listed files that exist become levels, the first
// is unlocked, the levels are chained in list order and the chapter sums their stars.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "Core/IUserDefaults.h"
#include "FuzzSupport.h"
#include "Simulation/Progress/EngineUserDefaults.h"
#include "Simulation/Progress/LevelChapter.h"
#include "Simulation/Progress/LevelInfo.h"
#include "engine/base/Files.h"
#include "engine/base/UserDefaults.h"

namespace
{

TempFolder* folder = nullptr;

void WriteLevel(const std::string& name)
{
    const std::string text = "<Level name=\"" + name + "\"/>";
    std::filesystem::create_directories(std::filesystem::path((*folder / name)).parent_path());
    folder->Write(name, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    TempFolder& scratch = QuietAssetFolder("orvane-level-list-fuzz");
    folder = &scratch;
    WriteLevel("Room1.xml");
    WriteLevel("Room2.xml");
    WriteLevel("levels/Room3.xml");
    folder->Write("empty.xml", nullptr, 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    folder->Write("Levels_PlayRoom.txt", data, size);
    // The store's folder is never made: nothing is flushed, every input starts afresh.
    engine::UserDefaults store((*folder / "progress"));
    Orvane::EngineUserDefaults progress(store);
    Orvane::IUserDefaults::SetInstance(&progress);
    {
        Orvane::LevelChapter chapter("PlayRoom", Orvane::LevelChapter::PlayRoom);
        chapter.UpdateFromFolder("Levels_PlayRoom.txt");

        const int count = chapter.LevelCount();
        Check(count <= static_cast<int>(size));
        Check(chapter.GetLevel(count) == nullptr && chapter.GetLevel(-1) == nullptr);
        int stars = 0;
        for (int i = 0; i < count; ++i)
        {
            Orvane::LevelInfo* level = chapter.GetLevel(i);
            Check(level != nullptr);
            Check(!engine::Files::ReadAsset(level->GetFilename()).empty());
            Check(level->GetNext() == chapter.GetLevel(i + 1));
            Check(i > 0 || level->GetUnlocked());
            level->SetStars(1 + i % 3);
            level->SetScore(1000 * (i + 1));
            stars += level->GetStars();
        }
        Check(chapter.GetStars() == stars);
    }
    Orvane::IUserDefaults::SetInstance(nullptr);
    return 0;
}
