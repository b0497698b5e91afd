/*
 * Renders short texts through a label and measures the result, both directly and as the quads it
 * leaves in a render list. The fixture puts a real font into a temporary asset root, so a label
 * finds it by file name as it would any other asset. Content size, texture and quad are expected
 * to agree with one another, and text or sizes that cannot be shown give a zero size instead of a
 * null label.
 */
#include "engine/LabelTTF.h"

#include "engine/Node.h"
#include "engine/RenderList.h"
#include "engine/Texture2D.h"
#include "engine/base/Files.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{

using engine::LabelTTF;

const char* const systemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class LabelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without this system font `copy_file` throws and the test fails here, before any label is
        // made.
        std::filesystem::copy_file(systemFont, assets / "Score.ttf");
        engine::Files::SetAssetRoots({assets.path});
    }
    // Runs before `assets` is destroyed, so the roots stop naming the folder first.
    void TearDown() override { engine::Files::SetAssetRoots({}); }

    TempFolder assets;
};

TEST_F(LabelTest, ALabelDrawsItsTextAtItsSizeThroughTheRenderList)
{
    engine::Node* root = engine::Node::Create();
    LabelTTF* label = LabelTTF::Create("120", "Score.ttf", 24.0f);
    root->AddChild(label);
    // `root` now keeps the label alive, so the pointer stays usable until `root->Release()`.
    label->Release();
    label->SetPosition(engine::Point(100.0f, 200.0f));
    label->SetColor(engine::Color3(233, 82, 34));
    label->SetOpacity(200);

    const engine::Size size = label->ContentSize();
    EXPECT_GT(size.width, 20.0f);
    EXPECT_GT(size.height, 20.0f);
    EXPECT_LT(size.height, 40.0f);
    ASSERT_NE(label->Texture(), nullptr);
    EXPECT_EQ(label->Texture()->PixelsWide(), static_cast<int>(size.width));
    EXPECT_EQ(label->Texture()->PixelsHigh(), static_cast<int>(size.height));

    engine::RenderList list;
    root->Visit(list);
    const auto groups = list.GroupsFrom(label);
    ASSERT_EQ(groups.size(), 1u);
    ASSERT_EQ(groups[0]->quads.size(), 1u);
    EXPECT_EQ(groups[0]->texture, label->Texture());
    const engine::Quad& quad = groups[0]->quads[0];
    const engine::Point bottomLeft = groups[0]->ViewCorner(quad, 0);
    const engine::Point topRight = groups[0]->ViewCorner(quad, 2);
    // No anchor is set here, so the label must centre itself on its position: half the width lies
    // on either side of x = 100.
    EXPECT_FLOAT_EQ(bottomLeft.x, 100.0f - size.width / 2);
    EXPECT_FLOAT_EQ(bottomLeft.y, 200.0f - size.height / 2);
    EXPECT_FLOAT_EQ(topRight.x, 100.0f + size.width / 2);
    EXPECT_FLOAT_EQ(topRight.y, 200.0f + size.height / 2);
    EXPECT_EQ(quad.color, engine::Color4(233, 82, 34, 200));
    root->Release();
}

TEST_F(LabelTest, SetStringRendersTheNewText)
{
    LabelTTF* label = LabelTTF::Create("1", "Score.ttf", 30.0f);
    const float narrow = label->ContentSize().width;
    label->SetString("1000 x");
    EXPECT_GT(label->ContentSize().width, 3 * narrow);
    EXPECT_EQ(label->String(), "1000 x");

    // Emptying a label that had text must also drop its old size and quad.
    label->SetString("");
    EXPECT_EQ(label->ContentSize(), engine::Size());
    engine::RenderList list;
    label->Visit(list);
    EXPECT_EQ(list.QuadCount(), 0u);
    label->Release();
}

TEST_F(LabelTest, AMissingFontFallsBackAndABadSizeShowsNothing)
{
    LabelTTF* fallback = LabelTTF::Create("x2", "geekabyte2.ttf", 20.0f);
    EXPECT_GT(fallback->ContentSize().width, 0.0f);
    fallback->Release();
    // Create still returns a label for these sizes, so it has to be released like any other.
    for (const float size : {0.0f, -5.0f})
    {
        LabelTTF* label = LabelTTF::Create("x2", "Score.ttf", size);
        EXPECT_EQ(label->ContentSize(), engine::Size());
        EXPECT_EQ(label->Texture(), nullptr);
        label->Release();
    }
}

} // namespace
