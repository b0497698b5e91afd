/*
 * Checks how a TipsManager loads, sorts, unlocks and pages through tips. Tips come from a Tips.xml
 * written into a fresh asset folder or straight from AddTip. LoadXml sorts by chapter and then by
 * level, even when there is no file, and some tests call it just for that. Unlock then numbers the
 * tips by position, sets their flags and picks the current one, which GetNext, GetPrevious and
 * SetTip move.
 */
#include "Simulation/Tutorial/TipsManager.h"
#include "Simulation/Progress/LevelChapter.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/AssetFolder.h"
#include "support/LogRecorder.h"

using Orvane::LevelChapter;
using Orvane::TipInfo;
using Orvane::TipsManager;

namespace
{

// Tips files are written into a fresh asset folder; the log is captured.
class TipsManagerTest : public ::testing::Test
{
protected:
    void WriteTips(const std::string& text) { assets.Write("Tips.xml", text); }

    // A manager over tips at the given (chapter, level to unlock), named t0, t1, ... in the
    // order given.
    static void AddTips(TipsManager& tips, const std::vector<std::pair<int, int>>& keys)
    {
        // The pairs hold the chapter first, while AddTip takes the level before the chapter, hence
        // second before first.
        for (size_t i = 0; i < keys.size(); ++i)
        {
            tips.AddTip("t" + std::to_string(i), "Title " + std::to_string(i), "", keys[i].second,
                        keys[i].first);
        }
    }

    static std::string Names(const TipsManager& tips)
    {
        std::string names;
        for (const TipInfo& tip : tips.GetTips())
        {
            names += (names.empty() ? "" : " ") + tip.name;
        }
        return names;
    }

    // Gives one digit per tip in list order, so "110000" means that just the first two of six are
    // unlocked.
    static std::string Unlocked(const TipsManager& tips)
    {
        std::string flags;
        for (const TipInfo& tip : tips.GetTips())
        {
            flags += tip.unlocked ? '1' : '0';
        }
        return flags;
    }

    AssetFolder assets{"orvane-tips"};
    LogRecorder log;
};

TEST_F(TipsManagerTest, TipsAreReadAtAnyDepthAndSorted)
{
    // Element names match by exact case, so "tip" and "Tips" add nothing, and the unknown colour
    // attribute is passed over. A missing level becomes 0, a missing chapter 1, and missing texts
    // stay empty.
    WriteTips(R"(<?xml version="1.0" encoding="UTF-8"?>
<Tips>
  <Tip name="ice" title="Freeze" image="tip_ice.png" levelToUnlock="4" chapter="2" colour="blue"/>
  <Group>
    <Tip name="fling" title="Pull and let go" image="tip_fling.png" levelToUnlock="1"/>
    <Deeper><Tip name="rope" levelToUnlock="2" chapter="2"/></Deeper>
  </Group>
  <tip name="ignored" chapter="1"/>
  <Tips name="alsoignored"/>
  <Tip name="early" chapter="1"/>
  <Tip name="octal" levelToUnlock="010" chapter="x"/>
  <Tip name="fire" levelToUnlock="1"/>
</Tips>)");
    TipsManager tips;
    tips.LoadXml("Tips.xml");

    // As (chapter, level) the order is early (1,0), fling (1,1), fire (1,1), octal (1,8), rope
    // (2,2), ice (2,4). Fling and fire tie and keep their file order.
    EXPECT_EQ(Names(tips), "early fling fire octal rope ice");
    const std::vector<TipInfo>& list = tips.GetTips();
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0].levelToUnlock, 0);
    EXPECT_EQ(list[0].chapter, 1);
    EXPECT_EQ(list[0].title, "");
    EXPECT_EQ(list[0].image, "");
    EXPECT_EQ(list[1].title, "Pull and let go");
    EXPECT_EQ(list[1].image, "tip_fling.png");
    EXPECT_EQ(list[1].chapter, 1);
    // "%i" reads a leading zero as octal; a value that does not scan keeps the default.
    EXPECT_EQ(list[3].levelToUnlock, 8);
    EXPECT_EQ(list[3].chapter, 1);
    EXPECT_EQ(list[5].title, "Freeze");
    EXPECT_EQ(list[5].levelToUnlock, 4);
    EXPECT_EQ(list[5].chapter, 2);
    // Loading leaves each index at 0; positions are numbered by Unlock, so an index means nothing
    // before that call.
    for (const TipInfo& tip : list)
    {
        EXPECT_FALSE(tip.unlocked) << tip.name;
        EXPECT_EQ(tip.index, 0) << tip.name;
    }
}

