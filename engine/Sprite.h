#pragma once

// A textured rectangle. It shows the texture rectangle `TextureRect` (origin from the image's
// top-left corner, in full-size pixels) and its content size is that rectangle's size.
// Extensions:
// - a texture scale (0.5 for a half-size image) that multiplies the rectangle when texture
//   coordinates are computed and never changes the size;
// - explicit texture coordinates for the four corners (normalised, may lie outside 0..1),
//   cleared by SetTextureRect;
// - explicit corner positions in view coordinates, which ignore the sprite's own position,
//   rotation, scale and anchor.
// Corners are always bottom-left, bottom-right, top-right, top-left. Sprites normally live in
// a SpriteBatchNode; a sprite outside a batch draws as a group of its own.

#include "engine/Node.h"
#include "engine/Quad.h"
#include "engine/Rect.h"

#include <array>

namespace engine
{

class Texture2D;

class Sprite : public Node
{
public:
    // The sprite retains the texture. A null texture draws untextured.
    static Sprite* CreateWithTexture(Texture2D* texture, const Rect& rect);
    // The whole texture.
    static Sprite* CreateWithTexture(Texture2D* texture);

    Texture2D* Texture() const { return texture_; }

    void SetTextureRect(const Rect& rect);
    const Rect& TextureRect() const { return rect_; }
    void SetTextureScale(float scale) { textureScale_ = scale; }
    float TextureScale() const { return textureScale_; }

    void SetTexCoords(const Point& bl, const Point& br, const Point& tr, const Point& tl);
    void ClearTexCoords() { hasTexCoords_ = false; }
    bool HasTexCoords() const { return hasTexCoords_; }

    void SetVertices(const Point& bl, const Point& br, const Point& tr, const Point& tl);
    void ClearVertices() { hasVertices_ = false; }
    bool HasVertices() const { return hasVertices_; }

    // The quad as drawn, with `world` the sprite's world transform.
    Quad MakeQuad(const AffineTransform& world) const;

    void Draw(RenderList& list) override;

protected:
    Sprite(Texture2D* texture, const Rect& rect);
    ~Sprite() override;

private:
    Texture2D* texture_ = nullptr;
    Rect rect_;
    float textureScale_ = 1.0f;
    bool hasTexCoords_ = false;
    std::array<Point, 4> texCoords_;
    bool hasVertices_ = false;
    std::array<Point, 4> vertices_;
};

} // namespace engine
