#pragma once

#include "Core/Event.h"

namespace Orvane
{
namespace Rendering
{

class Camera;
class TextureManager;

// The contract of every visualizer of a model type T. A renderer creates one per registered
// object, initialises it, asks it to draw every frame and destroys it when the object leaves.
// The two request events ask the owning renderer to register or unregister further objects.
template <class T> class Visualizer
{
public:
    Visualizer() = default;
    Visualizer(const Visualizer&) = delete;
    Visualizer& operator=(const Visualizer&) = delete;
    virtual ~Visualizer() = default;

    // Creates the sprites and hooks the object's events.
    virtual void InitVisualizer(TextureManager* textures, T* object) = 0;
    // Removes the sprites and unhooks.
    virtual void DestroyVisualizer(TextureManager* textures, T* object) = 0;
    // Brings the sprites in line with the object; once per rendered frame.
    virtual void Visualize(T* object, Camera* camera) = 0;
    // A more specific visualizer to use for this object instead of this one, or null.
    virtual Visualizer<T>* CreateCustomVisualizer(T* /*object*/) { return nullptr; }
    // Per-frame work of visualizers with timers of their own.
    virtual void Update(T* /*object*/, float /*dt*/) {}
    // True once the visualizer has finished and its object is to be unregistered.
    virtual bool ShouldBeDestroyed() { return false; }

    Events::Event<T> AddRenderableRequested;
    Events::Event<T> RemoveRenderableRequested;

protected:
    void AddRenderable(T* object) { AddRenderableRequested.Invoke(object); }
    void RemoveRenderable(T* object) { RemoveRenderableRequested.Invoke(object); }
};

} // namespace Rendering
} // namespace Orvane
