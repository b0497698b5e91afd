// The sound effects: breaking wood, paper and metal, splashes, pops, fire, ice, fanfares and
// the fish's little voice. Variants of one effect differ in pitch and grain.

#include "SoundBank.h"

#include "Music.h"
#include "OggWriter.h"

#include <cmath>

namespace assetgen
{

using namespace synth;

namespace
{

// Builds sound effects from noise, tones and voices, and pairs each with a file name. The helpers
// shape layers by filter and loudness curve, Mix lays them over one another at a start time and
// gain, and Finish then levels the sum, so gains only set the balance between layers. SoundJobs
// stores functions and makes no sound itself; the work happens when WriteSound calls a job's
// `make`. Variants come from the number v, which shifts pitches and noise seeds. Filtered, the
// first step for most noise bursts, takes 0 as no limit on that side.
Samples Filtered(Samples s, double low, double high)
{
    if (high > 0)
    {
        // Running the low pass twice makes the cut-off steeper than one pass.
        LowPass(s, high);
        LowPass(s, high);
    }
    if (low > 0)
    {
        HighPass(s, low);
    }
    return s;
}

Samples Burst(double seconds, uint32_t seed, double low, double high, double attack = 0.002)
{
    // The filter runs before the envelope, so the envelope has the last word on how the burst
    // starts.
    Samples s = Filtered(Noise(seconds, seed), low, high);
    Envelope(s, attack);
    return s;
}

// Short clicks scattered over `seconds`, like splinters or crackling.
Samples Crackle(double seconds, int count, uint32_t seed, double low, double high)
{
    Samples out(static_cast<size_t>(seconds * Rate), 0);
    for (int i = 0; i < count; ++i)
    {
        // Steps of 0.61803, wrapped at 1, spread the clicks without a regular rhythm or clumps;
        // `seed` shifts the whole pattern. With 0.4 seconds and seed 1 the first three fall at
        // about 0.047, 0.257 and 0.127. The factor 0.85 keeps the last 15 percent free, so a click
        // of up to 0.03 seconds still fits in `out` when `seconds` is 0.2 or more.
        double at = seconds * std::fmod((i * 0.61803 + seed * 0.137), 1.0) * 0.85;
        // Each click gets its own noise seed. Neighbouring values of `seed` share none as long as
        // `count` is 31 or less.
        Samples c = Burst(0.01 + 0.02 * std::fmod(i * 0.37, 1.0), seed * 31 + i, low, high);
        Mix(out, c, at, 0.5 + 0.5 * std::fmod(i * 0.73, 1.0));
    }
    return out;
}

// Has to come after the last Mix, because a layer added later would change the peak again.
Samples Finish(Samples s, double peak = 0.85)
{
    Normalise(s, peak);
    return s;
}

Samples WoodBreak(int v)
{
    Samples out = Burst(0.35, 10 + v, 80, 1800);
    // With both limits at 0 this is unfiltered noise for the band pass to cut a knock from,
    // centred on 320, 380 or 440 for v from 1 to 3. So narrow a band keeps little of the noise,
    // hence the gain of 3 in the mix.
    Samples knock = Burst(0.25, 20 + v, 0, 0);
    BandPass(knock, 260 + 60 * v, 8);
    Envelope(knock, 0.001);
    Mix(out, knock, 0, 3);
    Mix(out, Crackle(0.4, 10, v, 1500, 6000), 0.03, 0.6);
    return Finish(out);
}

Samples WoodDamaged(int v)
{
    // The knock itself is the base here, shorter and higher than in WoodBreak, with a quieter
    // thump under it.
    Samples knock = Burst(0.18, 30 + v, 0, 0);
    BandPass(knock, 330 + 70 * v, 10);
    Envelope(knock, 0.001);
    Mix(knock, Thump(180 + 20 * v, 120, 0.12), 0, 0.3);
    return Finish(knock);
}

Samples PaperBreak(int v)
{
    Samples tear = Noise(0.45, 40 + v);
    BandPass(tear, 2500 + 400 * v, 1.2);
    // The fast flutter makes steady noise sound like tearing. Crackle joins after the Gate, so its
    // clicks keep their own starts and ends.
    Tremolo(tear, 35 + 8 * v, 0.8);
    Gate(tear, 0.02, 0.15);
    Mix(tear, Crackle(0.45, 14, v + 3, 2000, 7000), 0, 0.4);
    return Finish(tear, 0.7);
}

Samples PaperDamaged(int v)
{
    Samples s = Crackle(0.25, 8, v + 7, 1500, 6000);
    Gate(s, 0.01, 0.08);
    return Finish(s, 0.6);
}

Samples Metal(double seconds, double base, uint32_t seed)
{
    Samples out;
    // The partials are not whole multiples of the base, which is what makes the tone ring like
    // metal. Higher ones are shorter and quieter: for 0.8 seconds the lengths run from 0.8 down to
    // about 0.31.
    const double ratios[] = {1, 1.47, 2.09, 2.56, 3.77};
    for (int i = 0; i < 5; ++i)
    {
        Samples p =
            Tone(base * ratios[i], base * ratios[i] * 0.995, seconds / (1 + i * 0.4), Wave::Sine);
        Envelope(p, 0.001);
        Mix(out, p, 0, 1.0 / (1 + i * 0.5));
    }
    Mix(out, Burst(0.05, seed, 2000, 0), 0, 0.6);
    // Not levelled yet: callers add more layers or call Finish themselves.
    return out;
}

Samples MetalBreak(int v)
{
    // A second, higher strike follows 0.08 seconds after the first, so the piece seems to break
    // and not just ring.
    Samples out = Metal(0.8, 420 + 70 * v, 50 + v);
    Mix(out, Metal(0.5, 690 + 50 * v, 60 + v), 0.08, 0.6);
    Mix(out, Crackle(0.3, 6, v, 3000, 0), 0.05, 0.4);
    return Finish(out);
}

Samples MetalDamaged(int v)
{
    return Finish(Metal(0.3, 800 + 120 * v, 70 + v), 0.7);
}

Samples Splash(uint32_t seed, double seconds)
{
    Samples s = Noise(seconds, seed);
    BandPass(s, 900, 0.8);
    Envelope(s, 0.01);
    for (int i = 0; i < 6; ++i)
    {
        // Six rising blips, 0.06 seconds apart and 0.05 long, so they do not overlap. The last
        // ends at 0.4, inside the 0.5 seconds of the shortest splash in use.
        Samples blip = Tone(500 + 150 * i, 1200 + 200 * i, 0.05, Wave::Sine);
        Envelope(blip, 0.002);
        Mix(s, blip, 0.05 + i * 0.06, 0.25);
    }
    return s;
}

Samples Pop(double pitch)
{
    // The pitch falls from 2 to 0.6 times `pitch`: 600 to 180 for a value of 300.
    Samples s = Tone(pitch * 2, pitch * 0.6, 0.09, Wave::Sine);
    Envelope(s, 0.001);
    return s;
}

Samples Fire(int v)
{
    Samples roar = Burst(0.9, 80 + v, 0, 500, 0.1);
    Mix(roar, Crackle(0.9, 25, v + 11, 1000, 8000), 0, 0.5);
    Gate(roar, 0.08, 0.3);
    return Finish(roar, 0.7);
}

Samples Shimmer(uint32_t seed, double seconds, int count)
{
    Samples out;
    for (int i = 0; i < count; ++i)
    {
        double f = 2000 + 3000 * std::fmod(seed * 0.31 + i * 0.618, 1.0);
        Samples t = Tone(f, f, seconds * 0.6, Wave::Sine);
        Envelope(t, 0.002);
        // Starts are spread over the first 0.4 of the time and each tone lasts 0.6 of it, so the
        // sum stays within `seconds`. Multiplying before dividing keeps this in floating point; i
        // / count alone would be 0.
        Mix(out, t, seconds * 0.4 * i / count, 0.3);
    }
    return out;
}

Samples Fanfare(const std::vector<int>& notes, double step, bool finalChord)
{
    Samples out;
    double at = 0;
    for (size_t i = 0; i < notes.size(); ++i)
    {
        bool last = i + 1 == notes.size();
        // Notes last a little longer than their step, so they join; the last holds for four steps.
        // Three notes at 0.09 start at 0, 0.09 and 0.18 and end at 0.54.
        double length = last ? step * 4 : step * 1.1;
        Samples n = Tone(NoteFrequency(notes[i]), NoteFrequency(notes[i]), length, Wave::Saw);
        LowPass(n, 2500);
        Gate(n, 0.01, length * 0.4);
        Mix(out, n, at, 0.5);
        Samples bell = Bell(NoteFrequency(notes[i] + 12), length);
        Mix(out, bell, at, 0.25);
        if (last && finalChord)
        {
            // Semitones below the last note. Together with it they form a major chord on that
            // note: for 76 they are 71, 68 and 64.
            for (int k : {-5, -8, -12})
            {
                Samples c = Tone(NoteFrequency(notes[i] + k), NoteFrequency(notes[i] + k), length,
                                 Wave::Triangle);
                Gate(c, 0.02, length * 0.5);
                Mix(out, c, at, 0.3);
            }
        }
        at += step;
    }
    return Finish(out, 0.8);
}

// The cry jumps up and then falls: for v = 1 the pitch rises from 728 to 840, then drops from 784
// to 504.
Samples Ouch(int v, char vowel)
{
    double p = 520 + 40 * v;
    return Finish(Voice({{vowel, 0.12, p * 1.3, p * 1.5, 0.3}, {'u', 0.2, p * 1.4, p * 0.9}}));
}

} // namespace

std::vector<SoundJob> SoundJobs()
{
    std::vector<SoundJob> jobs;
    auto add = [&jobs](std::string file, std::function<Samples()> make) {
        jobs.push_back({std::move(file), std::move(make)});
    };
    auto numbered = [&add](const std::string& base, int count, std::function<Samples(int)> make)
    {
        for (int v = 1; v <= count; ++v)
        {
            // `make` and `v` are captured by value, because the job is run after this loop and
            // this function have ended. Numbers start at 1, so three variants give WoodBreak1.ogg
            // to WoodBreak3.ogg.
            add(base + std::to_string(v) + ".ogg", [make, v] { return make(v); });
        }
    };

    numbered("WoodBreak", 3, WoodBreak);
    numbered("WoodDamaged", 3, WoodDamaged);
    numbered("PaperBreak", 3, PaperBreak);
    numbered("PaperDamaged", 3, PaperDamaged);
    numbered("MetalBreak", 3, MetalBreak);
    numbered("MetalDamaged", 3, MetalDamaged);
    numbered("Fire", 4, Fire);
    numbered("Freeze", 3,
             [](int v)
             {
                 Samples s = Crackle(0.5, 20, v + 20, 3000, 0);
                 Mix(s, Shimmer(v, 0.5, 4), 0, 0.5);
                 return Finish(s, 0.6);
             });
    numbered("FishFreeze", 2,
             [](int v)
             {
                 Samples s = Shimmer(v + 5, 1.0, 10);
                 Mix(s, Crackle(0.8, 25, v + 30, 2500, 0), 0, 0.5);
                 return Finish(s, 0.7);
             });
    numbered("FishHitHeavy", 3,
             [](int v)
             {
                 Samples s = Thump(140 + 20 * v, 50, 0.35);
                 Mix(s, Burst(0.15, 90 + v, 0, 900), 0, 0.6);
                 // 420.0 makes the sum a double. As an int variable inside braces it would be a
                 // narrowing conversion, which does not compile.
                 Mix(s, Voice({{'u', 0.16, 420.0 + 30 * v, 300, 0.5}}), 0.05, 0.5);
                 return Finish(s);
             });
    numbered("FishHitLight", 3,
             [](int v)
             {
                 Samples s = Thump(220 + 30 * v, 110, 0.15);
                 Mix(s, Burst(0.06, 95 + v, 0, 1500), 0, 0.4);
                 return Finish(s, 0.6);
             });
    numbered("PinActivate", 3,
             [](int v)
             {
                 Samples s = Tone(1500 + 200 * v, 4200, 0.35, Wave::Sine);
                 Envelope(s, 0.01);
                 Mix(s, Metal(0.4, 1800 + 150 * v, 100 + v), 0, 0.5);
                 return Finish(s, 0.7);
             });
    numbered("PinHitWall", 3,
             [](int v)
             {
                 Samples s = Burst(0.1, 110 + v, 0, 1200);
                 Mix(s, Pluck(160 + 40 * v, 0.6, 120 + v), 0.01, 0.8);
                 return Finish(s);
             });
    numbered("pinhook", 5, [](int v) { return Ouch(v, v % 2 ? 'a' : 'o'); });
    numbered("fireauw", 4,
             [](int v)
             {
                 // Ouch is already levelled, so the hiss is mixed in at a known balance and Finish
                 // runs once more for the sum.
                 Samples s = Ouch(v + 2, 'a');
                 Mix(s, Burst(0.5, 130 + v, 3000, 0), 0, 0.25);
                 return Finish(s);
             });
    numbered("rattle", 5,
             [](int v)
             {
                 Samples s;
                 // Higher v means more clicks, further apart: 11 at 0.034 seconds up to 15 at
                 // 0.05. Loud and soft ones alternate, and v decides which comes first.
                 for (int i = 0; i < 10 + v; ++i)
                 {
                     Samples c = Burst(0.02, 140 + i, 1500, 6000);
                     Mix(s, c, i * (0.03 + 0.004 * v), 0.5 + 0.5 * ((i + v) % 2));
                 }
                 return Finish(s, 0.6);
             });
    numbered("uhoh", 5,
             [](int v)
             {
                 double p = 430 + 35 * v;
                 return Finish(
                     Voice({{'u', 0.16, p * 1.2, p * 1.25, 0.2}, {'o', 0.3, p, p * 0.85, 0.3}}));
             });
    numbered("grin", 3,
             [](int v)
             {
                 double p = 520 + 50 * v;
                 std::vector<Syllable> s;
                 for (int i = 0; i < 3; ++i)
                 {
                     // Each syllable starts where the one before ended, 5 percent of p lower: 570,
                     // 541.5 and 513 for v = 1.
                     s.push_back({'e', 0.1, p * (1 - 0.05 * i), p * (0.95 - 0.05 * i), 0.6});
                 }
                 return Finish(Voice(s));
             });
    add("mad1.ogg",
        []
        {
            Samples s = Voice({{'u', 0.5, 240, 220, 0.2, 1.5}});
            Tremolo(s, 28, 0.7);
            return Finish(s);
        });
    add("mad3.ogg",
        []
        {
            Samples s = Voice({{'a', 0.2, 300, 340, 0.3}, {'u', 0.35, 280, 230, 0.1, 1.0}});
            Tremolo(s, 24, 0.6);
            return Finish(s);
        });
    add("Yahoo.ogg",
        [] {
            return Finish(Voice({{'a', 0.2, 500, 620, 0.4}, {'u', 0.45, 800, 560, 0.6}}));
        });
    add("Yippee.ogg",
        [] {
            return Finish(Voice({{'i', 0.14, 600, 700, 0.2}, {'i', 0.4, 820, 900, 0.5, 0.5}}));
        });
    add("Whooppie.ogg",
        []
        {
            return Finish(Voice(
                {{'u', 0.22, 420, 600, 0.7}, {'i', 0.12, 620, 650}, {'e', 0.35, 760, 820, 0.3}}));
        });
    add("Cry1.ogg",
        []
        {
            return Finish(Voice({{'a', 0.5, 620, 480, 0.3, 1.2},
                                 {'a', 0.3, 560, 400, 0.5, 1.5},
                                 {'u', 0.5, 480, 330, 0.4, 1.5}}));
        });
    add("snorr1.ogg",
        []
        {
            Samples in = Burst(0.7, 150, 0, 300, 0.3);
            Tremolo(in, 30, 0.8);
            Samples s;
            Mix(s, in, 0);
            // The breath out starts at 0.8, which is 0.1 seconds after the breath in has ended.
            // Only the breath in is roughened by the Tremolo.
            Samples out = Burst(0.6, 151, 500, 3000, 0.2);
            Mix(s, out, 0.8, 0.3);
            Gate(s, 0.2, 0.3);
            return Finish(s, 0.5);
        });
    add("swallow1.ogg",
        []
        {
            Samples s = Tone(500, 120, 0.18, Wave::Sine);
            Envelope(s, 0.005);
            Mix(s, Voice({{'u', 0.12, 300, 200}}), 0.05, 0.5);
            return Finish(s);
        });
    add("main1.ogg",
        [] {
            return Finish(Voice({{'o', 0.12, 600, 700, 0.2}, {'i', 0.18, 720, 640}}));
        });
    add("main2.ogg", [] { return Finish(Voice({{'u', 0.25, 380, 620, 0.5}})); });

    for (const char* toy : {"Ball", "Car", "Doll", "Duck", "Horse", "Sheep", "Teddy"})
    {
        std::string name = toy;
        // Every toy starts with the same pop and then gets its own voice. The last branch takes
        // names not listed above it, here only Teddy.
        add(name + "Break1.ogg",
            [name]
            {
                Samples s = Pop(300);
                if (name == "Ball")
                {
                    Samples b = Tone(300, 90, 0.5, Wave::Sine);
                    Tremolo(b, 12, 0.6);
                    Envelope(b, 0.005);
                    Mix(s, b, 0.02, 0.8);
                }
                else if (name == "Car")
                {
                    for (int i = 0; i < 2; ++i)
                    {
                        Samples h = Tone(440, 440, 0.16, Wave::Square);
                        Mix(h, Tone(554, 554, 0.16, Wave::Square), 0, 0.8);
                        LowPass(h, 2000);
                        Gate(h, 0.01, 0.03);
                        Mix(s, h, 0.05 + i * 0.2, 0.5);
                    }
                }
                else if (name == "Doll")
                {
                    Mix(s, Voice({{'a', 0.15, 700, 720, 0.1}, {'a', 0.25, 640, 560, 0.1}}), 0.03);
                }
                else if (name == "Duck")
                {
                    Samples q = Voice({{'a', 0.18, 260, 220, 0.0}});
                    BandPass(q, 1200, 2);
                    Mix(s, q, 0.02, 3);
                }
                else if (name == "Horse")
                {
                    Mix(s, Voice({{'i', 0.5, 900, 500, 0.3, 2.5}}), 0.03);
                }
                else if (name == "Sheep")
                {
                    Samples b = Voice({{'e', 0.5, 330, 300, 0.1, 0.5}});
                    Tremolo(b, 9, 0.6);
                    Mix(s, b, 0.03);
                }
                else
                {
                    Mix(s, Thump(160, 90, 0.2), 0, 1);
                    Samples q = Tone(900, 1300, 0.15, Wave::Triangle);
                    Gate(q, 0.01, 0.05);
                    Mix(s, q, 0.1, 0.4);
                }
                return Finish(s);
            });
    }

    add("Button.ogg",
        []
        {
            Samples s = Tone(1400, 900, 0.05, Wave::Sine);
            Envelope(s, 0.001);
            Mix(s, Burst(0.01, 160, 3000, 0), 0, 0.3);
            return Finish(s, 0.6);
        });
    add("ComboSmall1.ogg", [] { return Fanfare({72, 76, 79}, 0.09, false); });
    add("ComboMedium1.ogg", [] { return Fanfare({72, 76, 79, 84}, 0.08, false); });
    add("ComboLarge1.ogg", [] { return Fanfare({72, 76, 79, 84, 88, 91}, 0.07, true); });
    add("KD_fanfare_1stjerne_v2.ogg", [] { return Fanfare({67, 72, 76}, 0.16, true); });
    add("KD_fanfare_2stjerner_v2.ogg", [] { return Fanfare({67, 72, 76, 72, 79}, 0.15, true); });
    add("KD_fanfare_3stjerner_v2.ogg",
        [] {
            return Fanfare({67, 72, 76, 79, 76, 79, 84, 88}, 0.13, true);
        });
    add("KD_fanfare_gameover_v2.ogg",
        []
        {
            Samples out;
            const int notes[] = {67, 66, 65, 64};
            for (int i = 0; i < 4; ++i)
            {
                double length = i == 3 ? 1.0 : 0.36;
                Samples n =
                    Tone(NoteFrequency(notes[i] - 12),
                         NoteFrequency(notes[i] - 12) * (i == 3 ? 0.97 : 1), length, Wave::Saw);
                LowPass(n, 900);
                // Only the long last note sags in pitch and wavers; a depth of 0 leaves the first
                // three steady.
                Tremolo(n, i == 3 ? 6 : 0.1, i == 3 ? 0.4 : 0);
                Gate(n, 0.03, length * 0.5);
                Mix(out, n, i * 0.4);
            }
            return Finish(out, 0.8);
        });
    add("Defuse.ogg",
        []
        {
            Samples s = Burst(0.6, 170, 2500, 0, 0.01);
            Mix(s, Crackle(0.4, 10, 3, 3000, 0), 0, 0.3);
            return Finish(s, 0.6);
        });
    add("Explosion.ogg",
        []
        {
            Samples s = Burst(1.4, 180, 0, 700, 0.003);
            Mix(s, Thump(90, 30, 0.8), 0, 1.5);
            Mix(s, Crackle(1.0, 20, 5, 800, 4000), 0.05, 0.3);
            return Finish(s, 0.9);
        });
    add("FishBowlSplash.ogg", [] { return Finish(Splash(190, 0.6)); });
    add("FishInBowl.ogg",
        []
        {
            Samples s = Splash(200, 0.5);
            Mix(s, Bell(NoteFrequency(84), 0.6), 0.15, 0.4);
            Mix(s, Bell(NoteFrequency(88), 0.6), 0.25, 0.4);
            return Finish(s);
        });
    add("FishLaunch.ogg",
        []
        {
            Samples s = Noise(0.45, 210);
            size_t n = s.size();
            Samples out(n, 0);
            // A whoosh: the noise band slides up.
            for (int part = 0; part < 6; ++part)
            {
                // Multiplying before dividing makes the slices meet without gaps and end exactly
                // at n, even when n is not divisible by 6. Each goes back to its old place, with a
                // band from 400 up to 1900.
                Samples band(s.begin() + part * n / 6, s.begin() + (part + 1) * n / 6);
                BandPass(band, 400 + part * 300, 2);
                Mix(out, band, Seconds(s) * part / 6);
            }
            Gate(out, 0.1, 0.2);
            return Finish(out, 0.7);
        });
    add("Fuse.ogg",
        []
        {
            // Effects never loop, and the fuse burns until the last stick blows: a long hiss.
            Samples s = Noise(6.0, 220);
            HighPass(s, 3000);
            Tremolo(s, 7, 0.3);
            // Crackle starts no click after 0.85 of its time, so from about 5.1 seconds only the
            // hiss is left.
            Mix(s, Crackle(6.0, 120, 9, 2000, 0), 0, 0.4);
            Gate(s, 0.05, 0.2);
            return Finish(s, 0.5);
        });
    add("IceCubeInBowl.ogg",
        []
        {
            Samples s = Splash(230, 0.5);
            Mix(s, Bell(2200, 0.3), 0, 0.6);
            return Finish(s);
        });
    add("IceShatter.ogg",
        []
        {
            Samples s = Burst(0.5, 240, 2500, 0);
            Mix(s, Shimmer(12, 0.8, 12), 0, 0.7);
            Mix(s, Crackle(0.6, 20, 13, 3000, 0), 0.02, 0.5);
            return Finish(s);
        });
    add("Launch.ogg",
        []
        {
            Samples s = Pop(420);
            Mix(s, Burst(0.05, 250, 1000, 5000), 0, 0.3);
            return Finish(s, 0.7);
        });
    add("SlotMachineAddSlot.ogg",
        []
        {
            Samples s;
            for (int i = 0; i < 6; ++i)
            {
                // The clicks start every 0.04 seconds and the last one at 0.2, so the bell at 0.25
                // comes as the answer.
                Mix(s, Burst(0.015, 260 + i, 2000, 6000), i * 0.04, 0.4);
            }
            Mix(s, Bell(NoteFrequency(88), 0.6), 0.25, 0.8);
            return Finish(s, 0.7);
        });
    add("TailStretch.ogg",
        []
        {
            Samples s = Tone(120, 260, 0.5, Wave::Square);
            LowPass(s, 1200);
            Tremolo(s, 18, 0.4);
            Gate(s, 0.03, 0.1);
            return Finish(s, 0.5);
        });
    add("pinHit.ogg", [] { return Finish(Metal(0.35, 1300, 270), 0.7); });
    add("star.ogg",
        []
        {
            Samples s = Bell(NoteFrequency(84), 0.8);
            Mix(s, Bell(NoteFrequency(91), 0.6), 0.03, 0.5);
            return Finish(s, 0.7);
        });

    // The music functions are stored as they are, without a Finish around them here.
    add("menu.ogg", MenuMusic);
    add("ingame.ogg", IngameMusic);
    add("introMusic.ogg", IntroMusic);
    return jobs;
}

void WriteSound(const SoundJob& job, const std::string& dir)
{
    // Makes the samples anew on each call; nothing is kept in the job.
    WriteOgg(dir + "/" + job.file, job.make(), Rate);
}

} // namespace assetgen
