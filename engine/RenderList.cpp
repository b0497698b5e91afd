/*
 * Collects a frame's quads into groups, in the order they are added, and stamps on each new group
 * the matrix then on top of the stack. The stack starts with one identity matrix and never shrinks
 * below one, so reading its top is valid. Clear begins a frame and passes the old quad lists on to
 * AddGroup, which saves allocations.
 */
#include "engine/RenderList.h"

#include "engine/base/Log.h"

namespace engine
{

RenderList::RenderList()
{
    matrices_.push_back(AffineTransform::Identity());
}

void RenderList::Clear(bool blendEnabled)
{
    // The groups' quad lists keep their room for the next frame's groups.
    for (RenderGroup& group : groups_)
    {
        group.quads.clear();
        // Must happen before the groups are destroyed below, or their lists' memory would go with
        // them.
        spareQuads_.push_back(std::move(group.quads));
    }
    groups_.clear();
    matrices_.assign(1, AffineTransform::Identity());
    blendEnabled_ = blendEnabled;
}

RenderGroup& RenderList::AddGroup(const Texture2D* texture, BlendMode blend, const Node* source)
{
    RenderGroup& group = groups_.emplace_back();
    if (!spareQuads_.empty())
    {
        group.quads = std::move(spareQuads_.back());
        spareQuads_.pop_back();
    }
    group.texture = texture;
    group.blend = blend;
    // A copy, so later matrix changes do not move this group.
    group.transform = CurrentMatrix();
    group.source = source;
    return group;
}

std::vector<const RenderGroup*> RenderList::GroupsFrom(const Node* source) const
{
    std::vector<const RenderGroup*> found;
    for (const RenderGroup& group : groups_)
    {
        if (group.source == source)
        {
            // Points into groups_, so it lasts only until the next AddGroup or Clear.
            found.push_back(&group);
        }
    }
    return found;
}

int RenderList::NonEmptyGroupCount() const
{
    int count = 0;
    for (const RenderGroup& group : groups_)
    {
        if (!group.quads.empty())
        {
            ++count;
        }
    }
    return count;
}

std::size_t RenderList::QuadCount() const
{
    std::size_t count = 0;
    for (const RenderGroup& group : groups_)
    {
        count += group.quads.size();
    }
    return count;
}

void RenderList::PushMatrix()
{
    matrices_.push_back(CurrentMatrix());
}

void RenderList::PopMatrix()
{
    if (matrices_.size() <= 1)
    {
        // Unbalanced pop in custom drawing: keep the base matrix so later groups stay placed.
        Log::Print(Log::Warn, "engine", "Matrix pop without a matching push ignored");
        return;
    }
    matrices_.pop_back();
}

void RenderList::LoadIdentity()
{
    matrices_.back() = AffineTransform::Identity();
}

void RenderList::Translate(float x, float y)
{
    Multiply(AffineTransform::Translation(x, y));
}

void RenderList::Scale(float sx, float sy)
{
    Multiply(AffineTransform::Scaling(sx, sy));
}

void RenderList::Multiply(const AffineTransform& transform)
{
    // The newest transform acts on a corner first: Translate(10, 0) then Scale(2, 2) takes (1, 1)
    // to (12, 2).
    matrices_.back() = matrices_.back() * transform;
}

} // namespace engine
