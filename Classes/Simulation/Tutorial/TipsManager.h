#pragma once

#include "Simulation/Progress/LevelChapter.h"
#include "Simulation/Tutorial/TipInfo.h"

#include <string>
#include <vector>

namespace tinyxml2
{
class XMLNode;
}

namespace Orvane
{

// The game's tips, read from a tips file and kept sorted by chapter, then by the level that
// makes them available (tips with equal keys keep their file order). The tips of the levels
// the player has reached are unlocked; the viewer shows a current tip and pages through the
// unlocked ones. Unlocking is not stored: it follows the level being played.
class TipsManager
{
public:
    TipsManager();
    TipsManager(const TipsManager&) = delete;
    TipsManager& operator=(const TipsManager&) = delete;

    // The process-wide manager, made on first use and kept until the process ends.
    static TipsManager* Instance();

    // Orders tips by chapter, then by level to unlock.
    struct SortObject
    {
        bool operator()(const TipInfo& a, const TipInfo& b) const;
    };

    // Adds every "Tip" element of the file, at any depth, then sorts. A missing or empty file
    // adds nothing; a file that does not parse is logged and adds nothing.
    void LoadXml(const std::string& fileName);
    // Adds the "Tip" elements under the node and the node itself, in document order.
    void loadXml(const tinyxml2::XMLNode* node);
    // Appends a locked tip.
    void AddTip(const std::string& name, const std::string& title, const std::string& image,
                int levelToUnlock, int chapter);

    // Locks every tip and makes the first one current.
    void Reset();
    // Unlocks the tips available at the 1-based level number of the chapter: those of earlier
    // chapters and those of this chapter up to the level. The last of the leading run of
    // unlocked tips becomes current.
    void Unlock(int levelNumber, LevelChapter::ChapterName chapter);
    // Makes the first tip named as the lower-cased name current; an unknown name changes
    // nothing. A locked tip can become current.
    void SetTip(const std::string& name);

    // A copy of the current tip, locked or not; the empty tip when there are none.
    TipInfo GetCurrent();
    // The next or previous unlocked tip, wrapping around; the empty tip (with the current tip
    // left alone) when none is unlocked.
    TipInfo GetNext();
    TipInfo GetPrevious();

    // The tips in their sorted order.
    const std::vector<TipInfo>& GetTips() const { return tips; }

private:
    // Moves current by step until it reaches an unlocked tip.
    TipInfo Step(int step);

    std::vector<TipInfo> tips;
    int current = 0;
    TipInfo emptyTip;
};

} // namespace Orvane
