#pragma once

// The root of what the director shows: usually one layer as its child.

#include "engine/Node.h"

namespace engine
{

class Scene : public Node
{
public:
    static Scene* Create();

protected:
    Scene() = default;
};

} // namespace engine
