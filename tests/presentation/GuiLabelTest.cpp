#include "Presentation/Gui/GuiFont.h"
#include "Presentation/Gui/Label.h"
#include "Presentation/Gui/LabelVisualizer.h"

#include "GuiTestScene.h"
#include "engine/Sprite.h"
#include "engine/backend/GlBackend.h"
#include "engine/backend/Window.h"
#include "engine/base/Log.h"

#include "support/LogRecorder.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using engine::Point;
using engine::Rect;
using engine::Size;
using Orvane::Gui::GuiFont;
using Orvane::Gui::Label;
using Orvane::Rendering::LabelVisualizer;
using HAlign = Orvane::Gui::Label::HorizontalAlignment;
using VAlign = Orvane::Gui::Label::VerticalAlignment;

namespace
{

void ReadFont(GuiFont& font, const char* xml)
{
    tinyxml2::XMLDocument document;
    document.Parse(xml);
    font.loadXml(&document);
    font.CalcLineHeight();
}

TEST(GuiFontTest, ReadsLineHeightAndGlyphsOfTheDescription)
{
    TestAssets assets;
    std::filesystem::copy_file(std::string(ORVANE_TEST_DATA_DIR) + "/gui/Font.xml",
                               assets / "Font.xml");
    GuiFont font;
    GuiFont missing;
    std::vector<std::string> lines;
    {
        LogRecorder recorder;
        recorder.ShowDebug(true);
        font.loadFromXML("Font.xml");
        missing.loadFromXML("Missing.xml");
        for (const LogRecorder::Line& line : recorder.records)
        {
            if (line.tag == "ZEP LOG: ")
            {
                lines.push_back(line.tag + line.text);
            }
        }
    }

    EXPECT_EQ(font.GetPixelLineHeight(), 40);
    EXPECT_FLOAT_EQ(font.GetSpace(), 0.25f);
    EXPECT_FLOAT_EQ(font.GetLineHeight(), 30.0f / 40.0f); // the tallest glyph, "b"
    ASSERT_NE(font.GetGlyph('a'), nullptr);
    EXPECT_EQ(font.GetGlyph('a')->xadvance, 20); // the later "a" replaced the first
    EXPECT_EQ(font.GetGlyph('a')->yoffset, 10);
    ASSERT_NE(font.GetGlyph(233), nullptr);
    EXPECT_EQ(font.GetGlyph(233)->x, 40);
    int glyphs = 0;
    for (int c = 0; c < 256; ++c)
    {
        glyphs += font.GetGlyph(static_cast<unsigned char>(c)) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(glyphs, 3); // ids 300 and -1 are dropped
    EXPECT_FLOAT_EQ(font.GetTextWidth("a b", 10), 12.5f);
    EXPECT_FLOAT_EQ(font.GetTextWidth("\xE9\xFFz", 40), 12.0f); // bytes without a glyph count 0
    EXPECT_FLOAT_EQ(font.GetTextHeight("a b", 40), 30.0f);

    EXPECT_EQ(missing.GetGlyph('a'), nullptr);
    EXPECT_FLOAT_EQ(missing.GetSpace(), 0.25f);
    EXPECT_FLOAT_EQ(missing.GetLineHeight(), 0.0f);
    const std::string path = assets / "Font.xml";
    const std::vector<std::string> expected = {
        "ZEP LOG: Starting loading gui font file: " + path,
        "ZEP LOG:  " + path + " succeded",
        "ZEP LOG: Starting loading gui font file: " + (assets / "Missing.xml"),
        "ZEP LOG:  " + (assets / "Missing.xml") + " failed",
        "ZEP LOG: the font " + (assets / "Missing.xml") +
            " has no usable glyphs (a line height and drawn glyphs)",
    };
    EXPECT_EQ(lines, expected);
}

TEST(GuiFontTest, PrefixedNamesAndFontsWithoutLineHeight)
{
    GuiFont prefixed;
    ReadFont(prefixed,
             R"(<f><commonX lineHeightPx="20"/><char id="65" height="10" xadvance="5"/></f>)");
    EXPECT_EQ(prefixed.GetPixelLineHeight(), 20);
    EXPECT_FLOAT_EQ(prefixed.GetTextWidth("A", 20), 5.0f);
    EXPECT_FLOAT_EQ(prefixed.GetLineHeight(), 0.5f);

    // "chars" is not "char", and a glyph without a line height has no size at all.
    GuiFont flat;
    ReadFont(flat, R"(<f><chars id="66"/><char id="65" height="10" xadvance="5"/></f>)");
    EXPECT_EQ(flat.GetGlyph('B'), nullptr);
    EXPECT_FLOAT_EQ(flat.GetTextWidth("A A", 20), 0.0f);
    EXPECT_FLOAT_EQ(flat.GetLineHeight(), 0.0f);
}

TEST(GuiFontTest, AFontThatDrawsNothingIsNamedAsUnusable)
{
    TestAssets assets;
    const struct
    {
        const char* what;
        std::string text;
        bool usable;
    } cases[] = {
        {"glyphs and a line height",
         R"(<font><common lineHeight="32"/><char id="65" width="10" height="20" xadvance="12"/></font>)",
         true},
        {"no line height", R"(<font><char id="65" width="10" height="20" xadvance="12"/></font>)",
         false},
        {"no glyph of any size",
         R"(<font><common lineHeight="32"/><char id="32" xadvance="8"/></font>)", false},
        {"cut in half", R"(<font><common lineHeight="32"/><char id="65" width="10" heig)", false},
        {"garbage", "\x01\x02\x03 not a font", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        assets.Write("Font.xml", c.text);
        LogRecorder log;
        GuiFont font;
        font.loadFromXML("Font.xml");
        const std::string line = "the font " + (assets / "Font.xml") +
                                 " has no usable glyphs (a line height and drawn glyphs)";
        EXPECT_EQ(font.Problem(), c.usable ? "" : line);
        EXPECT_EQ(log.Count(engine::Log::Error), c.usable ? 0 : 1);
        EXPECT_EQ(log.Logged(line), !c.usable);
    }
}

TEST(GuiFontTest, SplitReadsLikeALineReader)
{
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(LabelVisualizer::split("", ' '), Pieces());
    EXPECT_EQ(LabelVisualizer::split("a b", ' '), Pieces({"a", "b"}));
    EXPECT_EQ(LabelVisualizer::split(" a  b ", ' '), Pieces({"", "a", "", "b"}));
}

class GuiLabelTest : public ::testing::Test
{
protected:
    GuiLabelTest() { font.loadFromXML("Font.xml"); }

    // A label of the test font at size 40 (one glyph-sheet pixel per view unit), in the tree.
    Label* MakeLabel(const std::string& text, Size size, bool wrap = false)
    {
        auto* label = new Label(Point(100, 200), size);
        label->SetFont(&font);
        label->SetFontSize(40);
        label->SetWordWrap(wrap);
        label->SetText(text);
        label->SetParent(gui.root.get());
        return label;
    }

    // The glyph boxes drawn in the last frame, relative to the label at (100, 200).
    std::vector<Rect> Glyphs()
    {
        gui.Frame();
        std::vector<Rect> boxes;
        for (const engine::Quad& quad : gui.DrawnQuads(gui.Batch(false)))
        {
            const Point bl = quad.corners[0] - Point(100, 200);
            const Point tr = quad.corners[2] - Point(100, 200);
            boxes.emplace_back(bl.x, bl.y, tr.x - bl.x, tr.y - bl.y);
        }
        return boxes;
    }

    GuiTestScene gui; // copies Font.xml into the assets
    GuiFont font;
};

TEST_F(GuiLabelTest, AlignmentPlacesTheGlyphBlockInTheBox)
{
    // "ab": "a" is 20 x 20 hanging 10 below the top of "b", which is 20 x 30; 40 wide.
    struct Case
    {
        HAlign h;
        VAlign v;
        float left;
        float bottom;
    } const cases[] = {
        {HAlign::Left, VAlign::Top, 0, 70},      {HAlign::Center, VAlign::Center, 80, 35},
        {HAlign::Right, VAlign::Bottom, 160, 0}, {HAlign::Left, VAlign::Bottom, 0, 0},
        {HAlign::Right, VAlign::Top, 160, 70},   {HAlign::Center, VAlign::Top, 80, 70},
    };
    Label* label = MakeLabel("ab", Size(200, 100));
    for (const Case& c : cases)
    {
        label->SetHAlign(c.h);
        label->SetVAlign(c.v);
        const std::vector<Rect> glyphs = Glyphs();
        ASSERT_EQ(glyphs.size(), 2u);
        EXPECT_EQ(glyphs[0], Rect(c.left, c.bottom, 20, 20)) << int(c.h) << int(c.v);
        EXPECT_EQ(glyphs[1], Rect(c.left + 20, c.bottom, 20, 30)) << int(c.h) << int(c.v);
    }
    // Each glyph shows its own rectangle of the glyph sheet inside the "Font" image.
    const auto* b = static_cast<const engine::Sprite*>(gui.Batch(false)->Children().at(1));
    EXPECT_EQ(b->TextureRect(), Rect(20, 32, 20, 30));
}

TEST_F(GuiLabelTest, WrappingAndLineBreaks)
{
    struct Case
    {
        const char* text;
        bool wrap;
        float width;
        std::vector<Rect> glyphs; // left and top aligned; lines 30 apart
    } const cases[] = {
        // The second word does not fit after the first: its own line.
        {"ab ab", true, 60, {{0, 70, 20, 20}, {20, 70, 20, 30}, {0, 40, 20, 20}, {20, 40, 20, 30}}},
        // It fits on a wider box.
        {"ab ab",
         true,
         100,
         {{0, 70, 20, 20}, {20, 70, 20, 30}, {50, 70, 20, 20}, {70, 70, 20, 30}}},
        // Without wrapping the text stays on one line and overflows.
        {"ab ab",
         false,
         60,
         {{0, 70, 20, 20}, {20, 70, 20, 30}, {50, 70, 20, 20}, {70, 70, 20, 30}}},
        // The first word never moves, however narrow the box.
        {"ab", true, 10, {{0, 70, 20, 20}, {20, 70, 20, 30}}},
        // Two spaces make an empty word: one space more of advance.
        {"a  b", true, 200, {{0, 70, 20, 20}, {40, 70, 20, 30}}},
        // A newline inside a word starts a new line.
        {"b\nb", false, 200, {{0, 70, 20, 30}, {0, 40, 20, 30}}},
        // Bytes without a glyph are skipped; bytes of 0x80 and above are glyphs like any.
        {"\xFF"
         "a\xE9",
         false,
         200,
         {{0, 80, 20, 20}, {22, 80, 10, 10}}},
    };
    for (const Case& c : cases)
    {
        Label* label = MakeLabel(c.text, Size(c.width, 100), c.wrap);
        label->SetHAlign(HAlign::Left);
        label->SetVAlign(VAlign::Top);
        EXPECT_EQ(Glyphs(), c.glyphs) << c.text;
        delete label;
    }
}

TEST_F(GuiLabelTest, CentredLinesUseTheirOwnWidth)
{
    Label* label = MakeLabel("a\nab", Size(200, 100));
    label->SetVAlign(VAlign::Top);
    const std::vector<Rect> glyphs = Glyphs();
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_FLOAT_EQ(glyphs[0].origin.x, 90); // "a" alone: 20 wide
    EXPECT_FLOAT_EQ(glyphs[1].origin.x, 80); // "ab": 40 wide
}

TEST_F(GuiLabelTest, TintFontSizeAndWhatShowsNothing)
{
    Label* label = MakeLabel("ab", Size(200, 100));
    label->SetColor(1.0f, 0.5f, 0.0f, 0.5f);
    gui.Frame();
    for (const engine::Quad& quad : gui.DrawnQuads(gui.Batch(false)))
    {
        EXPECT_EQ(quad.color, engine::Color4(255, 127, 0, 127));
    }

    int raised = 0;
    struct Counter
    {
        int* count;
        void On(Label*) { ++*count; }
    } counter{&raised};
    label->FontSizeChanged.Hook(&counter, &Counter::On);
    label->SetFontSize(12.7f);
    EXPECT_FLOAT_EQ(label->GetFontSize(), 12.0f);
    label->SetFontSize(12.0f);
    label->SetFontSize(std::nanf(""));
    EXPECT_EQ(raised, 1);
    EXPECT_FLOAT_EQ(label->GetFontSize(), 12.0f);
    const std::vector<Rect> small = Glyphs();
    ASSERT_EQ(small.size(), 2u);
    EXPECT_FLOAT_EQ(small[1].size.height, 9.0f); // 30 x 12 / 40
    label->FontSizeChanged.UnHook(&counter, &Counter::On);

    label->SetFontSize(0);
    EXPECT_TRUE(Glyphs().empty());
    label->SetFontSize(40);
    label->SetText("");
    EXPECT_TRUE(Glyphs().empty());
    label->SetText("ab");
    label->SetFont(nullptr);
    EXPECT_TRUE(Glyphs().empty());

    // A font that has glyphs but no line height shows nothing, with no division by zero.
    GuiFont flat;
    ReadFont(flat, R"(<char id="97" width="20" height="20" xadvance="20"/>)");
    label->SetFont(&flat);
    EXPECT_TRUE(Glyphs().empty());
    label->SetFont(&font);
    EXPECT_EQ(Glyphs().size(), 2u);
}

TEST_F(GuiLabelTest, RotationAndAnchorApplyAtTheNextLayout)
{
    Label* label = MakeLabel("b", Size(200, 100));
    label->SetHAlign(HAlign::Left);
    label->SetVAlign(VAlign::Top);
    const std::vector<Rect> before = Glyphs();
    label->SetRotation(90.0f);
    label->SetAnchor(Point(0.5f, 0.5f));
    EXPECT_EQ(Glyphs(), before);

    label->SetText("bb");
    label->SetText("b");
    gui.Frame();
    const auto* sprite = static_cast<const engine::Sprite*>(gui.Batch(false)->Children().at(0));
    // The glyph's top-left corner (0, 100) lies (-100, 50) from the box centre; turned a
    // quarter clockwise about the label's position that is (50, 100).
    EXPECT_NEAR(sprite->Position().x, 150.0f, 1e-3f);
    EXPECT_NEAR(sprite->Position().y, 300.0f, 1e-3f);
    EXPECT_FLOAT_EQ(sprite->Rotation(), 90.0f);

    // A move shifts the glyphs without laying them out again.
    label->SetPosition(Point(110, 200));
    EXPECT_NEAR(sprite->Position().x, 160.0f, 1e-3f);
}

TEST_F(GuiLabelTest, LabelDrawnOffscreenShowsItsGlyphs)
{
    std::string error;
    std::unique_ptr<engine::Window> window = engine::Window::Create("label", 128, 64, error);
    ASSERT_NE(window, nullptr) << error;
    auto backend = std::make_unique<engine::GlBackend>(*window);
    engine::GlBackend* gl = backend.get();
    engine::Director& director = engine::Director::Shared();
    director.SetBackend(std::move(backend));
    director.SetFrameSize(window->DrawableSize());

    auto* label = new Label(Point(0, 0), Size(128, 64));
    label->SetFont(&font);
    label->SetFontSize(40);
    label->SetColor(1.0f, 0.0f, 0.0f, 1.0f);
    label->SetText("ab");
    label->SetParent(gui.root.get());
    gui.Frame();
    const engine::PixelImage frame = gl->ReadPixels();
    ASSERT_EQ(frame.width, 128);
    // "a" spans x 44..64 and "b" 64..84, both across the middle row; tinted red.
    EXPECT_EQ(frame.PixelAt(54, 32), 0xFF0000FFu);
    EXPECT_EQ(frame.PixelAt(74, 32), 0xFF0000FFu);
    EXPECT_EQ(frame.PixelAt(20, 32), 0x000000FFu);
    EXPECT_EQ(frame.PixelAt(100, 32), 0x000000FFu);
    director.SetBackend(nullptr);
    delete label;
}

} // namespace
