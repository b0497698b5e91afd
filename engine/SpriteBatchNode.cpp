/*
 * Turns the visible sprites among a node's children into the quads of one render group, so they
 * can be drawn together. The node holds its own reference to the texture from construction to
 * destruction, because the cache hands textures out without one. Visit works the batch's and each
 * sprite's transforms into the quads.
 */
#include "engine/SpriteBatchNode.h"

#include "engine/RenderList.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine
{

SpriteBatchNode* SpriteBatchNode::Create(const std::string& fullPath)
{
    return new SpriteBatchNode(TextureCache::Shared().AddImage(fullPath));
}

SpriteBatchNode* SpriteBatchNode::CreateWithTexture(Texture2D* texture)
{
    return new SpriteBatchNode(texture);
}

SpriteBatchNode::SpriteBatchNode(Texture2D* texture) : texture_(texture)
{
    if (texture_ != nullptr)
    {
        texture_->Retain();
    }
}

SpriteBatchNode::~SpriteBatchNode()
{
    if (texture_ != nullptr)
    {
        texture_->Release();
    }
}

void SpriteBatchNode::Visit(RenderList& list)
{
    if (!IsVisible() || (texture_ != nullptr && texture_->IsEmpty()))
    {
        return;
    }
    const AffineTransform world = list.CurrentMatrix() * NodeToParentTransform();
    RenderGroup* group = nullptr;
    for (Node* child : Children())
    {
        Sprite* sprite = child->AsSprite();
        if (sprite == nullptr || !sprite->IsVisible())
        {
            continue;
        }
        // The group is added at the first visible sprite, so a batch without one adds no group.
        if (group == nullptr)
        {
            // Quads are computed in view coordinates, so the group needs no transform.
            list.PushMatrix();
            list.LoadIdentity();
            group = &list.AddGroup(texture_, BlendMode::Alpha, this);
            list.PopMatrix();
            group->quads.reserve(Children().size());
        }
        group->quads.push_back(sprite->MakeQuad(world * sprite->NodeToParentTransform()));
    }
}

} // namespace engine
