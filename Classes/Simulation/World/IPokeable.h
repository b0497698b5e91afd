#pragma once

namespace Orvane
{

// An object the fish can poke when the player taps it.
class IPokeable
{
public:
    virtual bool CanBePoked() const = 0;
    // Pokes the object; true when the poke had an effect.
    virtual bool Poke() = 0;

protected:
    ~IPokeable() = default;
};

} // namespace Orvane
