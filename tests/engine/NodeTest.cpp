/*
 * Checks the scene tree: how children are sorted, who keeps them alive, how a node's own transform
 * is put together and in what order a visit draws. A created node starts with one reference for
 * its creator and gains one from its parent, so the tests release a child right after adding it
 * and then let the root take the tree down. Small node subclasses make destruction and drawing
 * order visible.
 */
#include "engine/Node.h"
#include "engine/RenderList.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Sets the caller's flag on destruction, so the flag must outlive the node.
class TrackedNode : public engine::Node
{
public:
    explicit TrackedNode(bool* destroyed) : destroyed_(destroyed) {}
    ~TrackedNode() override { *destroyed_ = true; }

private:
    bool* destroyed_ = nullptr;
};

std::vector<int> Tags(const engine::Node& node)
{
    std::vector<int> tags;
    for (const engine::Node* child : node.Children())
    {
        tags.push_back(child->Tag());
    }
    return tags;
}

} // namespace

TEST(NodeTest, ChildrenAreOrderedByZThenInsertion)
{
    engine::Node* root = engine::Node::Create();
    const int zs[] = {5, 0, -3, 5, 0, -3, 2};
    for (int i = 0; i < 7; ++i)
    {
        engine::Node* child = engine::Node::Create();
        root->AddChild(child, zs[i], i);
        child->Release();
    }
    // Sorted by z, ties in order of adding: -3 gives tags 2 and 5, 0 gives 1 and 4, 2 gives 6, and
    // 5 gives 0 and 3.
    EXPECT_EQ(Tags(*root), (std::vector<int>{2, 5, 1, 4, 6, 0, 3}));

    root->ReorderChild(root->ChildByTag(2), 2);
    // The moved child goes behind tag 6, which already had z 2, as if it had just been added.
    EXPECT_EQ(Tags(*root), (std::vector<int>{5, 1, 4, 6, 2, 0, 3}));
    root->Release();
}

TEST(NodeTest, ParentHoldsChildAndRemovalReleasesIt)
{
    bool destroyed = false;
    engine::Node* root = engine::Node::Create();
    auto* child = new TrackedNode(&destroyed);
    root->AddChild(child);
    child->Release();
    EXPECT_EQ(child->Parent(), root);
    EXPECT_FALSE(destroyed);

    engine::Node* stranger = engine::Node::Create();
    // Removing a node that is not a child must change neither the list nor the stranger's count.
    root->RemoveChild(stranger, true);
    EXPECT_EQ(root->Children().size(), 1u);
    EXPECT_EQ(stranger->RefCount(), 1);
    stranger->Release();

    child->RemoveFromParent(true);
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(root->Children().empty());
    root->Release();
}

TEST(NodeTest, AddingToAnotherParentMovesTheChild)
{
    engine::Node* a = engine::Node::Create();
    engine::Node* b = engine::Node::Create();
    engine::Node* child = engine::Node::Create();
    a->AddChild(child);
    b->AddChild(child, 3, 7);
    EXPECT_TRUE(a->Children().empty());
    EXPECT_EQ(child->Parent(), b);
    EXPECT_EQ(child->ZOrder(), 3);
    // One reference is the creator's and one is b's; a's was given back by the move.
    EXPECT_EQ(child->RefCount(), 2);
    child->Release();
    a->Release();
    b->Release();
}

TEST(NodeTest, TransformAppliesAnchorScaleRotationAndPosition)
{
    engine::Node* node = engine::Node::Create();
    node->SetContentSize(engine::Size(10, 20));
    node->SetAnchorPoint(engine::Point(0.5f, 0.5f));
    node->SetPosition(engine::Point(100, 50));
    node->SetScaleX(-2.0f);
    node->SetScaleY(3.0f);
    node->SetRotation(90.0f); // clockwise: +x goes to -y

    const engine::Point centre = node->NodeToParentTransform().Apply(engine::Point(5, 10));
    EXPECT_NEAR(centre.x, 100.0f, 1e-4f);
    EXPECT_NEAR(centre.y, 50.0f, 1e-4f);
    // One unit right of the anchor: scaled by -2 (to the left), then turned clockwise.
    const engine::Point right = node->NodeToParentTransform().Apply(engine::Point(6, 10));
    EXPECT_NEAR(right.x, 100.0f, 1e-4f);
    EXPECT_NEAR(right.y, 52.0f, 1e-4f);
    node->Release();
}

namespace
{

// Marks its place in the render list with an empty group of its own.
class MarkerNode : public engine::Node
{
public:
    void Draw(engine::RenderList& list) override
    {
        list.AddGroup(nullptr, engine::BlendMode::None, this);
    }
};

// The returned pointer is borrowed: after the release only the parent holds the marker.
MarkerNode* AddMarker(engine::Node* parent, int z)
{
    auto* marker = new MarkerNode();
    parent->AddChild(marker, z);
    marker->Release();
    return marker;
}

} // namespace

TEST(NodeTest, VisitDrawsNegativeZBeforeTheNodeAndSkipsHiddenSubtrees)
{
    auto* root = new MarkerNode();
    MarkerNode* above = AddMarker(root, 1);
    MarkerNode* below = AddMarker(root, -1);
    MarkerNode* level = AddMarker(root, 0);
    MarkerNode* hidden = AddMarker(root, 0);
    AddMarker(hidden, 5);
    hidden->SetVisible(false);
    MarkerNode* grandchild = AddMarker(below, -2);

    engine::RenderList list;
    root->Visit(list);
    std::vector<const engine::Node*> order;
    for (const engine::RenderGroup& group : list.Groups())
    {
        order.push_back(group.source);
    }
    // `below` draws its own child at -2 before itself, and both come before `root`. `hidden` is
    // missing together with its visible child.
    EXPECT_EQ(order, (std::vector<const engine::Node*>{grandchild, below, root, level, above}));
    root->Release();
}
