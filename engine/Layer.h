#pragma once

// A node that can receive touches. With touches enabled, and while its scene is the running
// one, it gets every touch event (multi-touch: each call carries the touches of the event).
// A cancelled touch arrives through TouchesCancelled, and so does every touch still down on its
// scene when another scene replaces it or is pushed over it, or when it is popped.

#include "engine/Node.h"
#include "engine/Touch.h"

namespace engine
{

class Layer : public Node
{
public:
    static Layer* Create();

    void SetTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool IsTouchEnabled() const { return touchEnabled_; }

    virtual void TouchesBegan(const TouchSet& touches);
    virtual void TouchesMoved(const TouchSet& touches);
    virtual void TouchesEnded(const TouchSet& touches);
    virtual void TouchesCancelled(const TouchSet& touches);

protected:
    Layer() = default;

private:
    bool touchEnabled_ = false;
};

} // namespace engine
