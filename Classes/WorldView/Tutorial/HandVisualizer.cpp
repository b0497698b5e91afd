/*
 * Draws a hand on a stretching arm from two atlas pictures, each cut into an arm part and a hand
 * part. InitVisualizer works out the four part rectangles once; Visualize picks a pair by the
 * hand's progress and sets both quads from its start point and the distance travelled.
 */
#include "WorldView/Tutorial/HandVisualizer.h"

#include "Presentation/Camera.h"
#include "Presentation/Texture.h"
#include "Presentation/TextureManager.h"
#include "engine/Sprite.h"

namespace Orvane
{
namespace Rendering
{

// Origin and size are fractions of r. For r at (100, 200) sized 50 x 80, origin (0, 0.25) and size
// (1, 0.5) give (100, 220) sized 50 x 40.
engine::Rect HandVisualizer::getSubRect(const engine::Rect& r, engine::Point origin,
                                        engine::Point size)
{
    return engine::Rect(r.origin.x + r.size.width * origin.x, r.origin.y + r.size.height * origin.y,
                        r.size.width * size.x, r.size.height * size.y);
}

void HandVisualizer::InitVisualizer(TextureManager* textures, Hand* /*hand*/)
{
    atlas = textures->GetTexture("Atlas");
    if (atlas == nullptr)
    {
        return;
    }
    first = atlas->GetTextureRectangle("Hand/hand_01");
    second = atlas->GetTextureRectangle("Hand/hand_02");
    const engine::Point top(0.0f, 0.0f);
    const engine::Point topSize(1.0f, ArmPart);
    const engine::Point lower(0.0f, ArmPart);
    const engine::Point lowerSize(1.0f, 0.72815537f);
    firstTop = getSubRect(first, top, topSize);
    firstLower = getSubRect(first, lower, lowerSize);
    secondTop = getSubRect(second, top, topSize);
    secondLower = getSubRect(second, lower, lowerSize);
    arm = atlas->CreateSprite(firstTop, 200);
    handSprite = atlas->CreateSprite(firstLower, 200);
}

void HandVisualizer::DestroyVisualizer(TextureManager* /*textures*/, Hand* /*hand*/)
{
    if (atlas != nullptr)
    {
        if (arm != nullptr)
        {
            atlas->DestroySprite(arm);
        }
        if (handSprite != nullptr)
        {
            atlas->DestroySprite(handSprite);
        }
    }
    // Nulling both makes a later Visualize return at once and a repeated destroy harmless.
    arm = nullptr;
    handSprite = nullptr;
}

void HandVisualizer::Visualize(Hand* hand, Camera* camera)
{
    // The two sprites are created together, so testing one covers both.
    if (arm == nullptr)
    {
        return;
    }
    const engine::Point s = camera->TransformPoint(engine::Point(hand->start.x, hand->start.y));
    const float zoom = camera->GetZoom();
    const auto at = [&s, zoom](float x, float y) { return s + engine::Point(x, y) * zoom; };
    // Only the distance counts, not the direction: a move by (3, 4) lengthens the arm by 5 units
    // straight down. At rest it is 0, so the arm has no height and the hand hangs right at the
    // start point.
    const float d = hand->IsAnimating() ? (hand->current - hand->start).Length() : 0.0f;

    // Exactly 0.5 still shows the first picture.
    const bool later = hand->GetProgress() > 0.5f;
    arm->SetTextureRect(later ? secondTop : firstTop);
    handSprite->SetTextureRect(later ? secondLower : firstLower);

    arm->SetVertices(at(-HalfWidth, -d), at(HalfWidth, -d), at(HalfWidth, 0.0f),
                     at(-HalfWidth, 0.0f));
    // The hand's upper edge uses the same -d as the arm's lower edge, so the two parts meet
    // without a gap at any length.
    handSprite->SetVertices(at(-HalfWidth, -d - HandLength), at(HalfWidth, -d - HandLength),
                            at(HalfWidth, -d), at(-HalfWidth, -d));
}

} // namespace Rendering
} // namespace Orvane
