/*
 * Builds a complete WAV file in memory, a header followed by 440 Hz sine samples, and stores it
 * through the folder's Write. Half a second gives 11025 samples and 22050 bytes of sound.
 */
#include "support/TestAssets.h"

#include <cmath>
#include <cstdint>
#include <vector>

void TestAssets::WriteWav(const std::string& name, double seconds) const
{
    const uint32_t rate = 22050;
    const auto samples = static_cast<uint32_t>(seconds * rate);
    std::vector<unsigned char> bytes;
    auto put = [&bytes](uint32_t value, int size)
    {
        for (int i = 0; i < size; ++i)
        {
            // Low byte first, as WAV requires: 22050 (0x5622) in four bytes becomes 22 56 00 00.
            bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
        }
    };
    auto tag = [&bytes](const char* text) { bytes.insert(bytes.end(), text, text + 4); };
    tag("RIFF");
    // The size of all that follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the
    // data chunk's header, then two bytes a sample.
    put(36 + samples * 2, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(samples * 2, 4);
    for (uint32_t i = 0; i < samples; ++i)
    {
        const double value = 3000.0 * std::sin(i * 2.0 * M_PI * 440.0 / rate);
        // Going through int16_t keeps negative samples in two's complement.
        put(static_cast<uint16_t>(static_cast<int16_t>(value)), 2);
    }
    Write(name, std::string(bytes.begin(), bytes.end()));
}
