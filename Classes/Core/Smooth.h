#pragma once

namespace Orvane
{

// The frame-rate independent approach of a value to its target:
// (current - target) x (1 - factor)^elapsed + target, elapsed in seconds. After one second only
// the fraction 1 - factor of the distance is left, whatever the frame rate. A negative elapsed
// time counts as 0 and the factor is kept within [0, 1], so the result is never pushed away from
// the target or undefined.
float smooth(float current, float target, float factor, float elapsed);

} // namespace Orvane
