#pragma once

#include "Core/Event.h"
#include "engine/KeypadDelegate.h"

// The process-wide receiver of the device's back and menu keys: it is registered with the
// engine's key dispatcher and raises each key as an event.
class KeypadManager
{
public:
    // Made on first use and kept for the process; it is registered with the director's key
    // dispatcher whenever it is asked for (the director may have been given a new one).
    static KeypadManager* Instance();

    KeypadManager();
    // Leaves the key dispatcher.
    ~KeypadManager();
    KeypadManager(const KeypadManager&) = delete;
    KeypadManager& operator=(const KeypadManager&) = delete;

    Orvane::Events::Event<KeypadManager> KeyBackClicked;
    Orvane::Events::Event<KeypadManager> KeyMenuClicked;

private:
    // The engine's key delegate; its callbacks carry the names of the events above, so it is
    // a member rather than a base.
    class Receiver : public engine::KeypadDelegate
    {
    public:
        explicit Receiver(KeypadManager* owner) : owner(owner) {}
        void KeyBackClicked() override { owner->KeyBackClicked.Invoke(owner); }
        void KeyMenuClicked() override { owner->KeyMenuClicked.Invoke(owner); }

    private:
        KeypadManager* owner = nullptr;
    };

    void Register();

    Receiver receiver;
};
