#pragma once

#include "Core/Event.h"

namespace Orvane
{

// The mulligans of one level attempt: how many are left and whether one may be used now (from
// the end of a turn until the next shot). Using one only lowers the stock and raises Used; the
// take-back itself is done by whoever listens. Setters raise their event only on a change.
class Mulligan
{
public:
    // A full stock, not allowed.
    Mulligan();
    Mulligan(const Mulligan&) = delete;
    Mulligan& operator=(const Mulligan&) = delete;

    // Raised by Use after the stock was lowered and use disallowed.
    Events::Event<Mulligan> Used;
    Events::Event<Mulligan> CountChanged;
    Events::Event<Mulligan> AllowedChanged;

    // The stock of the profile (3) and not allowed.
    void Reset();
    // Spends one mulligan when allowed and any are left; otherwise nothing at all happens.
    void Use();

    void SetCount(int value);
    void SetAllowed(bool value);
    bool Allowed() const { return allowed; }
    int GetCount() const { return count; }

private:
    int count = 0;
    bool allowed = false;
};

} // namespace Orvane
