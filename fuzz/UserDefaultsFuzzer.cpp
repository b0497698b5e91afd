// Puts arbitrary bytes in a store folder as the user-defaults file and opens a store on it. A
// file the store does not take must be moved aside unchanged; a file it takes must give the
// same values after a change of one key of each type, a flush and a reload, and the changed
// values must come back exactly (floats bit for bit, strings with any bytes).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/base/Files.h"
#include "engine/base/UserDefaults.h"

namespace
{

TempFolder* folder = nullptr;

// The keys read before and after the round trip, the changed ones among them.
const char* const keys[] = {"",      "a",      "sound", "music", "level1", "stars1",
                            "score", "volume", "note",  "count", "flag"};

// What a store answers for one key, asked with two different defaults of each type, so an
// absent key and a key of another type are told apart from a stored value.
struct Reading
{
    bool flags[2] = {false, false};
    int numbers[2] = {0, 0};
    uint32_t reals[2] = {0, 0};
    std::string texts[2];

    bool operator==(const Reading& other) const
    {
        return std::memcmp(flags, other.flags, sizeof flags) == 0 &&
               std::memcmp(numbers, other.numbers, sizeof numbers) == 0 &&
               std::memcmp(reals, other.reals, sizeof reals) == 0 && texts[0] == other.texts[0] &&
               texts[1] == other.texts[1];
    }
};

uint32_t Bits(float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::vector<Reading> Read(const engine::UserDefaults& store)
{
    std::vector<Reading> readings;
    for (const char* key : keys)
    {
        Reading reading;
        reading.flags[0] = store.GetBool(key, false);
        reading.flags[1] = store.GetBool(key, true);
        reading.numbers[0] = store.GetInt(key, -1);
        reading.numbers[1] = store.GetInt(key, 1);
        reading.reals[0] = Bits(store.GetFloat(key, -1.0f));
        reading.reals[1] = Bits(store.GetFloat(key, 1.0f));
        reading.texts[0] = store.GetString(key, "-");
        reading.texts[1] = store.GetString(key, "+");
        readings.push_back(reading);
    }
    return readings;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    static TempFolder scratch("orvane-user-defaults-fuzz", MemoryFolder());
    folder = &scratch;
    SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    folder->Empty();
    const std::string path = folder->Write(engine::UserDefaults::fileName, data, size);
    const std::vector<unsigned char> input(data, data + size);

    // The changed values come from the input too, so they reach every byte and bit pattern.
    uint32_t bits = 0;
    std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
    float real = 0.0f;
    std::memcpy(&real, &bits, sizeof real);
    const std::string text(reinterpret_cast<const char*>(data), size < 24 ? size : 24);

    std::vector<Reading> before;
    {
        engine::UserDefaults store(folder->path);
        Check(!store.IsDirty());
        if (!std::filesystem::exists(path))
        {
            // Not taken: the file is gone from its place and kept whole beside it.
            Check(folder->Count() == 1);
            for (const auto& entry : std::filesystem::directory_iterator(folder->path))
            {
                Check(engine::Files::Read(entry.path().string()) == input);
            }
        }
        else
        {
            Check(engine::Files::Read(path) == input);
        }
        store.SetBool("flag", (bits & 1) != 0);
        store.SetInt("count", static_cast<int>(bits));
        store.SetFloat("volume", real);
        store.SetString("note", text);
        Check(store.IsDirty());
        Check(store.Flush());
        Check(!store.IsDirty());
        before = Read(store);
        Check(store.GetBool("flag", (bits & 1) == 0) == ((bits & 1) != 0));
        Check(store.GetInt("count", 0) == static_cast<int>(bits));
        Check(Bits(store.GetFloat("volume", 0.0f)) == bits);
        Check(store.GetString("note", "") == text);
    }

    const std::size_t entries = folder->Count();
    engine::UserDefaults reloaded(folder->path);
    // What the store wrote, it reads back without setting anything aside.
    Check(folder->Count() == entries);
    Check(std::filesystem::exists(path));
    Check(!reloaded.IsDirty());
    Check(Read(reloaded) == before);
    return 0;
}
