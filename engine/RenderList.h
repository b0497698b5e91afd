#pragma once

// What one frame draws: render groups in drawing order, made by visiting the scene graph.
// Tests read it without a GPU; a backend draws it, one draw call per non-empty group.
//
// While the list is being built it also keeps a matrix stack and a blend switch, the small
// shim that custom drawing (particles) uses in place of the fixed-function GL calls: groups
// added take the current matrix as their transform.

#include "engine/AffineTransform.h"
#include "engine/BlendMode.h"
#include "engine/RenderGroup.h"

#include <cstddef>
#include <vector>

namespace engine
{

class RenderList
{
public:
    RenderList();

    // Empties the list and resets the matrix stack to the identity and the blend switch
    // to `blendEnabled`.
    void Clear(bool blendEnabled = false);

    // Appends a group drawn with the current matrix. The reference is valid until the next
    // AddGroup or Clear.
    RenderGroup& AddGroup(const Texture2D* texture, BlendMode blend, const Node* source);
    const std::vector<RenderGroup>& Groups() const { return groups_; }
    // The groups `source` emitted, in order.
    std::vector<const RenderGroup*> GroupsFrom(const Node* source) const;
    int NonEmptyGroupCount() const;
    std::size_t QuadCount() const;

    // Matrix stack: Push saves the current matrix; Translate, Scale and Multiply change it by
    // post-multiplication, as glTranslatef and glScalef do.
    void PushMatrix();
    void PopMatrix();
    void LoadIdentity();
    void Translate(float x, float y);
    void Scale(float sx, float sy);
    void Multiply(const AffineTransform& transform);
    const AffineTransform& CurrentMatrix() const { return matrices_.back(); }

    // Blend switch for custom drawing (as glEnable / glDisable of GL_BLEND). CustomBlend gives
    // the mode a custom group gets: `wanted` while blending is on, None while it is off.
    void EnableBlend(bool enabled) { blendEnabled_ = enabled; }
    bool IsBlendEnabled() const { return blendEnabled_; }
    BlendMode CustomBlend(BlendMode wanted) const
    {
        return blendEnabled_ ? wanted : BlendMode::None;
    }

private:
    std::vector<RenderGroup> groups_;
    // Emptied quad lists of the last frame's groups, whose room new groups take.
    std::vector<std::vector<Quad>> spareQuads_;
    std::vector<AffineTransform> matrices_;
    bool blendEnabled_ = false;
};

} // namespace engine
