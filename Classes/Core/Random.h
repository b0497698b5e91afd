#pragma once

namespace Orvane
{
namespace Utils
{

// The game's one source of random numbers: the C library's lrand48, never seeded, so every run
// replays the same sequence.
class Random
{
public:
    // The next value divided by 2^31 in single precision: in [0, 1], and exactly 1 for the
    // values nearest 2^31.
    static float Fraction();

    // floor(fraction x count) kept inside [0, count - 1], so a fraction of exactly 1 still
    // indexes the last element. A count below 1 gives 0.
    static int Index(float fraction, int count);

    // Index with a newly drawn fraction.
    static int NextIndex(int count);
};

} // namespace Utils
} // namespace Orvane
