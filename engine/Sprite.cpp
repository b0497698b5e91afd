/*
 * Builds a sprite's quad and adds it to the render list as a group of its own. Corners and texture
 * coordinates are chosen separately: explicit values win while their flag is set, otherwise they
 * are derived from the content size and the texture rectangle. Derived corners already include the
 * world transform, so Draw must give the group an identity matrix.
 */
#include "engine/Sprite.h"

#include "engine/RenderList.h"
#include "engine/Texture2D.h"

namespace engine
{

Sprite* Sprite::CreateWithTexture(Texture2D* texture, const Rect& rect)
{
    return new Sprite(texture, rect);
}

Sprite* Sprite::CreateWithTexture(Texture2D* texture)
{
    const Size size = texture != nullptr ? texture->ContentSize() : Size();
    return new Sprite(texture, Rect(Point(), size));
}

Sprite::Sprite(Texture2D* texture, const Rect& rect) : texture_(texture)
{
    SetSprite(this);
    if (texture_ != nullptr)
    {
        // Paired with the Release in the destructor.
        texture_->Retain();
    }
    SetAnchorPoint(Point(0.5f, 0.5f));
    SetTextureRect(rect);
}

Sprite::~Sprite()
{
    if (texture_ != nullptr)
    {
        texture_->Release();
    }
}

void Sprite::SetTextureRect(const Rect& rect)
{
    rect_ = rect;
    SetContentSize(rect.size);
    hasTexCoords_ = false;
}

void Sprite::SetTexCoords(const Point& bl, const Point& br, const Point& tr, const Point& tl)
{
    texCoords_ = {bl, br, tr, tl};
    hasTexCoords_ = true;
}

void Sprite::SetVertices(const Point& bl, const Point& br, const Point& tr, const Point& tl)
{
    vertices_ = {bl, br, tr, tl};
    hasVertices_ = true;
}

Quad Sprite::MakeQuad(const AffineTransform& world) const
{
    Quad quad;
    if (hasVertices_)
    {
        quad.corners = vertices_;
    }
    else
    {
        const Size& size = ContentSize();
        quad.corners = {world.Apply(Point(0.0f, 0.0f)), world.Apply(Point(size.width, 0.0f)),
                        world.Apply(Point(size.width, size.height)),
                        world.Apply(Point(0.0f, size.height))};
    }

    if (hasTexCoords_)
    {
        quad.texCoords = texCoords_;
    }
    else if (texture_ != nullptr && !texture_->IsEmpty())
    {
        const float w = static_cast<float>(texture_->PixelsWide());
        const float h = static_cast<float>(texture_->PixelsHigh());
        // A rectangle at x 100, 50 wide, with scale 0.5 on an image 200 pixels wide, runs from
        // 0.25 to 0.375.
        const float left = rect_.MinX() * textureScale_ / w;
        const float right = rect_.MaxX() * textureScale_ / w;
        const float top = rect_.MinY() * textureScale_ / h;
        const float bottom = rect_.MaxY() * textureScale_ / h;
        // v grows downwards, so the bottom corners take the larger value.
        quad.texCoords = {Point(left, bottom), Point(right, bottom), Point(right, top),
                          Point(left, top)};
    }

    const Color3& color = Color();
    quad.color = Color4(color.r, color.g, color.b, Opacity());
    return quad;
}

void Sprite::Draw(RenderList& list)
{
    // A sprite in a batch is drawn by the batch; a stand-alone sprite draws itself.
    if (texture_ != nullptr && texture_->IsEmpty())
    {
        return;
    }
    // Must be a copy: CurrentMatrix returns a reference into the stack, which the next two calls
    // change.
    const AffineTransform world = list.CurrentMatrix();
    list.PushMatrix();
    // Without this the group's transform would be applied on top of corners already in view
    // coordinates.
    list.LoadIdentity();
    RenderGroup& group = list.AddGroup(texture_, BlendMode::Alpha, this);
    group.quads.push_back(MakeQuad(world));
    list.PopMatrix();
}

} // namespace engine
