/*
 * Checks weighted picks from named groups, and the conversion of C library generator values into
 * fractions and indices. Most picks go through GetItemAt with a given fraction, which makes the
 * result predictable. Where a real draw matters, GeneratorState fixes the generator and ValueAt
 * computes the number to expect. The generator is global to the process, so its former state is
 * put back afterwards.
 */
#include "Core/Randomizer.h"
#include "Core/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using Orvane::Utils::Random;
using Orvane::Utils::Randomizer;

namespace
{

// Puts the C library generator into a known state and gives the old state back afterwards.
class GeneratorState
{
public:
    GeneratorState()
    {
        // These words must equal those in ValueAt, or the predicted values would belong to another
        // sequence.
        unsigned short known[3] = {0x330E, 0xABCD, 0x1234};
        unsigned short* previous = seed48(known);
        for (int i = 0; i < 3; ++i)
        {
            // seed48 returns a pointer to the library's own buffer, which the next seed48 call
            // overwrites, so the old state is copied out at once.
            saved[i] = previous[i];
        }
    }
    ~GeneratorState() { seed48(saved); }

    // The next values the generator gives from the known state.
    static long ValueAt(int position)
    {
        unsigned short known[3] = {0x330E, 0xABCD, 0x1234};
        unsigned short other[3] = {0, 0, 0};
        unsigned short* previous = seed48(known);
        for (int i = 0; i < 3; ++i)
        {
            other[i] = previous[i];
        }
        long value = 0;
        // Position 0 is the first value after seeding, so the loop draws position + 1 times and
        // keeps the last.
        for (int i = 0; i <= position; ++i)
        {
            value = lrand48();
        }
        // Puts the caller's sequence back where it was, so asking for a value does not use one up.
        seed48(other);
        return value;
    }

private:
    unsigned short saved[3] = {0, 0, 0};
};

struct Sounds
{
    const char* first = "first.ogg";
    const char* second = "second.ogg";
    const char* third = "third.ogg";
};

TEST(RandomizerTest, WeightBoundariesByFraction)
{
    Sounds s;
    Randomizer<const char> randomizer;
    randomizer.AddItem("Hit", s.first, 1.0f);
    randomizer.AddItem("Hit", s.second, 1.0f);
    randomizer.AddItem("Hit", s.third, 2.0f);

    // The weights 1, 1 and 2 add up to 4, so the shares end at 0.25, 0.5 and 1. A fraction exactly
    // on a boundary belongs to the next item, and 1.0 still gives the last.
    const struct
    {
        float fraction;
        const char* expected;
    } cases[] = {{0.0f, s.first}, {0.2499f, s.first}, {0.25f, s.second}, {0.4999f, s.second},
                 {0.5f, s.third}, {0.99f, s.third},   {1.0f, s.third}};
    for (const auto& c : cases)
    {
        // For const char pointers EXPECT_EQ compares addresses, not text, so this checks that the
        // very pointer added comes back.
        EXPECT_EQ(randomizer.GetItemAt("Hit", c.fraction), c.expected) << c.fraction;
    }
}

TEST(RandomizerTest, ZeroWeightOnlyAsLastEntryAtFullFraction)
{
    int zeroFirst = 0;
    int one = 1;
    int zeroLast = 2;
    Randomizer<int> faces;
    faces.AddItem("IdleHeads", &zeroFirst, 0.0f);
    faces.AddItem("IdleHeads", &one, 1.0f);
    faces.AddItem("IdleHeads", &zeroLast, 0.0f);
    EXPECT_EQ(faces.GetItemAt("IdleHeads", 0.0f), &one);
    EXPECT_EQ(faces.GetItemAt("IdleHeads", 0.5f), &one);
    EXPECT_EQ(faces.GetItemAt("IdleHeads", 1.0f), &zeroLast);
}

TEST(RandomizerTest, DrawsOneNumberOnlyWhenThereIsAChoice)
{
    GeneratorState state;
    Sounds s;
    Randomizer<const char> randomizer;
    randomizer.AddItem("Single", s.first, 1.0f);
    randomizer.AddItem("Pair", s.first, 1.0f);
    randomizer.AddItem("Pair", s.second, 1.0f);

    EXPECT_EQ(randomizer.GetItem("Single"), s.first);
    const float fraction = static_cast<float>(GeneratorState::ValueAt(0)) / 2147483648.0f;
    EXPECT_EQ(randomizer.GetItem("Pair"), randomizer.GetItemAt("Pair", fraction));
    // The pick from Single drew nothing and the one from Pair drew value 0, so value 1 must come
    // next. ValueAt restores the state, so the order in which the two arguments are evaluated does
    // not matter.
    EXPECT_EQ(lrand48(), GeneratorState::ValueAt(1));
}

TEST(RandomizerTest, UnknownKeyAndClearedGroupsGiveNull)
{
    Sounds s;
    Randomizer<const char> randomizer;
    EXPECT_EQ(randomizer.GetItem("Hit"), nullptr);
    randomizer.AddItem("Hit", s.first, 1.0f);
    // Both entries hold the same pointer, so the result is the same whichever is drawn and no
    // fixed generator state is needed.
    randomizer.AddItem("Hit", s.first, 1.0f);
    EXPECT_EQ(randomizer.GetItem("hit"), nullptr);
    EXPECT_EQ(randomizer.GetItem("Hit"), s.first);
    randomizer.Clear();
    EXPECT_EQ(randomizer.GetItem("Hit"), nullptr);
    EXPECT_EQ(randomizer.GetItemAt("Hit", 0.5f), nullptr);
}

TEST(RandomTest, FractionFollowsTheGenerator)
{
    GeneratorState state;
    EXPECT_EQ(Random::Fraction(), static_cast<float>(GeneratorState::ValueAt(0)) / 2147483648.0f);
    // The largest generator values round up to 2^31 in single precision.
    EXPECT_EQ(static_cast<float>(2147483647L) / 2147483648.0f, 1.0f);
}

TEST(RandomTest, IndexStaysInBoundsForEveryFraction)
{
    // For example, 0.999 of 4 is 3.996 and gives 3, while 1.0 of 4 would be 4 and is held at 3. A
    // count of zero and a negative fraction both give 0.
    const struct
    {
        float fraction;
        int count;
        int expected;
    } cases[] = {{0.0f, 4, 0}, {0.2499f, 4, 0}, {0.25f, 4, 1}, {0.999f, 4, 3},
                 {1.0f, 4, 3}, {1.0f, 1, 0},    {0.5f, 0, 0},  {-0.5f, 3, 0}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(Random::Index(c.fraction, c.count), c.expected)
            << c.fraction << " of " << c.count;
    }
}

} // namespace
