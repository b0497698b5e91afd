#pragma once

#include "Core/Event.h"
#include "Simulation/Progress/LevelChapter.h"

#include <map>
#include <memory>

namespace Orvane
{

// Owns the game's chapters. Whenever the summed stars of a chapter change, every chapter whose
// threshold the summed stars of all chapters reach is unlocked, and the levels with three stars
// over all chapters are counted again.
class LevelManager
{
public:
    LevelManager() = default;
    LevelManager(const LevelManager&) = delete;
    LevelManager& operator=(const LevelManager&) = delete;

    // The process-wide manager, made on first use and kept until the process ends.
    static LevelManager* Instance();

    // Raised when the count of three-star levels changed.
    Events::Event<LevelManager> ThreeStarLevelCountChanged;
    // Raised with a chapter that has just been unlocked.
    Events::Event<LevelChapter> ChapterUnlocked;

    // Takes the chapter and follows its stars and its unlocking; a chapter already stored
    // under the name is deleted.
    void AddChapter(LevelChapter::ChapterName name, std::unique_ptr<LevelChapter> chapter);
    // Adds the game's three chapters as the launch makes them: "PlayRoom" unlocked from the start,
    // "LivingRoom" at 30 stars and "Kitchen" at 55, each then filled from its level list.
    void AddGameChapters();
    // Null when no chapter was added under the name.
    [[nodiscard]] LevelChapter* GetChapter(LevelChapter::ChapterName name) const;
    // The chapters in name order; they stay owned by the manager.
    std::map<LevelChapter::ChapterName, LevelChapter*> GetChapters() const;

    void ChapterStarsChanged(LevelChapter* chapter);
    // Unlocks by the total, then recounts the three-star levels. The total is not kept here.
    void SetTotalStars(int totalStars);
    void CalcLevelsWithThreeStars();
    void SetThreeStarLevelCount(int count);
    int ThreeStarLevelCount() const { return threeStarLevelCount; }
    void OnChapterUnlocked(LevelChapter* chapter);

private:
    void ChapterThreeStarLevelsChanged(LevelChapter* chapter);

    std::map<LevelChapter::ChapterName, std::unique_ptr<LevelChapter>> chapters;
    int threeStarLevelCount = 0;
};

} // namespace Orvane
