/*
 * Builds sounds as plain vectors of mono float samples. Tone, Noise and Pluck return new buffers,
 * the filters and gain shapes rewrite a buffer in place, and the two mixing functions add one
 * buffer onto another; Bell, Thump and Voice chain these steps. Each filter call starts from
 * silence, so a sound has to be filtered whole rather than in slices. Sums may pass 1 on the way
 * because nothing clips them, which makes Normalise a step for the end.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen::synth
{

namespace
{

const double Pi = 3.14159265358979323846;

// Second-order filter whose coefficients are already divided by a0. It remembers the last two
// inputs and outputs, so one instance serves one signal, run in sample order.
struct Biquad
{
    double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double Run(double x)
    {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// Peaks at a gain of 1 at the centre, and a larger q narrows the band; q must not be 0. The centre
// is capped at 0.45 * 22050 = 9922.5 Hz, under half the sample rate.
Biquad BandPassFilter(double centre, double q)
{
    double w = 2 * Pi * std::min(centre, Rate * 0.45) / Rate;
    double alpha = std::sin(w) / (2 * q);
    double a0 = 1 + alpha;
    Biquad f;
    f.b0 = alpha / a0;
    f.b1 = 0;
    f.b2 = -alpha / a0;
    f.a1 = -2 * std::cos(w) / a0;
    f.a2 = (1 - alpha) / a0;
    return f;
}

// Phase counts cycles, not radians, and only its fraction matters: 2.25 acts as 0.25. Triangle
// starts at its top, +1, and reaches -1 at half a cycle.
double Oscillator(Wave wave, double phase)
{
    double p = phase - std::floor(phase);
    switch (wave)
    {
    case Wave::Sine:
        return std::sin(2 * Pi * p);
    case Wave::Triangle:
        return 4 * std::abs(p - 0.5) - 1;
    case Wave::Square:
        return p < 0.5 ? 0.7 : -0.7;
    case Wave::Saw:
        return 2 * p - 1;
    }
    return 0;
}

} // namespace

void Mix(Samples& into, const Samples& s, double at, double gain)
{
    size_t start = static_cast<size_t>(std::max(0.0, at) * Rate);
    if (into.size() < start + s.size())
    {
        into.resize(start + s.size(), 0);
    }
    for (size_t i = 0; i < s.size(); ++i)
    {
        into[start + i] += static_cast<float>(s[i] * gain);
    }
}

void MixLooped(Samples& into, const Samples& s, double at, double gain)
{
    // An empty loop would make the modulo below divide by zero.
    if (into.empty())
    {
        return;
    }
    size_t start = static_cast<size_t>(std::max(0.0, at) * Rate);
    for (size_t i = 0; i < s.size(); ++i)
    {
        into[(start + i) % into.size()] += static_cast<float>(s[i] * gain);
    }
}

Samples Tone(double f0, double f1, double seconds, Wave wave)
{
    size_t n = static_cast<size_t>(seconds * Rate);
    Samples s(n);
    double phase = 0;
    for (size_t i = 0; i < n; ++i)
    {
        double t = static_cast<double>(i) / std::max<size_t>(1, n - 1);
        double f = f0 * std::pow(f1 / f0, t);
        // Phase is summed step by step, so a changing f bends the wave without jumps. f0 and f1
        // must both be positive: halfway from 400 to 100 Hz, f is 200.
        phase += f / Rate;
        s[i] = static_cast<float>(Oscillator(wave, phase));
    }
    return s;
}

Samples Noise(double seconds, uint32_t seed)
{
    size_t n = static_cast<size_t>(seconds * Rate);
    Samples s(n);
    // Seed 0 starts the generator at 1; from 0 the shifts and xors would yield 0 forever.
    uint32_t x = seed * 2654435761u + 1;
    for (size_t i = 0; i < n; ++i)
    {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        // The low 24 bits, 0 to 16777215, map onto -1 up to just below 1.
        s[i] = static_cast<float>((x & 0xffffff) / 8388608.0 - 1.0);
    }
    return s;
}

void LowPass(Samples& s, double cutoff)
{
    double a = 1 - std::exp(-2 * Pi * cutoff / Rate);
    double y = 0;
    for (float& v : s)
    {
        y += a * (v - y);
        v = static_cast<float>(y);
    }
}

// Keeps what LowPass would remove: the input minus its smoothed copy.
void HighPass(Samples& s, double cutoff)
{
    double a = 1 - std::exp(-2 * Pi * cutoff / Rate);
    double low = 0;
    for (float& v : s)
    {
        low += a * (v - low);
        v = static_cast<float>(v - low);
    }
}

void BandPass(Samples& s, double centre, double q)
{
    Biquad f = BandPassFilter(centre, q);
    for (float& v : s)
    {
        v = static_cast<float>(f.Run(v));
    }
}

void Envelope(Samples& s, double attack)
{
    size_t a = static_cast<size_t>(attack * Rate);
    // Chosen so that e reaches 1/1000 after s.size() steps, however long the sound is.
    double k = std::log(1000.0) / std::max<size_t>(1, s.size());
    for (size_t i = 0; i < s.size(); ++i)
    {
        double e = std::exp(-k * static_cast<double>(i));
        if (i < a)
        {
            e *= static_cast<double>(i) / a;
        }
        s[i] = static_cast<float>(s[i] * e);
    }
}

void Gate(Samples& s, double attack, double release)
{
    size_t a = static_cast<size_t>(attack * Rate);
    size_t r = static_cast<size_t>(release * Rate);
    for (size_t i = 0; i < s.size(); ++i)
    {
        double g = 1;
        if (i < a)
        {
            g = static_cast<double>(i) / a;
        }
        // left is 1 on the last sample, so the fade ends at 1/r, not 0. The min picks the lower
        // ramp when a short sound's attack and release overlap.
        size_t left = s.size() - i;
        if (left < r)
        {
            g = std::min(g, static_cast<double>(left) / r);
        }
        s[i] = static_cast<float>(s[i] * g);
    }
}

void Tremolo(Samples& s, double rate, double depth)
{
    for (size_t i = 0; i < s.size(); ++i)
    {
        s[i] =
            static_cast<float>(s[i] * (1 - depth * 0.5 * (1 + std::sin(2 * Pi * rate * i / Rate))));
    }
}

Samples Bell(double freq, double seconds)
{
    Samples out(static_cast<size_t>(seconds * Rate), 0);
    const double partials[][2] = {{1, 1}, {2.0, 0.5}, {2.76, 0.35}, {5.4, 0.2}, {8.93, 0.1}};
    for (const auto& p : partials)
    {
        // Higher partials get shorter tones and so die first: partial 1 lasts seconds / 1.3,
        // partial 8.93 about seconds / 3.7.
        Samples t = Tone(freq * p[0], freq * p[0], seconds / (1 + p[0] * 0.3), Wave::Sine);
        Envelope(t, 0.002);
        Mix(out, t, 0, p[1]);
    }
    return out;
}

Samples Pluck(double freq, double seconds, uint32_t seed)
{
    size_t period = std::max<size_t>(2, static_cast<size_t>(Rate / freq));
    Samples ring = Noise(static_cast<double>(period) / Rate + 0.001, seed);
    ring.resize(period);
    Samples out(static_cast<size_t>(seconds * Rate));
    for (size_t i = 0; i < out.size(); ++i)
    {
        size_t k = i % period;
        float v = ring[k];
        out[i] = v;
        // Averaging neighbours dulls the ring a little on every pass, and 2 * 0.498 = 0.996 makes
        // it fade.
        ring[k] = 0.498f * (v + ring[(k + 1) % period]);
    }
    return out;
}

Samples Thump(double f0, double f1, double seconds)
{
    Samples s = Tone(f0, f1, seconds, Wave::Sine);
    Envelope(s, 0.003);
    return s;
}

Samples Voice(const std::vector<Syllable>& syllables)
{
    struct Formants
    {
        char vowel;
        double f1, f2, f3;
    };
    // Raised by a third over an adult's, for a small creature's voice.
    const Formants table[] = {{'a', 1000, 1500, 3000},
                              {'e', 600, 2300, 3100},
                              {'i', 380, 2800, 3600},
                              {'o', 620, 1050, 3000},
                              {'u', 420, 900, 2900}};
    Samples out;
    double at = 0;
    for (const Syllable& syl : syllables)
    {
        // An unlisted vowel keeps the values of 'a'.
        Formants f = table[0];
        for (const Formants& t : table)
        {
            if (t.vowel == syl.vowel)
            {
                f = t;
            }
        }
        size_t n = static_cast<size_t>(syl.seconds * Rate);
        Samples source(n);
        double phase = 0;
        for (size_t i = 0; i < n; ++i)
        {
            double t = static_cast<double>(i) / std::max<size_t>(1, n - 1);
            double pitch = syl.pitch0 * std::pow(syl.pitch1 / syl.pitch0, t) *
                           std::pow(2.0, syl.vibrato / 12 * std::sin(2 * Pi * 6 * i / Rate));
            phase += pitch / Rate;
            double v = 0;
            // Harmonics stop below 9922.5 Hz to avoid aliasing: all 24 fit at 400 Hz, only 9 at
            // 1000 Hz.
            for (int h = 1; h <= 24 && h * pitch < Rate * 0.45; ++h)
            {
                v += std::sin(2 * Pi * h * phase) / h;
            }
            source[i] = static_cast<float>(v);
        }
        if (syl.breath > 0)
        {
            Samples breath = Noise(syl.seconds, static_cast<uint32_t>(n));
            for (size_t i = 0; i < n; ++i)
            {
                double t = static_cast<double>(i) / n;
                double b = syl.breath * std::max(0.0, 1 - t * 4);
                source[i] = static_cast<float>(source[i] * (1 - b) + breath[i] * b * 1.5);
            }
        }
        Samples voiced(n, 0);
        const double freqs[] = {f.f1, f.f2, f.f3};
        const double gains[] = {1.0, 0.7, 0.3};
        for (int k = 0; k < 3; ++k)
        {
            // Each formant filters its own copy of the source, so the three bands add up instead
            // of cutting into one another.
            Samples band = source;
            BandPass(band, freqs[k], 6);
            Mix(voiced, band, 0, gains[k]);
        }
        Gate(voiced, 0.015, 0.04);
        Mix(out, voiced, at);
        // The next syllable starts 8% early, so its attack overlaps the end of this one.
        at += syl.seconds * 0.92;
    }
    return out;
}

void Normalise(Samples& s, double peak)
{
    float m = 0;
    for (float v : s)
    {
        m = std::max(m, std::abs(v));
    }
    // Silence stays as it is; dividing by its peak of 0 would give NaN.
    if (m > 0)
    {
        for (float& v : s)
        {
            v = static_cast<float>(v * peak / m);
        }
    }
}

double Seconds(const Samples& s)
{
    return static_cast<double>(s.size()) / Rate;
}

double NoteFrequency(int midiNote)
{
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

} // namespace assetgen::synth
