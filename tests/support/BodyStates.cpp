/*
 * Flattens the world's body list into three floats per body, so two bodies give six values.
 */
#include "support/BodyStates.h"

#include <box2d/box2d.h>

std::vector<float> BodyStates(b2World* world)
{
    std::vector<float> states;
    for (b2Body* body = world->GetBodyList(); body != nullptr; body = body->GetNext())
    {
        states.push_back(body->GetPosition().x);
        states.push_back(body->GetPosition().y);
        states.push_back(body->GetAngle());
    }
    return states;
}
