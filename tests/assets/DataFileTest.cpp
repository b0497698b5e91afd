// The authored tips, combos and credits: what the tutorial asks for is there, in the form the
// game's readers match.

#include "AssetFiles.h"
#include "AuthoredText.h"

#include <gtest/gtest.h>
#include <set>

namespace
{

// All in lower case, so a toy name must go through Lower before it is looked up here.
const std::set<std::string> ToyNames = {"ball", "car", "doll", "duck", "horse", "sheep", "teddy"};

TEST(Tips, EveryTipTheTutorialRequestsExistsInLowerCase)
{
    std::set<std::string> names;
    for (const auto& tip : AuthoredText::Tips())
    {
        EXPECT_EQ(tip.name, AuthoredText::Lower(tip.name))
            << "requests are lower-cased before matching";
        // insert reports false in `second` when the name is already in the set, which is how a
        // duplicate tip is caught.
        EXPECT_TRUE(names.insert(tip.name).second) << tip.name << " twice";
    }
    for (const char* requested :
         {"fling", "bowl", "pullZoom", "zoom", "toys", "threeofakind", "mulligan", "poke",
          "multiplier", "fire", "pincushion", "dynamite", "ice", "combine", "rope"})
    {
        // Lower-casing the request repeats the matching rule: "pullZoom" has to find a tip stored
        // as "pullzoom".
        EXPECT_EQ(names.count(AuthoredText::Lower(requested)), 1u) << requested;
    }
}

TEST(Tips, EveryTipHasATitleAPictureAndAPlaceInTheGame)
{
    auto tips = AuthoredText::Tips();
    // Fifteen is the number of tips in the request list of the test above. The check also keeps
    // the loop below from passing on an empty list.
    ASSERT_GE(tips.size(), 15u);
    for (const auto& tip : tips)
    {
        EXPECT_FALSE(tip.title.empty()) << tip.name;
        // A tip without a chapter attribute keeps the default 1 and passes.
        EXPECT_GE(tip.chapter, 1) << tip.name;
        EXPECT_LE(tip.chapter, 3) << tip.name;
        // The default of levelToUnlock is 0, so a tip that leaves the attribute out fails here.
        EXPECT_GE(tip.levelToUnlock, 1) << tip.name;
        auto picture = AssetFiles::LoadRgba(AssetFiles::Generated(tip.image));
        ASSERT_NE(picture, nullptr) << tip.image << " of " << tip.name;
        EXPECT_EQ(picture->w, 558) << tip.image;
        EXPECT_EQ(picture->h, 412) << tip.image;
    }
}

TEST(Tips, TutorialTipsUnlockNoLaterThanTheLevelsThatShowThem)
{
    // (name, chapter, level whose tutorial opens the tip)
    const std::tuple<const char*, int, int> shown[] = {
        {"fling", 1, 1},      {"bowl", 1, 1},         {"pullzoom", 1, 2}, {"zoom", 1, 2},
        {"toys", 1, 3},       {"threeofakind", 1, 4}, {"mulligan", 1, 4}, {"poke", 1, 5},
        {"multiplier", 1, 5}, {"fire", 1, 6},         {"dynamite", 1, 8}, {"pincushion", 1, 12},
        {"combine", 1, 13},   {"ice", 1, 14},         {"rope", 2, 4}};
    auto tips = AuthoredText::Tips();
    for (const auto& [name, chapter, level] : shown)
    {
        for (const auto& tip : tips)
        {
            // A tip that is absent passes unnoticed here; its existence is checked by
            // EveryTipTheTutorialRequestsExistsInLowerCase.
            if (tip.name == name)
            {
                EXPECT_EQ(tip.chapter, chapter) << name;
                // Unlocking earlier is fine, later is not: "poke" is shown in level 5, so 3 or 5
                // passes and 6 fails. The chapter has to match exactly, since levels are compared
                // within it.
                EXPECT_LE(tip.levelToUnlock, level) << name;
            }
        }
    }
}

TEST(Combos, FallbackNamesAndCombosUseKnownToys)
{
    AuthoredText::Combos combos = AuthoredText::ReadCombos();
    EXPECT_FALSE(combos.defaultName.empty());
    EXPECT_FALSE(combos.twoOfAKind.empty());
    EXPECT_FALSE(combos.threeOfAKind.empty());
    EXPECT_GE(combos.combos.size(), 12u);
    std::set<std::string> names;
    for (const auto& c : combos.combos)
    {
        EXPECT_FALSE(c.name.empty());
        EXPECT_TRUE(names.insert(c.name).second) << c.name << " twice";
        // Counts the filled toy slots. A repeated toy counts each time, so "duck", "duck" and an
        // empty third slot give 2 and pass, while a single toy gives 1 and fails.
        int conditions = 0;
        for (const std::string& toy : {c.first, c.second, c.third})
        {
            if (!toy.empty())
            {
                ++conditions;
                EXPECT_EQ(ToyNames.count(AuthoredText::Lower(toy)), 1u) << c.name << ": " << toy;
            }
        }
        // A combo with no toy at all would match every cash-out with multiplier 0.
        EXPECT_GE(conditions, 2) << c.name;
    }
}

TEST(Credits, PlainLinesSeparatedByLineFeeds)
{
    // The raw text is examined because CreditLines splits at line feeds only and would leave a
    // carriage return at the end of each line.
    std::string text = AssetFiles::Read(AssetFiles::Authored("Credits.txt"));
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find('\r'), std::string::npos)
        << "a carriage return would stay in the label text";
    int shown = 0;
    for (const std::string& line : AuthoredText::CreditLines())
    {
        // Blank lines are allowed as spacing but do not count towards the ten lines required.
        shown += line.empty() ? 0 : 1;
    }
    EXPECT_GE(shown, 10);
}

} // namespace
