#include "WorldView/Handlers/BlockEventHandler.h"

#include <gtest/gtest.h>

namespace
{

// The break sound rises by a twentieth of its pitch for each step of the turn's multiplier.
TEST(BlockEventHandlerTest, BreakPitchRisesWithTheMultiplier)
{
    const struct
    {
        int multiplier;
        float pitch;
    } cases[] = {{1, 1.0f}, {2, 1.05f}, {3, 1.1f}, {5, 1.2f}, {11, 1.5f}};
    for (const auto& c : cases)
    {
        EXPECT_FLOAT_EQ(Orvane::BlockEventHandler::BreakPitch(c.multiplier), c.pitch)
            << c.multiplier;
    }
}

} // namespace
