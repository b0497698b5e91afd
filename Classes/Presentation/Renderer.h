#pragma once

#include "Presentation/Visualizer.h"
#include "Presentation/VisualizerInstance.h"
#include "engine/base/Log.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Orvane
{
namespace Rendering
{

// Binds the model type T to the visualizer type V (a Visualizer<T>): every registered object
// gets one visualizer, which may substitute a more specific one for itself. Requests raised by
// a visualizer are served like the owner's calls, recursively. The walks over the objects
// survive any registration or removal made from inside them; an object is registered at most
// once, and registering it twice stops the program.
template <class T, class V> class Renderer
{
public:
    explicit Renderer(TextureManager* textureManager) : textureManager(textureManager) {}
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Unregisters every object, in ascending address order; objects that an earlier removal
    // took away (the children of a control) are skipped.
    ~Renderer()
    {
        for (const Entry& entry : Snapshot())
        {
            RemoveRenderable(entry.first);
        }
        visualizers.clear();
    }

    void AddRenderable(T* object)
    {
        auto iter = visualizers.find(object);
        if (iter != visualizers.end())
        {
            engine::Log::Print(engine::Log::Error,
                               "ZEP LOG: ", "%s:%d: Assertion failed: iter==vis.end()", __FILE__,
                               __LINE__);
            std::abort();
        }
        V* standard = new V();
        Visualizer<T>* visualizer = standard;
        if (Visualizer<T>* custom = standard->CreateCustomVisualizer(object))
        {
            delete standard;
            visualizer = custom;
        }
        Holder* holder = (visualizers[object] = std::make_unique<Holder>(visualizer)).get();
        ++changes;
        visualizer->AddRenderableRequested.Hook(this, &Renderer::AddRenderable);
        visualizer->RemoveRenderableRequested.Hook(this, &Renderer::RemoveRenderable);
        Run(object, holder,
            [this, object](Visualizer<T>* v) { v->InitVisualizer(textureManager, object); });
    }

    // Unregisters an object; one that is not registered, or is being removed already, is
    // ignored. Removal requests raised by DestroyVisualizer are served while it runs; one for an
    // object whose visualizer is initialising, visualizing or updating is served when that call
    // returns, so a visualizer is never deleted while it works.
    void RemoveRenderable(T* object)
    {
        auto iter = visualizers.find(object);
        if (iter == visualizers.end() || iter->second->removing)
        {
            return;
        }
        if (iter->second->busy > 0)
        {
            iter->second->removeWhenDone = true;
            return;
        }
        iter->second->removing = true;
        ++changes;
        Visualizer<T>* visualizer = iter->second->visualizer.get();
        visualizer->DestroyVisualizer(textureManager, object);
        visualizer->AddRenderableRequested.UnHook(this, &Renderer::AddRenderable);
        visualizer->RemoveRenderableRequested.UnHook(this, &Renderer::RemoveRenderable);
        visualizers.erase(iter);
        ++changes;
    }

    // Visualizes every registered object in ascending address order.
    void Render(Camera* camera)
    {
        std::vector<Entry> entries = Snapshot();
        const std::size_t seen = changes;
        for (const Entry& entry : entries)
        {
            if (IsCurrent(entry, seen))
            {
                Run(entry.first, entry.second,
                    [&entry, camera](Visualizer<T>* v) { v->Visualize(entry.first, camera); });
            }
        }
        Keep(std::move(entries));
    }

    // Updates every visualizer in ascending address order and unregisters the objects whose
    // visualizer has finished.
    void Update(float dt)
    {
        std::vector<Entry> entries = Snapshot();
        const std::size_t seen = changes;
        for (const Entry& entry : entries)
        {
            if (!IsCurrent(entry, seen))
            {
                continue;
            }
            Run(entry.first, entry.second,
                [&entry, dt](Visualizer<T>* v) { v->Update(entry.first, dt); });
            if (IsCurrent(entry, seen) && entry.second->visualizer->ShouldBeDestroyed())
            {
                RemoveRenderable(entry.first);
            }
        }
        Keep(std::move(entries));
    }

    int Count() const { return static_cast<int>(visualizers.size()); }

private:
    using Holder = VisualizerInstance<Visualizer<T>>;
    using Entry = std::pair<T*, Holder*>;

    // Makes one call on the object's visualizer; a removal asked for meanwhile waits until the
    // call has returned.
    template <class Call> void Run(T* object, Holder* holder, Call call)
    {
        ++holder->busy;
        call(holder->visualizer.get());
        --holder->busy;
        if (holder->busy == 0 && holder->removeWhenDone)
        {
            RemoveRenderable(object);
        }
    }

    // The registered entries, in the room of the list the last walk handed back; a walk
    // started inside another finds none kept and takes a list of its own.
    std::vector<Entry> Snapshot()
    {
        std::vector<Entry> entries = std::move(spare);
        entries.clear();
        entries.reserve(visualizers.size());
        for (const auto& entry : visualizers)
        {
            entries.emplace_back(entry.first, entry.second.get());
        }
        return entries;
    }

    // Hands a walk's list back for the next walk, so a frame's walks allocate nothing.
    void Keep(std::vector<Entry>&& entries) { spare = std::move(entries); }

    // The entry of a snapshot is still registered with the same visualizer and not on its way
    // out. While nothing was registered or removed since the snapshot (`seen` changes), every
    // entry is still registered and needs no look-up.
    bool IsCurrent(const Entry& entry, std::size_t seen) const
    {
        if (changes == seen)
        {
            return !entry.second->removing;
        }
        auto iter = visualizers.find(entry.first);
        return iter != visualizers.end() && iter->second.get() == entry.second &&
               !entry.second->removing;
    }

    std::map<T*, std::unique_ptr<Holder>> visualizers;
    std::vector<Entry> spare;
    // Registrations and removals so far, so that a walk knows whether its list still holds.
    std::size_t changes = 0;
    TextureManager* textureManager = nullptr;
};

} // namespace Rendering
} // namespace Orvane
