/*
 * Collects toys in three slots and pays out when the third arrives. AddSlot drives the cycle in
 * one call: it stores the toy, tells the listeners and, once full, raises the cash-out and empties
 * the machine. Score and kind follow from the number of different toy types and are 0 unless all
 * slots are filled, so listeners must read them before the reset.
 */
#include "Simulation/Rules/SlotMachine.h"

#include "Core/EventManager.h"
#include "Simulation/Objects/Toy.h"
#include "engine/base/Log.h"

#include <set>

namespace Orvane
{

SlotMachine::SlotMachine()
{
    Reset();
}

void SlotMachine::AddSlot(Toy* toy)
{
    if (toy == nullptr)
    {
        return;
    }
    if (IsFull())
    {
        engine::Log::Print(engine::Log::Error, "ZEP LOG: ",
                           "!IsFull(): a toy reached the slot machine during its cash-out");
        return;
    }
    slots[count] = toy;
    ++count;
    SlotAdded.Invoke(this);
    Utils::EventManager::Instance()->Invoke("SlotMachine", this, "SlotAdded");
    if (IsFull())
    {
        CashOut.Invoke(this);
        Utils::EventManager::Instance()->Invoke("SlotMachine", this, "Cashout");
        Reset();
    }
}

Toy* SlotMachine::GetSlot(int index) const
{
    return index >= 0 && index < 3 ? slots[index] : nullptr;
}

int SlotMachine::GetScore() const
{
    switch (IsFull() ? DistinctTypes() : 0)
    {
    case 1:
        return 25000;
    case 2:
        return 10000;
    case 3:
        return 5000;
    default:
        return 0;
    }
}

int SlotMachine::GetKind() const
{
    // Ball, ball, duck has 2 distinct types and gives 4 - 2 = 2.
    return IsFull() ? 4 - DistinctTypes() : 0;
}

void SlotMachine::Reset()
{
    for (Toy*& slot : slots)
    {
        slot = nullptr;
    }
    count = 0;
    WasReset.Invoke(this);
}

int SlotMachine::DistinctTypes() const
{
    std::set<ORVToyType> types;
    for (const Toy* slot : slots)
    {
        if (slot != nullptr)
        {
            // Reads through the stored pointer, so a toy must stay alive while it is in a slot.
            types.insert(slot->GetType());
        }
    }
    return static_cast<int>(types.size());
}

} // namespace Orvane
