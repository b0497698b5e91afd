#pragma once

#include <algorithm>
#include <map>
#include <vector>

namespace Orvane
{
namespace Rendering
{

// Which of the visualizers V of one object O draws it when two power-ups of a kind reach the
// object at once: the oldest one still there. A visualizer joins when it is made for the object
// and leaves when it goes.
template <class O, class V> class DrawingTurns
{
public:
    void Join(const O* object, V* visualizer) { turns[object].push_back(visualizer); }

    bool IsDrawing(const O* object, const V* visualizer) const
    {
        const auto found = turns.find(object);
        return found != turns.end() && found->second.front() == visualizer;
    }

    // Takes the visualizer out of the object's turns; the one that draws next when it was the
    // one drawing, else null.
    V* Leave(const O* object, V* visualizer)
    {
        const auto found = turns.find(object);
        if (found == turns.end())
        {
            return nullptr;
        }
        std::vector<V*>& waiting = found->second;
        V* next = waiting.size() > 1 && waiting.front() == visualizer ? waiting[1] : nullptr;
        waiting.erase(std::remove(waiting.begin(), waiting.end(), visualizer), waiting.end());
        if (waiting.empty())
        {
            turns.erase(found);
        }
        return next;
    }

private:
    // The visualizers of every object, oldest first; an object without any has no entry.
    std::map<const O*, std::vector<V*>> turns;
};

} // namespace Rendering
} // namespace Orvane
