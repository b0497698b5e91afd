#pragma once

#include <vector>

class b2World;

// The position and angle of every body in the world, in the world's order: two worlds that
// played the same are equal here to the bit.
std::vector<float> BodyStates(b2World* world);
