// Feeds arbitrary bytes to the combo reader as the combo definitions file, then names every
// three toys of a cash-out (and toy types outside the named ones). The name and multiplier do
// not depend on the order of the three toys, and the multiplier counts at most three toys.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "Simulation/Objects/Toy.h"
#include "Simulation/Rules/ComboManager.h"

namespace
{

TempFolder* folder = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    TempFolder& scratch = QuietAssetFolder("orvane-combo-fuzz");
    folder = &scratch;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    folder->Write("ComboDefinitions.xml", data, size);
    Orvane::ComboManager combos;
    combos.LoadXml("ComboDefinitions.xml");

    // Every type from ball to teddy, and the one after them.
    for (int a = 0; a <= 7; ++a)
    {
        for (int b = a; b <= 7; ++b)
        {
            for (int c = b; c <= 7; ++c)
            {
                const auto x = static_cast<Orvane::ORVToyType>(a);
                const auto y = static_cast<Orvane::ORVToyType>(b);
                const auto z = static_cast<Orvane::ORVToyType>(c);
                int multiplier = -1;
                const std::string name = combos.GetComboName(x, y, z, &multiplier);
                Check(multiplier >= 0 && multiplier <= 3);
                int other = -1;
                Check(combos.GetComboName(z, x, y, &other) == name && other == multiplier);
                Check(combos.GetComboName(y, z, x, nullptr) == name);
                Check(combos.GetComboName(x, z, y, &other) == name && other == multiplier);
            }
        }
    }
    return 0;
}
