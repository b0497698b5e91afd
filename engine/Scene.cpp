/*
 * Allocates scenes on the heap, since their constructor is protected.
 */
#include "engine/Scene.h"

namespace engine
{

Scene* Scene::Create()
{
    return new Scene();
}

} // namespace engine
