/*
 * Steps the arrow's cycle and lets the target place it.
 */
#include "Simulation/Tutorial/HelpArrow.h"

#include <cmath>

#include "Simulation/World/IPointable.h"

namespace Orvane
{

HelpArrow::HelpArrow(IPointable* target, const std::string& type) : type(type), target(target) {}

void HelpArrow::Update(float dt)
{
    // Keeps the overshoot: 0.9 plus 0.3 wraps to 0.2.
    phase = std::fmod(phase + dt, 1.0f);
    position = target->PointHere(phase, type, &rotation, &image);
}

} // namespace Orvane
