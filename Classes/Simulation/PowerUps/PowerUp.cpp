/*
 * Runs the life cycle shared by the power-ups: a public call checks and changes the state, runs
 * the kind's virtual hook, then raises events. The active flag gates activation, turns and
 * combining. Partners are held as raw pointers, which stay usable because each partner's Deleting
 * event is hooked.
 */
#include "Simulation/PowerUps/PowerUp.h"

#include <algorithm>

#include "Core/EventManager.h"

namespace Orvane
{

PowerUp::~PowerUp()
{
    Deleting.Invoke(this);
    ForgetPartners();
}

void PowerUp::Activate(Fish* fish)
{
    if (active)
    {
        return;
    }
    owner = fish;
    active = true;
    Activated();
}

void PowerUp::Deactivate(bool levelEnd)
{
    if (!active)
    {
        return;
    }
    // Cleared before the hook and the events, so a nested Deactivate from one of them returns at
    // once.
    active = false;
    if (levelEnd)
    {
        Utils::EventManager::Instance()->Invoke("PowerUp", this, "InBowl");
    }
    Deactivated();
    PowerUpDeactivated.Invoke(this);
}

void PowerUp::BeginTurn()
{
    if (!active)
    {
        return;
    }
    TurnStarted();
    CountChanged.Invoke(this);
    TurnBegun.Invoke(this);
}

void PowerUp::EndTurn()
{
    if (!active)
    {
        return;
    }
    // The hook may deactivate this power-up, as fire and ice do at count 0; the two events below
    // are still raised, after PowerUpDeactivated.
    TurnEnded();
    CountChanged.Invoke(this);
    TurnFinished.Invoke(this);
}

void PowerUp::CombinePowerUp(const std::vector<PowerUp*>& powerUps)
{
    if (!active)
    {
        return;
    }
    // Without this, a repeated call would list and hook the same partners twice.
    ForgetPartners();
    // By index: a combination may deactivate partners, never change the list.
    for (size_t i = 0; i < powerUps.size(); ++i)
    {
        PowerUp* other = powerUps[i];
        if (other != nullptr && other != this && other->IsActive())
        {
            combined.push_back(other);
            other->Deleting.Hook(this, &PowerUp::PartnerDeleted);
            Combine(other);
        }
    }
}

bool PowerUp::PartnerActive(PowerUpType type, int minCount) const
{
    return std::any_of(combined.begin(), combined.end(),
                       [type, minCount](const PowerUp* partner) {
                           return partner->IsActive() && partner->GetType() == type &&
                                  partner->GetCount() >= minCount;
                       });
}

void PowerUp::PartnerDeleted(PowerUp* partner)
{
    combined.erase(std::remove(combined.begin(), combined.end(), partner), combined.end());
}

void PowerUp::ForgetPartners()
{
    // Deleted partners have already left the list through PartnerDeleted, so each pointer here can
    // still be unhooked.
    for (PowerUp* partner : combined)
    {
        partner->Deleting.UnHook(this, &PowerUp::PartnerDeleted);
    }
    combined.clear();
}

void PowerUp::SetCount(int newCount)
{
    if (newCount == count)
    {
        return;
    }
    count = newCount;
    CountChanged.Invoke(this);
}

} // namespace Orvane
