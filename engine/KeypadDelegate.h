#pragma once

// Receives the hardware back and menu keys from the KeypadDispatcher.

namespace engine
{

class KeypadDelegate
{
public:
    virtual ~KeypadDelegate() = default;
    virtual void KeyBackClicked() {}
    virtual void KeyMenuClicked() {}
};

} // namespace engine
