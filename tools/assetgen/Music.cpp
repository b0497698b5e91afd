/*
 * Renders each piece of music from a small description. A piece gives tempo, bar count, chords and
 * a seed; Compose turns it into drums, bass, pad and melody added into one sample buffer, bar by
 * bar. The melody's rests and pitches come from a hash of seed, bar and step, so the same
 * description gives the same tune. The public functions fill in the description, then filter or
 * trim the result where needed and set its level last.
 */
#include "Music.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace assetgen
{

using namespace synth;

namespace
{

// Hashes two integers to a value in [0, 1). Only the low 16 bits are kept, so the largest result
// is 65535/65536, and multiplying by 4 and truncating gives an index from 0 to 3. The unsigned
// arithmetic wraps by definition.
double Pick(uint32_t a, uint32_t b)
{
    uint32_t h = a * 2654435761u ^ (b + 0x9e3779b9u) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return (h & 0xffff) / 65536.0;
}

struct Piece
{
    double bpm = 120;
    int bars = 8;
    // Compose indexes this list and the next modulo their size, so they may be shorter than `bars`
    // and then repeat, but neither may be empty.
    std::vector<int> chords; // root note per bar (midi)
    std::vector<bool> minor; // per bar
    uint32_t seed = 1;
    Wave lead = Wave::Triangle;
    double swing = 0;
    bool looped = true;
};

// Places one note: a looped piece wraps the note's tail round to the start.
void Put(Samples& track, const Samples& note, double at, double gain, bool looped)
{
    if (looped)
    {
        MixLooped(track, note, at, gain);
    }
    else
    {
        Mix(track, note, at, gain);
    }
}

Samples Compose(const Piece& p)
{
    const double beat = 60.0 / p.bpm;
    // Four beats to the bar: 5 bars at 120 bpm are 5 * 4 * 0.5 = 10 s.
    const double length = p.bars * 4 * beat;
    Samples track(static_cast<size_t>(std::llround(length * Rate)), 0);
    for (int bar = 0; bar < p.bars; ++bar)
    {
        int root = p.chords[bar % p.chords.size()];
        bool minor = p.minor[bar % p.minor.size()];
        // Semitones above the root: root, minor or major third, fifth and octave.
        const int chord[] = {0, minor ? 3 : 4, 7, 12};
        double barStart = bar * 4 * beat;
        // Drums.
        for (int b = 0; b < 4; ++b)
        {
            double t = barStart + b * beat;
            if (b % 2 == 0)
            {
                Put(track, Thump(130, 45, 0.25), t, 0.7, p.looped);
            }
            else
            {
                Samples clap = Noise(0.14, bar * 4 + b + p.seed);
                BandPass(clap, 1800, 1.5);
                Envelope(clap, 0.002);
                Put(track, clap, t, 0.5, p.looped);
            }
            for (int h = 0; h < 2; ++h)
            {
                // The seed differs for each hat of the piece, so no two bursts are asked for with
                // the same number.
                Samples hat = Noise(0.04, bar * 8 + b * 2 + h + 99);
                HighPass(hat, 6000);
                Envelope(hat, 0.001);
                // Swing delays the off-beat hat: 0.08 puts it 0.58 beats after the beat instead of
                // 0.5. The melody's odd eighths get the same delay below, which keeps the two
                // together.
                Put(track, hat, t + h * beat * (0.5 + p.swing), 0.25, p.looped);
            }
        }
        // Bass on every beat, chord pad over the bar.
        for (int b = 0; b < 4; ++b)
        {
            // Two octaves below the root, with the fifth on the last beat: root 60 gives 36, 36,
            // 36, 43.
            int note = root - 24 + (b == 3 ? 7 : 0);
            Samples bass = Tone(NoteFrequency(note), NoteFrequency(note), beat * 0.8, Wave::Square);
            LowPass(bass, 700);
            LowPass(bass, 700);
            Gate(bass, 0.005, beat * 0.3);
            Put(track, bass, barStart + b * beat, 0.45, p.looped);
        }
        // The pad uses the first three chord tones; the octave is left to the melody.
        for (int k = 0; k < 3; ++k)
        {
            Samples pad = Tone(NoteFrequency(root - 12 + chord[k]),
                               NoteFrequency(root - 12 + chord[k]), beat * 4.75, Wave::Triangle);
            // Each chord rings on into the next bar (the last one into the first).
            Gate(pad, beat * 0.3, beat * 1.5);
            Put(track, pad, barStart, 0.12, p.looped);
        }
        // Melody: chord tones on eighth notes, with rests.
        for (int e = 0; e < 8; ++e)
        {
            // The first eighth of a bar is never a rest, so the melody marks each chord change.
            double r = Pick(p.seed * 131 + bar, e);
            if (r < 0.3 && e != 0)
            {
                continue;
            }
            // A second draw with other arguments, so that the pitch does not follow from the rest
            // and length draw above.
            int degree = static_cast<int>(Pick(p.seed + bar * 17, e * 3 + 1) * 4);
            int note = root + 12 + chord[degree];
            double len = beat * (r > 0.8 ? 1.0 : 0.5);
            Samples n = Tone(NoteFrequency(note), NoteFrequency(note), len, p.lead);
            Envelope(n, 0.005);
            double at = barStart + e * beat / 2 + (e % 2 ? p.swing * beat : 0);
            Put(track, n, at, 0.35, p.looped);
            if (e % 4 == 0)
            {
                Put(track, Bell(NoteFrequency(note + 12), len * 2), at, 0.08, p.looped);
            }
        }
    }
    return track;
}

} // namespace

Samples MenuMusic()
{
    Piece p;
    p.bpm = 112;
    p.bars = 8;
    p.chords = {60, 57, 53, 55, 60, 57, 53, 55};
    // Four entries for eight bars: the pattern repeats, making bars 2 and 6 (root 57) minor.
    p.minor = {false, true, false, false};
    p.seed = 3;
    p.swing = 0.08;
    Samples s = Compose(p);
    Normalise(s, 0.7);
    return s;
}

Samples IngameMusic()
{
    Piece p;
    p.bpm = 128;
    p.bars = 16;
    p.chords = {62, 62, 67, 67, 64, 64, 69, 69, 62, 62, 67, 67, 64, 69, 62, 62};
    p.minor = {false};
    p.seed = 11;
    p.lead = Wave::Square;
    Samples s = Compose(p);
    LowPass(s, 6000);
    // Comes after the filter, which changes the peak level.
    Normalise(s, 0.7);
    return s;
}

Samples IntroMusic()
{
    Piece p;
    p.bpm = 120;
    p.bars = 5;
    p.chords = {60, 65, 67, 60, 67};
    p.minor = {false};
    p.seed = 7;
    p.looped = false;
    Samples s = Compose(p);
    // A last chord that rings out, then the piece ends at 10.6 s.
    for (int k : {0, 4, 7, 12})
    {
        Samples c = Bell(NoteFrequency(72 + k), 0.6);
        // Five bars at 120 bpm end at 10.0 s, so this chord starts just as the last bar is over.
        // Changing tempo or bar count means moving this time and the length below.
        Mix(s, c, 10.0, 0.3);
    }
    s.resize(static_cast<size_t>(10.6 * Rate), 0);
    // Must follow the resize, so that the fade lies at the final end of the piece.
    Gate(s, 0.05, 0.5);
    Normalise(s, 0.7);
    return s;
}

} // namespace assetgen