TEST_F(TipsManagerTest, AMissingOrBrokenFileGivesNoTips)
{
    TipsManager missing;
    // An absent file is not treated as an error, so nothing is logged, and the getters return a
    // blank tip for an empty list.
    missing.LoadXml("Tips.xml");
    EXPECT_TRUE(missing.GetTips().empty());
    EXPECT_FALSE(log.Logged("could not be read"));
    EXPECT_EQ(missing.GetCurrent().name, "");
    EXPECT_EQ(missing.GetNext().name, "");

    // A repeated attribute is not well-formed XML, so the whole file is rejected and, unlike a
    // missing one, reported.
    WriteTips(R"(<Tips><Tip name="a" name="b"/></Tips>)");
    TipsManager broken;
    broken.LoadXml("Tips.xml");
    EXPECT_TRUE(broken.GetTips().empty());
    EXPECT_TRUE(log.Logged("Tips.xml could not be read"));
}

TEST_F(TipsManagerTest, ANameWithCapitalsIsLoggedAndCannotBeAskedFor)
{
    WriteTips(R"(<Tips><Tip name="pullZoom" chapter="2"/><Tip name="pullzoom"/></Tips>)");
    TipsManager tips;
    tips.LoadXml("Tips.xml");
    EXPECT_TRUE(log.Logged("tip pullZoom has capital letters"));
    EXPECT_FALSE(log.Logged("tip pullzoom"));

    // The requested name is lower-cased but the stored names are not, so this finds the second
    // tip. The chapters differ (2 and the default 1) to show which one was hit.
    tips.SetTip("pullZoom");
    EXPECT_EQ(tips.GetCurrent().name, "pullzoom");
    EXPECT_EQ(tips.GetCurrent().chapter, 1);
}

TEST_F(TipsManagerTest, EqualKeysKeepTheirFileOrder)
{
    TipsManager tips;
    // The four tips at (1,3) must come out as t1 t2 t3 t6, which needs a stable sort.
    AddTips(tips, {{2, 1}, {1, 3}, {1, 3}, {1, 3}, {1, 1}, {2, 1}, {1, 3}});
    tips.LoadXml("Tips.xml");
    EXPECT_EQ(Names(tips), "t4 t1 t2 t3 t6 t0 t5");
}

// Holds one Unlock call and the state expected after it; current is the index of the last unlocked
// tip.
struct UnlockCase
{
    int level;
    LevelChapter::ChapterName chapter;
    const char* unlocked;
    int current;
};

TEST_F(TipsManagerTest, UnlockFollowsTheLevelAndTheChapter)
{
    TipsManager tips;
    // Sorted: (1,0) (1,1) (1,3) (2,1) (2,4) (3,2).
    AddTips(tips, {{1, 0}, {1, 1}, {1, 3}, {2, 1}, {2, 4}, {3, 2}});
    // A tip opens when its chapter is already past, whatever its level, or when it is in the given
    // chapter and its level is reached. Level 1 of LivingRoom thus opens (1,3) and (2,1) but not
    // (2,4).
    const std::vector<UnlockCase> cases = {
        {1, LevelChapter::PlayRoom, "110000", 1},   {2, LevelChapter::PlayRoom, "110000", 1},
        {3, LevelChapter::PlayRoom, "111000", 2},   {20, LevelChapter::PlayRoom, "111000", 2},
        {1, LevelChapter::LivingRoom, "111100", 3}, {3, LevelChapter::LivingRoom, "111100", 3},
        {4, LevelChapter::LivingRoom, "111110", 4}, {1, LevelChapter::Kitchen, "111110", 4},
        {2, LevelChapter::Kitchen, "111111", 5},
    };
    // One manager goes through the cases in order of growing progress, so no case needs a tip to
    // be locked again; that is left to Reset below.
    for (const UnlockCase& c : cases)
    {
        tips.Unlock(c.level, c.chapter);
        EXPECT_EQ(Unlocked(tips), c.unlocked) << "level " << c.level << " chapter " << c.chapter;
        EXPECT_EQ(tips.GetCurrent().index, c.current) << "level " << c.level;
        EXPECT_EQ(tips.GetCurrent().name, tips.GetTips()[static_cast<size_t>(c.current)].name);
    }
    for (size_t i = 0; i < tips.GetTips().size(); ++i)
    {
        EXPECT_EQ(tips.GetTips()[i].index, static_cast<int>(i));
    }

    tips.Reset();
    EXPECT_EQ(Unlocked(tips), "000000");
    EXPECT_EQ(tips.GetCurrent().name, "t0");
}

