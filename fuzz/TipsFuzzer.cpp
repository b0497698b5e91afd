// Feeds arbitrary bytes to the tips reader as the tips file, then unlocks the tips of a range
// of levels in every chapter and pages through them both ways, as the tip viewer does. The
// tips stay sorted by chapter and level, and paging only ever shows unlocked tips.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "Simulation/Progress/LevelChapter.h"
#include "Simulation/Tutorial/TipsManager.h"

namespace
{

TempFolder* folder = nullptr;

bool IsEmptyTip(const Orvane::TipInfo& tip)
{
    return tip.name.empty() && tip.title.empty() && tip.image.empty() && !tip.unlocked;
}

void Page(Orvane::TipsManager& tips)
{
    const auto& all = tips.GetTips();
    const bool anyUnlocked = std::any_of(all.begin(), all.end(),
                                         [](const Orvane::TipInfo& tip) { return tip.unlocked; });
    tips.GetCurrent();
    for (int step = 0; step < 4; ++step)
    {
        const Orvane::TipInfo next = step % 2 == 0 ? tips.GetNext() : tips.GetPrevious();
        Check(anyUnlocked ? next.unlocked : IsEmptyTip(next));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    TempFolder& scratch = QuietAssetFolder("orvane-tips-fuzz");
    folder = &scratch;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    folder->Write("Tips.xml", data, size);
    Orvane::TipsManager tips;
    tips.LoadXml("Tips.xml");
    Check(std::is_sorted(tips.GetTips().begin(), tips.GetTips().end(),
                         Orvane::TipsManager::SortObject()));

    tips.Reset();
    Page(tips);
    const Orvane::LevelChapter::ChapterName chapters[] = {Orvane::LevelChapter::PlayRoom,
                                                          Orvane::LevelChapter::LivingRoom,
                                                          Orvane::LevelChapter::Kitchen};
    for (const auto chapter : chapters)
    {
        for (const int level : {1, 4, 12, 60})
        {
            tips.Unlock(level, chapter);
            Page(tips);
        }
    }
    if (!tips.GetTips().empty())
    {
        tips.SetTip(tips.GetTips().back().name);
        tips.GetCurrent();
    }
    tips.SetTip("no such tip");
    tips.GetCurrent();
    return 0;
}
