/*
 * Maintains a tree of nodes and walks it to draw, compose transforms and announce scene entry. A
 * parent holds one reference per child, while parent_ is a plain back pointer, cleared when the
 * child is removed or the parent destroyed. InsertChild keeps children_ sorted by z, which Visit
 * relies on to draw negative children before the node and the others after it.
 */
#include "engine/Node.h"

#include "engine/RenderList.h"

#include <algorithm>

namespace engine
{

Node* Node::Create()
{
    return new Node();
}

Node::~Node()
{
    for (Node* child : children_)
    {
        // A child retained elsewhere outlives this node and must not keep pointing to it.
        child->parent_ = nullptr;
        child->Release();
    }
}

void Node::AddChild(Node* child, int z, int tag)
{
    if (child == nullptr || child == this)
    {
        return;
    }
    // Taken before the old parent lets go, whose reference may be the last one. It becomes this
    // node's reference, as InsertChild takes none. Moving passes no cleanup, so a scheduled update
    // survives.
    child->Retain();
    if (child->parent_ != nullptr)
    {
        child->parent_->RemoveChild(child, false);
    }
    child->tag_ = tag;
    InsertChild(child, z);
}

void Node::InsertChild(Node* child, int z)
{
    child->zOrder_ = z;
    child->parent_ = this;
    // After every child whose z is not greater: equal z keeps insertion order.
    auto at = std::upper_bound(children_.begin(), children_.end(), z,
                               [](int value, const Node* n) { return value < n->zOrder_; });
    // With z values 0, 0, 2 a new child of z 0 goes in at index 2.
    children_.insert(at, child);
}

void Node::RemoveChild(Node* child, bool cleanup)
{
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end())
    {
        return;
    }
    DetachChild(static_cast<std::size_t>(it - children_.begin()), cleanup);
}

void Node::DetachChild(std::size_t index, bool cleanup)
{
    Node* child = children_[index];
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->parent_ = nullptr;
    if (cleanup)
    {
        // Must come before Release, which may destroy the child.
        child->Cleanup();
    }
    child->Release();
}

void Node::RemoveFromParent(bool cleanup)
{
    if (parent_ != nullptr)
    {
        // The parent's reference may be the last, so this node may be gone when the call returns.
        parent_->RemoveChild(this, cleanup);
    }
}

void Node::RemoveAllChildren(bool cleanup)
{
    while (!children_.empty())
    {
        DetachChild(children_.size() - 1, cleanup);
    }
}

void Node::ReorderChild(Node* child, int z)
{
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end())
    {
        return;
    }
    children_.erase(it);
    // The reference stays with this node throughout. Even with an unchanged z the child moves
    // behind its siblings of equal z.
    InsertChild(child, z);
}

Node* Node::ChildByTag(int tag) const
{
    // Looks at direct children only; among equal tags the first in z order wins.
    for (Node* child : children_)
    {
        if (child->tag_ == tag)
        {
            return child;
        }
    }
    return nullptr;
}

void Node::SetScale(float scale)
{
    scaleX_ = scale;
    scaleY_ = scale;
}

AffineTransform Node::NodeToParentTransform() const
{
    // Translation(position) * RotationClockwise * Scaling * Translation(-anchor in points),
    // multiplied out; most nodes are not turned, and they need no sine or cosine.
    AffineTransform t;
    if (rotation_ != 0.0f)
    {
        const AffineTransform rotation = AffineTransform::RotationClockwise(rotation_);
        t.a = rotation.a * scaleX_;
        t.b = rotation.b * scaleX_;
        t.c = rotation.c * scaleY_;
        t.d = rotation.d * scaleY_;
    }
    else
    {
        t.a = scaleX_;
        t.b = 0.0f;
        t.c = 0.0f;
        t.d = scaleY_;
    }
    const float anchorX = -anchor_.x * contentSize_.width;
    const float anchorY = -anchor_.y * contentSize_.height;
    // The anchor offset is scaled and turned with the node. Width 100, anchor 0.5, scale 2 and x
    // 300 without rotation give 2 * -50 + 300 = 200.
    t.tx = t.a * anchorX + t.c * anchorY + position_.x;
    t.ty = t.b * anchorX + t.d * anchorY + position_.y;
    return t;
}

AffineTransform Node::NodeToWorldTransform() const
{
    AffineTransform world = NodeToParentTransform();
    for (const Node* p = parent_; p != nullptr; p = p->parent_)
    {
        // The parent goes on the left, so the node's own transform is applied to a point first and
        // the root's last.
        world = p->NodeToParentTransform() * world;
    }
    return world;
}

void Node::ScheduleUpdate(std::function<void(float)> update)
{
    update_ = std::move(update);
}

void Node::UnscheduleUpdate()
{
    update_ = nullptr;
}

void Node::RunUpdate(float dt)
{
    if (update_)
    {
        // The callback may unschedule or replace itself: run a copy.
        std::function<void(float)> update = update_;
        update(dt);
    }
}

void Node::Cleanup()
{
    UnscheduleUpdate();
    for (Node* child : children_)
    {
        child->Cleanup();
    }
}

void Node::Draw(RenderList&) {}

void Node::Visit(RenderList& list)
{
    // Skips the whole subtree, not just this node's own drawing.
    if (!visible_)
    {
        return;
    }
    list.PushMatrix();
    list.Multiply(NodeToParentTransform());
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i)
    {
        children_[i]->Visit(list);
    }
    Draw(list);
    // Continues with the same index where the negative children ended.
    for (; i < children_.size(); ++i)
    {
        children_[i]->Visit(list);
    }
    list.PopMatrix();
}

void Node::NotifySceneEntered()
{
    // Keeps this node alive to the end, even if the callback removes it from its parent.
    Retain();
    OnSceneEntered();
    // The callback may change the children: walk a retained copy.
    std::vector<Node*> children = children_;
    for (Node* child : children)
    {
        child->Retain();
    }
    for (Node* child : children)
    {
        child->NotifySceneEntered();
        child->Release();
    }
    Release();
}

} // namespace engine
