/*
 * Keeps the map of targets to arrows and tells listeners of each change through a payload that
 * lives only for the duration of the call. Listeners must therefore copy what they need from it.
 */
#include "Simulation/Tutorial/HelpArrowManager.h"

#include <vector>

namespace Orvane
{

void HelpArrowManager::Add(IPointable* target, const std::string& type)
{
    // The 0 is written over the arrow's own default text size of 10.
    Add(target, type, "", 0.0f);
}

void HelpArrowManager::Add(IPointable* target, const std::string& type, const std::string& text,
                           float textSize)
{
    if (target == nullptr)
    {
        return;
    }
    Remove(target);
    auto arrow = std::make_unique<HelpArrow>(target, type);
    arrow->SetText(text);
    arrow->SetTextSize(textSize);
    EventData data;
    data.sender = this;
    data.arrow = arrow.get();
    arrows[target] = std::move(arrow);
    ArrowAdded.Invoke(&data);
}

void HelpArrowManager::Remove(IPointable* target)
{
    auto found = arrows.find(target);
    if (found == arrows.end())
    {
        return;
    }
    // Held past the erase, so listeners can still read the arrow while GetArrow already returns
    // null for its target.
    const std::unique_ptr<HelpArrow> arrow = std::move(found->second);
    arrows.erase(found);
    EventData data;
    data.sender = this;
    data.arrow = arrow.get();
    ArrowRemoved.Invoke(&data);
}

void HelpArrowManager::RemoveAll()
{
    // Remove erases from the map, which would break a loop walking it, so the keys are copied
    // first.
    std::vector<IPointable*> targets;
    targets.reserve(arrows.size());
    for (const auto& entry : arrows)
    {
        targets.push_back(entry.first);
    }
    for (IPointable* target : targets)
    {
        Remove(target);
    }
}

void HelpArrowManager::Update(float dt)
{
    for (const auto& entry : arrows)
    {
        entry.second->Update(dt);
    }
}

HelpArrow* HelpArrowManager::GetArrow(IPointable* target) const
{
    auto found = arrows.find(target);
    return found != arrows.end() ? found->second.get() : nullptr;
}

} // namespace Orvane
