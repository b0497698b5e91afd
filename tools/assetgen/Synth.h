// A small synthesiser for the game's sounds: tones, noise, filters, envelopes, bells, plucked
// strings and a formant voice for the fish's exclamations. Mono, 22050 samples per second.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen::synth
{

constexpr int Rate = 22050;
using Samples = std::vector<float>;

enum class Wave
{
    Sine,
    Triangle,
    Square,
    Saw
};

// Mixes `s` into `into` starting at `at` seconds, growing `into` as needed.
void Mix(Samples& into, const Samples& s, double at, double gain = 1);
// The same on a loop of fixed length: what runs past the end continues at the start.
void MixLooped(Samples& into, const Samples& s, double at, double gain = 1);

// A tone gliding exponentially from f0 to f1 Hz.
Samples Tone(double f0, double f1, double seconds, Wave wave);
Samples Noise(double seconds, uint32_t seed);

void LowPass(Samples& s, double cutoff);
void HighPass(Samples& s, double cutoff);
void BandPass(Samples& s, double centre, double q);

// Linear attack, then an exponential fall to about -60 dB at the end.
void Envelope(Samples& s, double attack);
// Linear attack and release, held between.
void Gate(Samples& s, double attack, double release);
void Tremolo(Samples& s, double rate, double depth);

// Struck bell (inharmonic partials), plucked string, and a thump of falling pitch.
Samples Bell(double freq, double seconds);
Samples Pluck(double freq, double seconds, uint32_t seed);
Samples Thump(double f0, double f1, double seconds);

struct Syllable
{
    char vowel = 'a'; // a e i o u
    double seconds = 0.2;
    double pitch0 = 400;
    double pitch1 = 400;
    double breath = 0;  // a breathy "h" at the start, 0..1
    double vibrato = 0; // depth in semitones
};

// A cartoon voice saying the syllables one after the other.
Samples Voice(const std::vector<Syllable>& syllables);

void Normalise(Samples& s, double peak);
double Seconds(const Samples& s);
double NoteFrequency(int midiNote);

} // namespace assetgen::synth
