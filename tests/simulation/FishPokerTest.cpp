/*
 * Checks the two ways of using a fish's poker: Test, which only asks whether something can be
 * poked, and Poke, which does it. Boxes out of reach, unwilling and willing are added in stages,
 * so that the change in each answer can be laid to one box. Calls are followed through the
 * FishCanPoke hook, the boxes' own poke counters and the named "Poke" events.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "FishTestWorld.h"

namespace
{

// Counts how often the poker reports a target; a Test that finds none must leave the count alone.
class PokeLog
{
public:
    void OnCanPoke(Orvane::FishPoker*) { ++raised; }
    int raised = 0;
};

// Writes down the named events of type "Poke" with the poker that sent them.
class RecordingPokeHandler : public Orvane::Utils::EventHandler<Orvane::FishPoker>
{
public:
    explicit RecordingPokeHandler(std::vector<std::pair<Orvane::FishPoker*, std::string>>* journal)
        : journal(journal)
    {
    }

    void Invoked(Orvane::FishPoker* poker, const std::string& eventName, void* /*data*/) override
    {
        // The sender is kept beside the name, so the test can tell that the event came from this
        // fish's own poker.
        journal->emplace_back(poker, eventName);
    }

private:
    std::vector<std::pair<Orvane::FishPoker*, std::string>>* journal;
};

} // namespace

TEST(FishPokerTest, TestFindsOnlyPokeableObjectsInReachWithoutPokingThem)
{
    FishTestWorld world;
    world.Settle();
    PokeLog log;
    world.fish.poker.FishCanPoke.Hook(&log, &PokeLog::OnCanPoke);

    FishTestBox far(b2Vec2(6.0f, 1.0f), b2Vec2(0.2f, 0.2f), true);
    FishTestBox unwilling(b2Vec2(1.5f, 2.0f), b2Vec2(0.2f, 0.2f), true);
    unwilling.canBePoked = false;
    world.simulation.AddObject(&far);
    world.simulation.AddObject(&unwilling);
    // The floor is in reach but is nothing to poke.
    EXPECT_FALSE(world.fish.poker.Test(world.fish.Body()));
    EXPECT_EQ(log.raised, 0);

    // The willing box comes only now, after a Test that failed with the others present, so it
    // alone explains the change to true.
    FishTestBox near(b2Vec2(-2.5f, 3.5f), b2Vec2(0.2f, 0.2f), true);
    world.simulation.AddObject(&near);
    EXPECT_TRUE(world.fish.poker.Test(world.fish.Body()));
    EXPECT_EQ(log.raised, 1);
    // Asking must have no effect on the box, or a help hint shown for it would already use up the
    // poke.
    EXPECT_EQ(near.pokes, 0);

    std::vector<std::pair<Orvane::FishPoker*, std::string>> named;
    Orvane::Utils::EventManager::Instance()->AddEventHandler("Poke",
                                                             new RecordingPokeHandler(&named));
    world.fish.poker.Poke(world.fish.Body());
    EXPECT_EQ(near.pokes, 1);
    EXPECT_EQ(far.pokes, 0);
    EXPECT_EQ(unwilling.pokes, 0);
    // The poker tells of its poke once, as type "Poke".
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0].first, &world.fish.poker);
    EXPECT_EQ(named[0].second, "Poke");
    // Testing alone sends nothing.
    world.fish.poker.Test(world.fish.Body());
    EXPECT_EQ(named.size(), 1u);
    // The log is declared after the world and so ends before it; the hook has to go while both
    // exist.
    world.fish.poker.FishCanPoke.UnHook(&log, &PokeLog::OnCanPoke);
}
