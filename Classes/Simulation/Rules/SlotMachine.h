#pragma once

#include "Core/Event.h"

namespace Orvane
{

class Toy;

// The three-slot machine every toy that leaves the level drops into. The third toy cashes the
// machine out: CashOut is raised while the three toys are still in their slots, then the machine
// empties itself. The value of a full machine follows the number of distinct toy types. The
// toys are not owned and are read only during the cash-out. Besides the typed events the
// machine raises the named events "SlotAdded" and "Cashout" of type "SlotMachine".
class SlotMachine
{
public:
    // An empty machine.
    SlotMachine();
    SlotMachine(const SlotMachine&) = delete;
    SlotMachine& operator=(const SlotMachine&) = delete;

    // Raised after a toy went into a slot.
    Events::Event<SlotMachine> SlotAdded;
    // Raised when the third slot filled, before the machine empties.
    Events::Event<SlotMachine> CashOut;
    // Raised by every Reset.
    Events::Event<SlotMachine> WasReset;

    // Puts the toy into the next slot and cashes out on the third. A toy offered while the
    // machine is full (only possible from inside a cash-out) is logged and left out; a null toy
    // is ignored.
    void AddSlot(Toy* toy);

    int GetCount() const { return count; }
    bool IsFull() const { return count > 2; }
    // The toy in a slot; null for an empty slot or an index outside 0 to 2.
    Toy* GetSlot(int index) const;

    // Of a full machine: 25000 and kind 3 for three of a kind, 10000 and 2 for two of a kind,
    // 5000 and 1 for three different toys. Both are 0 unless the machine is full.
    int GetScore() const;
    int GetKind() const;

    // Empties every slot and raises WasReset.
    void Reset();

private:
    // The distinct toy types in the three slots.
    int DistinctTypes() const;

    Toy* slots[3] = {nullptr, nullptr, nullptr};
    int count = 0;
};

} // namespace Orvane
