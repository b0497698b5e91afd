/*
 * Turns star changes in the chapters into chapter unlocks and a count of three-star levels. A
 * chapter's star event makes the manager add up the stars of its chapters and hand the total to
 * each one's UnlockWithStars. The three-star levels are then recounted, and listeners are told
 * only if the count differs. AddChapter makes the subscriptions that drive this, so a chapter's
 * events reach the manager only from then on.
 */
#include "Simulation/Progress/LevelManager.h"

#include "Simulation/Progress/StoredRange.h"

namespace Orvane
{

LevelManager* LevelManager::Instance()
{
    // The static is initialised once, even with several threads calling. The object is never
    // deleted, so it can still be used while other statics are destroyed at exit.
    static LevelManager* instance = new LevelManager();
    return instance;
}

void LevelManager::AddGameChapters()
{
    auto playRoom = std::make_unique<LevelChapter>(LevelChapter::StoreName(LevelChapter::PlayRoom),
                                                   LevelChapter::PlayRoom);
    playRoom->SetStarsToUnlock(0);
    // Done before AddChapter subscribes the manager, so this first unlock does not raise
    // ChapterUnlocked.
    playRoom->SetUnlocked(true);
    auto livingRoom = std::make_unique<LevelChapter>(
        LevelChapter::StoreName(LevelChapter::LivingRoom), LevelChapter::LivingRoom);
    livingRoom->SetStarsToUnlock(30);
    auto kitchen = std::make_unique<LevelChapter>(LevelChapter::StoreName(LevelChapter::Kitchen),
                                                  LevelChapter::Kitchen);
    kitchen->SetStarsToUnlock(55);
    AddChapter(LevelChapter::PlayRoom, std::move(playRoom));
    AddChapter(LevelChapter::LivingRoom, std::move(livingRoom));
    AddChapter(LevelChapter::Kitchen, std::move(kitchen));
    // The chapters are filled after being added, so star changes raised while filling already
    // reach the manager. GetChapter cannot return null here, as the three names were stored just
    // above.
    GetChapter(LevelChapter::PlayRoom)->UpdateFromFolder("Levels_Playroom.txt");
    GetChapter(LevelChapter::LivingRoom)->UpdateFromFolder("Levels_Livingroom.txt");
    GetChapter(LevelChapter::Kitchen)->UpdateFromFolder("Levels_Kitchen.txt");
}

void LevelManager::AddChapter(LevelChapter::ChapterName name, std::unique_ptr<LevelChapter> chapter)
{
    if (chapter == nullptr)
    {
        return;
    }
    // The hooks are made before the move below, which leaves this pointer null.
    chapter->StarsChanged.Hook(this, &LevelManager::ChapterStarsChanged);
    chapter->UnlockedChanged.Hook(this, &LevelManager::OnChapterUnlocked);
    chapter->ThreeStarLevelsChanged.Hook(this, &LevelManager::ChapterThreeStarLevelsChanged);
    chapters[name] = std::move(chapter);
}

LevelChapter* LevelManager::GetChapter(LevelChapter::ChapterName name) const
{
    auto found = chapters.find(name);
    return found != chapters.end() ? found->second.get() : nullptr;
}

std::map<LevelChapter::ChapterName, LevelChapter*> LevelManager::GetChapters() const
{
    std::map<LevelChapter::ChapterName, LevelChapter*> copy;
    for (const auto& entry : chapters)
    {
        copy[entry.first] = entry.second.get();
    }
    return copy;
}

void LevelManager::ChapterStarsChanged(LevelChapter*)
{
    // Summed in 64 bits so that the addition cannot overflow before Saturate. With 25, 6 and 0
    // stars the total is 31, enough for the 30 of LivingRoom but not for the 55 of Kitchen.
    long long total = 0;
    for (const auto& entry : chapters)
    {
        total += entry.second->GetStars();
    }
    SetTotalStars(StoredRange::Saturate(total));
}

void LevelManager::SetTotalStars(int totalStars)
{
    // Over a copy: an unlock handler may add a chapter.
    for (const auto& entry : GetChapters())
    {
        entry.second->UnlockWithStars(totalStars);
    }
    CalcLevelsWithThreeStars();
}

void LevelManager::CalcLevelsWithThreeStars()
{
    int count = 0;
    for (const auto& entry : chapters)
    {
        count += entry.second->GetThreeStarLevels();
    }
    SetThreeStarLevelCount(count);
}

void LevelManager::SetThreeStarLevelCount(int count)
{
    // One star change can lead to two recounts, through the star event and through the three-star
    // event; the second finds the same count and stays silent.
    if (count == threeStarLevelCount)
    {
        return;
    }
    threeStarLevelCount = count;
    ThreeStarLevelCountChanged.Invoke(this);
}

void LevelManager::OnChapterUnlocked(LevelChapter* chapter)
{
    if (chapter != nullptr && chapter->GetUnlocked())
    {
        ChapterUnlocked.Invoke(chapter);
    }
}

void LevelManager::ChapterThreeStarLevelsChanged(LevelChapter*)
{
    CalcLevelsWithThreeStars();
}

} // namespace Orvane
