/*
 * Counts the mulligans left and gates their use, raising the change events before Used.
 */
#include "Simulation/Rules/Mulligan.h"

#include "Simulation/Progress/PlayerData.h"

namespace Orvane
{

Mulligan::Mulligan()
{
    Reset();
}

void Mulligan::Reset()
{
    SetCount(PlayerData::Instance()->GetMaxMulligans());
    SetAllowed(false);
}

void Mulligan::Use()
{
    if (!allowed || count <= 0)
    {
        return;
    }
    SetCount(count - 1);
    // Withdrawn before Used is raised, so a listener that calls Use again finds it disallowed and
    // spends nothing more.
    SetAllowed(false);
    Used.Invoke(this);
}

void Mulligan::SetCount(int value)
{
    if (value == count)
    {
        return;
    }
    count = value;
    CountChanged.Invoke(this);
}

void Mulligan::SetAllowed(bool value)
{
    if (value == allowed)
    {
        return;
    }
    allowed = value;
    AllowedChanged.Invoke(this);
}

} // namespace Orvane
