/*
 * Supplies empty touch handlers, so a subclass overrides only those it needs.
 */
#include "engine/Layer.h"

namespace engine
{

Layer* Layer::Create()
{
    return new Layer();
}

void Layer::TouchesBegan(const TouchSet&) {}

void Layer::TouchesMoved(const TouchSet&) {}

void Layer::TouchesEnded(const TouchSet&) {}

void Layer::TouchesCancelled(const TouchSet&) {}

} // namespace engine
