#include "Simulation/Objects/FishBowl.h"

#include <cmath>

#include "Core/EventManager.h"

namespace Orvane
{

namespace
{

// The glass outline in pixels of the 538 x 333 bowl picture (x to the right, y down), from one
// end of the rim round the bottom to the other. The rim, from the last point back to the
// first, is the opening.
constexpr float PictureWidth = 538.0f;
constexpr float PictureHeight = 333.0f;
constexpr float OutlinePixels[FishBowl::OutlinePointCount][2] = {
    {78, 8},    {111, 30},  {54, 92},   {7, 188},   {42, 252}, {148, 311},
    {264, 328}, {444, 284}, {533, 193}, {491, 100}, {427, 28}, {449, 8}};

// Glass thickness as a share of the bowl's width.
constexpr float GlassThickness = 0.05f;
// Points above this share of the height are near the rim and not yet inside.
constexpr float InsideHeight = 0.7f;
constexpr float Pi = 3.14159265358979f;

float Cross(const b2Vec2& a, const b2Vec2& b)
{
    return a.x * b.y - a.y * b.x;
}

// Whether segment p0-p1 meets segment q0-q1, ends included; parallel segments never meet.
bool SegmentsCross(const b2Vec2& p0, const b2Vec2& p1, const b2Vec2& q0, const b2Vec2& q1)
{
    const b2Vec2 r = p1 - p0;
    const b2Vec2 s = q1 - q0;
    const float denominator = Cross(r, s);
    if (denominator == 0.0f)
    {
        return false;
    }
    const b2Vec2 offset = q0 - p0;
    const float t = Cross(offset, s) / denominator;
    const float u = Cross(offset, r) / denominator;
    return t >= 0.0f && t <= 1.0f && u >= 0.0f && u <= 1.0f;
}

} // namespace

FishBowl::FishBowl(const b2Vec2& position, const b2Vec2& bowlSize, bool /*isStatic*/)
    : size(bowlSize)
{
    isPointable = true;
    isFishBowl = true;
    bodyDefinition.type = b2_staticBody;
    bodyDefinition.position = position;
    bodyDefinition.linearDamping = 0.0f;
    bodyDefinition.angularDamping = 0.0f;
    bodyDefinition.fixedRotation = false;

    // Filled here rather than with the glass, so the inside test works without a body.
    for (int i = 0; i < OutlinePointCount; ++i)
    {
        outline[i] =
            b2Vec2(OutlinePixels[i][0] / PictureWidth, 1.0f - OutlinePixels[i][1] / PictureHeight);
    }
}

void FishBowl::InitPhysicsProperties()
{
    const float w = size.x;
    const float h = size.y;
    const float thickness = GlassThickness * w;
    for (int i = 0; i + 1 < OutlinePointCount; ++i)
    {
        const b2Vec2 a(outline[i].x * w - w / 2.0f, outline[i].y * h - h / 2.0f);
        const b2Vec2 b(outline[i + 1].x * w - w / 2.0f, outline[i + 1].y * h - h / 2.0f);
        const b2Vec2 along = b - a;
        const float length = along.Length();
        // A bowl without width or height has no glass to stand on.
        if (!(length > 0.0f) || !(thickness > 0.0f))
        {
            continue;
        }
        b2PolygonShape box;
        box.SetAsBox(length / 2.0f, thickness / 2.0f, 0.5f * (a + b), std::atan2(along.y, along.x));
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.density = 1.0f;
        fixture.friction = 0.0f;
        fixture.restitution = 0.0f;
        body->CreateFixture(&fixture);
    }
}

b2AABB FishBowl::GetBoundingBox() const
{
    return BoxAroundPosition(size);
}

bool FishBowl::IsInside(const b2Vec2& worldPoint) const
{
    const float w = size.x;
    const float h = size.y;
    if (!(w > 0.0f) || !(h > 0.0f))
    {
        return false;
    }
    // Without a body the definition stands where the body would be.
    const b2Transform frame =
        body ? body->GetTransform()
             : b2Transform(bodyDefinition.position, b2Rot(bodyDefinition.angle));
    const b2Vec2 local = b2MulT(frame, worldPoint);
    const b2Vec2 unit((local.x + w / 2.0f) / w, (local.y + h / 2.0f) / h);

    // Crossings of the closed outline (rim included) by a segment from far outside.
    const b2Vec2 outside(-2.0f, 0.0f);
    int crossings = 0;
    for (int i = 0; i < OutlinePointCount; ++i)
    {
        if (SegmentsCross(outside, unit, outline[i], outline[(i + 1) % OutlinePointCount]))
        {
            ++crossings;
        }
    }
    return crossings % 2 == 1 && unit.y < InsideHeight;
}

void FishBowl::Splash(const b2Vec2& point)
{
    b2Vec2 data = point;
    Utils::EventManager::Instance()->Invoke("FishBowl", this, "Splash", &data);
    Splashed.Invoke(this);
}

void FishBowl::EnterFish(int fishStars)
{
    stars = fishStars;
    FishEntered.Invoke(this);
}

b2Vec2 FishBowl::PointHere(float phase, const std::string& /*arrowType*/, float* rotation,
                           std::string* /*image*/)
{
    if (rotation)
    {
        *rotation = -Pi / 2.0f;
    }
    const float rise = std::sin(2.0f * Pi * phase) * 0.5f + 0.5f;
    return GetWorldPosition(b2Vec2(0.0f, size.y / 2.0f)) + b2Vec2(0.0f, rise);
}

} // namespace Orvane
