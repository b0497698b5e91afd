#pragma once

// A node that draws all its sprite children with one texture in one draw call, in their z
// order. Children that are not sprites, and the sprites' own children, are not drawn.
// Batches always blend by alpha, whatever the director's blending setting. The batch flag is
// stored for the game and changes nothing here.

#include "engine/Node.h"

#include <string>

namespace engine
{

class Texture2D;

class SpriteBatchNode : public Node
{
public:
    // The texture comes through the texture cache; a missing image gives an empty texture,
    // and the batch then draws nothing.
    static SpriteBatchNode* Create(const std::string& fullPath);
    static SpriteBatchNode* CreateWithTexture(Texture2D* texture);

    Texture2D* Texture() const { return texture_; }
    void SetBatchFlag(bool flag) { batchFlag_ = flag; }
    bool BatchFlag() const { return batchFlag_; }

    void Visit(RenderList& list) override;

protected:
    explicit SpriteBatchNode(Texture2D* texture);
    ~SpriteBatchNode() override;

private:
    Texture2D* texture_ = nullptr;
    bool batchFlag_ = false;
};

} // namespace engine
