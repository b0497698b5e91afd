#pragma once

#include <box2d/box2d.h>

// How many joints the world holds.
inline int JointCount(b2World* world)
{
    int count = 0;
    for (b2Joint* joint = world->GetJointList(); joint != nullptr; joint = joint->GetNext())
    {
        ++count;
    }
    return count;
}