TEST_F(TipsManagerTest, CurrentIsTheFirstTipWhenTheLeadingTipIsLocked)
{
    TipsManager tips;
    AddTips(tips, {{1, 1}, {1, 3}, {2, 1}});
    tips.Unlock(2, LevelChapter::PlayRoom);
    EXPECT_EQ(Unlocked(tips), "100");
    EXPECT_EQ(tips.GetCurrent().name, "t0");

    // With nothing unlocked the current tip is still the first one, so a caller has to look at its
    // unlocked flag.
    TipsManager later;
    AddTips(later, {{1, 5}, {1, 6}});
    later.Unlock(2, LevelChapter::PlayRoom);
    EXPECT_EQ(Unlocked(later), "00");
    EXPECT_EQ(later.GetCurrent().name, "t0");
    EXPECT_FALSE(later.GetCurrent().unlocked);
}

TEST_F(TipsManagerTest, PagingWrapsOverTheUnlockedTips)
{
    TipsManager tips;
    // t0 (1,1), t1 (1,2), t2 (1,5), t3 (1,3), sorted by loading (no file) into t0 t1 t3 t2.
    AddTips(tips, {{1, 1}, {1, 2}, {1, 5}, {1, 3}});
    tips.LoadXml("Tips.xml");
    tips.Unlock(3, LevelChapter::PlayRoom);
    ASSERT_EQ(Unlocked(tips), "1110");
    EXPECT_EQ(tips.GetCurrent().name, "t3");

    // Each call moves the current tip. Starting from t3, the first step skips the locked t2 and
    // wraps to t0. The loop ends on t0, which is where the backward run begins.
    std::string forward;
    for (int i = 0; i < 4; ++i)
    {
        forward += tips.GetNext().name + " ";
    }
    EXPECT_EQ(forward, "t0 t1 t3 t0 ");
    std::string backward;
    for (int i = 0; i < 4; ++i)
    {
        backward += tips.GetPrevious().name + " ";
    }
    EXPECT_EQ(backward, "t3 t1 t0 t3 ");

    // From a locked current tip, paging goes on to the next unlocked one either way.
    tips.SetTip("t2");
    EXPECT_EQ(tips.GetNext().name, "t0");
    tips.SetTip("t2");
    EXPECT_EQ(tips.GetPrevious().name, "t3");
}

TEST_F(TipsManagerTest, PagingWithOneOrNoUnlockedTip)
{
    TipsManager tips;
    AddTips(tips, {{1, 1}, {2, 1}, {3, 1}});
    tips.Unlock(1, LevelChapter::PlayRoom);
    ASSERT_EQ(Unlocked(tips), "100");
    // With a single unlocked tip the search goes round the list and comes back to the same tip.
    EXPECT_EQ(tips.GetNext().name, "t0");
    EXPECT_EQ(tips.GetPrevious().name, "t0");

    tips.Reset();
    tips.SetTip("t2");
    // With nothing unlocked, paging returns a blank tip, whose chapter is 0 rather than the
    // loading default of 1, and leaves the current tip at t2.
    const TipInfo none = tips.GetNext();
    EXPECT_EQ(none.name, "");
    EXPECT_FALSE(none.unlocked);
    EXPECT_EQ(none.chapter, 0);
    EXPECT_EQ(tips.GetPrevious().name, "");
    EXPECT_EQ(tips.GetCurrent().name, "t2");
}

TEST_F(TipsManagerTest, SetTipFindsTheLowerCasedName)
{
    TipsManager tips;
    tips.AddTip("pullZoom", "", "", 0, 1);
    tips.AddTip("pullzoom", "Zoom while pulling", "", 5, 1);
    tips.AddTip("bowl", "", "", 1, 1);
    tips.AddTip("bowl", "second", "", 1, 1);
    tips.Unlock(1, LevelChapter::PlayRoom);

    // A locked tip can be selected by name: this one needs level 5 and only level 1 was reached.
    tips.SetTip("pullZoom");
    const TipInfo found = tips.GetCurrent();
    EXPECT_EQ(found.name, "pullzoom");
    EXPECT_EQ(found.title, "Zoom while pulling");
    EXPECT_FALSE(found.unlocked);

    // Two tips share this name and the first wins. Nothing was loaded here, so the tips keep the
    // order they were added in; sorted, this one would be at 1 instead of 2.
    tips.SetTip("BOWL");
    EXPECT_EQ(tips.GetCurrent().index, 2);
    EXPECT_EQ(tips.GetCurrent().title, "");

    // An unknown name leaves the current tip alone.
    tips.SetTip("nothing");
    EXPECT_EQ(tips.GetCurrent().index, 2);
}

} // namespace
