#pragma once

// A scene-graph node. A parent holds one reference to each child; children are kept in
// ascending z, equal z in insertion order, and are drawn in that order (children with a
// negative z before the node itself). Position is where the anchor point lies in the parent;
// the anchor is a fraction of the content size and may be any value. Rotation is clockwise in
// degrees; scales may be negative.

#include "engine/AffineTransform.h"
#include "engine/Color3.h"
#include "engine/Point.h"
#include "engine/Ref.h"
#include "engine/Size.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine
{

class RenderList;
class Sprite;

class Node : public Ref
{
public:
    static Node* Create();

    // Adds `child` (retained) at z with a tag. A child that has another parent is moved.
    void AddChild(Node* child, int z = 0, int tag = 0);
    // Removes and releases `child`; does nothing if it is not a child of this node. With
    // cleanup, the child's subtree also stops its scheduled updates.
    void RemoveChild(Node* child, bool cleanup);
    void RemoveFromParent(bool cleanup);
    void RemoveAllChildren(bool cleanup);
    // Moves a child to a new z, after the children already at that z.
    void ReorderChild(Node* child, int z);
    Node* ChildByTag(int tag) const;
    const std::vector<Node*>& Children() const { return children_; }
    Node* Parent() const { return parent_; }
    // This node as a sprite, or null when it is none: a batch asks it of each child every
    // frame, so it is a stored answer rather than a type test.
    Sprite* AsSprite() const { return sprite_; }
    int ZOrder() const { return zOrder_; }
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    void SetPosition(const Point& position) { position_ = position; }
    const Point& Position() const { return position_; }
    void SetRotation(float degreesClockwise) { rotation_ = degreesClockwise; }
    float Rotation() const { return rotation_; }
    void SetScale(float scale);
    void SetScaleX(float scale) { scaleX_ = scale; }
    void SetScaleY(float scale) { scaleY_ = scale; }
    // The uniform scale; the x scale when the two differ.
    float Scale() const { return scaleX_; }
    float ScaleX() const { return scaleX_; }
    float ScaleY() const { return scaleY_; }
    void SetVisible(bool visible) { visible_ = visible; }
    bool IsVisible() const { return visible_; }
    void SetAnchorPoint(const Point& anchor) { anchor_ = anchor; }
    const Point& AnchorPoint() const { return anchor_; }
    virtual void SetContentSize(const Size& size) { contentSize_ = size; }
    const Size& ContentSize() const { return contentSize_; }
    void SetColor(const Color3& color) { color_ = color; }
    const Color3& Color() const { return color_; }
    void SetOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t Opacity() const { return opacity_; }

    // From this node's space to its parent's, and to the root's (the view).
    AffineTransform NodeToParentTransform() const;
    AffineTransform NodeToWorldTransform() const;

    // A per-frame callback with the frame time in seconds, run by the director while the
    // node is in the running scene and the director is not paused.
    void ScheduleUpdate(std::function<void(float)> update);
    void UnscheduleUpdate();
    bool IsUpdateScheduled() const { return static_cast<bool>(update_); }
    void RunUpdate(float dt);

    // Adds this node's picture to the list (its children are visited after it); the list's
    // current matrix is the node's world transform. The default draws nothing.
    virtual void Draw(RenderList& list);
    // Adds the subtree's picture if the node is visible.
    virtual void Visit(RenderList& list);

    // Called on every node of a scene when the director shows it: at the start and again when
    // a pop uncovers it.
    virtual void OnSceneEntered() {}
    void NotifySceneEntered();

protected:
    Node() = default;
    ~Node() override;

    // Stops scheduled updates in the subtree.
    void Cleanup();
    // For the sprite's constructor: the node is this sprite.
    void SetSprite(Sprite* sprite) { sprite_ = sprite; }

private:
    void InsertChild(Node* child, int z);
    void DetachChild(std::size_t index, bool cleanup);

    Node* parent_ = nullptr;
    Sprite* sprite_ = nullptr;
    std::vector<Node*> children_;
    int zOrder_ = 0;
    int tag_ = 0;
    Point position_;
    float rotation_ = 0.0f;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    bool visible_ = true;
    Point anchor_;
    Size contentSize_;
    Color3 color_;
    uint8_t opacity_ = 255;
    std::function<void(float)> update_;
};

} // namespace engine
