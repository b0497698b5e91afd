#pragma once

#include <map>
#include <memory>
#include <string>

#include "Core/Event.h"
#include "Simulation/Tutorial/HelpArrow.h"

namespace Orvane
{

class IPointable;

// The tutorial's help arrows, at most one per target object, owned here. Every arrow added or
// removed is announced, so the arrow visualizers can follow; the destructor announces nothing.
class HelpArrowManager
{
public:
    // The payload of ArrowAdded and ArrowRemoved.
    struct EventData
    {
        HelpArrowManager* sender = nullptr;
        HelpArrow* arrow = nullptr;
    };

    HelpArrowManager() = default;
    HelpArrowManager(const HelpArrowManager&) = delete;
    HelpArrowManager& operator=(const HelpArrowManager&) = delete;
    // Deletes the arrows still held without raising ArrowRemoved.
    ~HelpArrowManager() = default;

    // Raised after an arrow was stored.
    Events::Event<EventData> ArrowAdded;
    // Raised after an arrow left the map, just before it is deleted.
    Events::Event<EventData> ArrowRemoved;

    // An arrow of the type with no text and text size 0.
    void Add(IPointable* target, const std::string& type);
    // Replaces any arrow of the target (its removal is announced first) by a new one of the
    // type, text and text size. A null target gets no arrow.
    void Add(IPointable* target, const std::string& type, const std::string& text, float textSize);
    // Takes away and deletes the target's arrow; nothing when it has none.
    void Remove(IPointable* target);
    // Removes every arrow, announcing each.
    void RemoveAll();
    // Moves every arrow on by dt.
    void Update(float dt);

    // The target's arrow, or null.
    HelpArrow* GetArrow(IPointable* target) const;
    int GetArrowCount() const { return static_cast<int>(arrows.size()); }

private:
    std::map<IPointable*, std::unique_ptr<HelpArrow>> arrows;
};

} // namespace Orvane
