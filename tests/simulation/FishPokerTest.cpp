#include <gtest/gtest.h>

#include "FishTestWorld.h"

namespace
{

class PokeLog
{
public:
    void OnCanPoke(Orvane::FishPoker*) { ++raised; }
    int raised = 0;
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

    FishTestBox near(b2Vec2(-2.5f, 3.5f), b2Vec2(0.2f, 0.2f), true);
    world.simulation.AddObject(&near);
    EXPECT_TRUE(world.fish.poker.Test(world.fish.Body()));
    EXPECT_EQ(log.raised, 1);
    EXPECT_EQ(near.pokes, 0);

    world.fish.poker.Poke(world.fish.Body());
    EXPECT_EQ(near.pokes, 1);
    EXPECT_EQ(far.pokes, 0);
    EXPECT_EQ(unwilling.pokes, 0);
    world.fish.poker.FishCanPoke.UnHook(&log, &PokeLog::OnCanPoke);
}
