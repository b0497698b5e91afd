/*
 * Checks a page of scrolling credits: how the file's lines become labels, how they fade near the
 * edges, how the text rises, wraps and follows a drag, and how Back is raised. Open writes the
 * credits file before it creates the page, so the page finds the test's text. The scrolling tests
 * share one model: the offset starts at 100, grows by 100 * A a second and starts over at Wrap.
 */
#include "FrontEnd/CreditsMenu.h"
#include "Presentation/Gui/GuiFont.h"
#include "Presentation/Gui/Label.h"

#include "FrontEndScene.h"
#include "support/LogRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using Orvane::CreditsMenu;

namespace
{

// The credits page in a running front-end scene, read from a credits file of the test.
class CreditsMenuTest : public ::testing::Test
{
protected:
    static constexpr float W = FrontEndScene::Width;
    static constexpr float H = FrontEndScene::Height;
    static constexpr float A = FrontEndScene::SH;
    // The height of one credit line. Fade bands and speed scale with A as well, but the starting
    // offset of 100 and finger movement do not.
    static constexpr float L = 70 * A;

    void Open(const std::string& credits, bool visible = true)
    {
        scene.assets.Write("Credits.txt", credits);
        page = new CreditsMenu(engine::Size(W, H));
        page->SetVisible(visible);
        page->SetParent(scene.root.get());
    }

    // The offset at which the text starts over. It grows with the text height, so it is only
    // meaningful once the page has its labels.
    float Wrap() const { return H + page->GetTextHeight() - 100 * A; }

    FrontEndScene scene;
    CreditsMenu* page = nullptr;
};

TEST_F(CreditsMenuTest, LinesBecomeLowerCaseLabelsOneStepApartWithEmptyLinesLeftAsGaps)
{
    // Mixes both kinds of line break and a letter of two UTF-8 bytes, which must come through
    // lower-casing unchanged. The literal is split because "be" are hex digits and would otherwise
    // be read as part of the \x96 escape.
    Open("Game Design\r\n\r\nANNA \xC3\x96"
         "berg\nMusic\n");
    const auto& labels = page->GetLabels();
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0]->GetText(), "game design");
    EXPECT_EQ(labels[1]->GetText(), "anna \xC3\x96"
                                    "berg");
    EXPECT_EQ(labels[2]->GetText(), "music");
    // A line steps by 0.8 of its height, or by the font's tallest glyph when that is more.
    Orvane::Gui::GuiFont font;
    font.loadFromXML("Font.xml");
    // If the font failed to load, the maximum below would quietly fall back to 0.8, so that is
    // ruled out first.
    ASSERT_GT(font.GetLineHeight(), 0.0f);
    const float step = std::max(0.8f, font.GetLineHeight()) * L;
    EXPECT_FLOAT_EQ(labels[0]->GetPosition().y, 0.0f);
    // The empty second line has no label but still takes its step, so the second label sits two
    // steps down, not one.
    EXPECT_FLOAT_EQ(labels[1]->GetPosition().y, -2 * step);
    EXPECT_FLOAT_EQ(labels[2]->GetPosition().y, -3 * step);
    EXPECT_EQ(labels[0]->GetSize(), engine::Size(W, L));
    EXPECT_EQ(labels[0]->GetFontSize(), std::floor(L));
    // Five lines counting the one after the last line break.
    EXPECT_FLOAT_EQ(page->GetTextHeight(), 5 * step);
}

// A credits file the page cannot use: missing, or larger than a data file may be.
struct UnusableCredits
{
    const char* name;
    bool written;
};

class UnusableCreditsTest : public CreditsMenuTest,
                            public ::testing::WithParamInterface<UnusableCredits>
{
};

TEST_P(UnusableCreditsTest, GivesAnEmptyPageAndSaysSo)
{
    // Leaves the test's own folder as the only root, so no Credits.txt from elsewhere can stand in
    // for the missing one.
    engine::Files::SetAssetRoots({scene.assets.path});
    if (GetParam().written)
    {
        std::string text = "game design\n";
        // One byte over the limit. The text opens with a real line, so a page that read the file
        // anyway would have a label and fail.
        text.resize(engine::Files::DataFileLimit + 1, '\n');
        scene.assets.Write("Credits.txt", text);
    }
    // Must exist before the page does, to catch a warning given while the page is being made.
    LogRecorder log;
    page = new CreditsMenu(engine::Size(W, H));
    page->SetParent(scene.root.get());
    EXPECT_TRUE(page->GetLabels().empty());
    const std::vector<std::string> warnings = log.Texts(engine::Log::Warn);
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                            [](const std::string& text)
                            { return text.find("Credits.txt") != std::string::npos; }))
        << "no warning names the file";
    scene.Frames(10);
    // Scrolling goes on with no text at all, and the wrap must not turn the offset into infinity
    // or NaN.
    EXPECT_TRUE(std::isfinite(page->GetOffset()));
}

// The last argument names each case after its `name` field; GoogleTest accepts only letters,
// digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Files, UnusableCreditsTest,
                         ::testing::Values(UnusableCredits{"Missing", false},
                                           UnusableCredits{"OverTheDataFileLimit", true}),
                         [](const ::testing::TestParamInfo<UnusableCredits>& info)
                         { return std::string(info.param.name); });

TEST_F(CreditsMenuTest, LinesFadeNearTheBottomAndTheTopAndHideBeyond)
{
    Open("one line");
    Orvane::Gui::Label* label = page->GetLabels()[0];
    struct Case
    {
        float y;
        bool shown;
        float opacity;
    };
    // Each fade is 50 * A wide and linear: from 80 * A to 130 * A opacity goes from 0 to 1, so 105
    // * A gives 25 / 50 = 0.5. The top mirrors this between H - 90 * A and H - 40 * A. The outer
    // limits still count as shown, at opacity 0.
    for (const Case& c :
         {Case{79.9f * A, false, 0}, Case{80 * A, true, 0}, Case{105 * A, true, 0.5f},
          Case{130 * A, true, 1}, Case{H / 2, true, 1}, Case{H - 90 * A, true, 1},
          Case{H - 65 * A, true, 0.5f}, Case{H - 40 * A, true, 0}, Case{H - 39.9f * A, false, 0}})
    {
        SCOPED_TRACE(c.y);
        // The only label sits at 0 in the text layer, so the layer's y is also the label's height
        // on the page.
        page->MoveText(engine::Point(0, c.y));
        EXPECT_EQ(label->GetVisible(), c.shown);
        if (c.shown)
        {
            EXPECT_NEAR(label->GetColor().a, c.opacity, 1e-4f);
        }
    }
}

TEST_F(CreditsMenuTest, TextRisesWhileShownWrapsAroundAndWaitsWhileHidden)
{
    Open("a\nb\nc\n");
    const float wrap = Wrap();
    // Long enough to pass the wrap point once.
    const float seconds = (wrap - 100) / (100 * A) + 1;
    // Cutting to whole frames loses less than 0.1 s of the extra second, so the wrap point is
    // still passed.
    const int frames = static_cast<int>(seconds * 10);
    for (int i = 0; i < frames; ++i)
    {
        scene.Frame(0.1f);
    }
    // The wrap keeps the remainder: an offset 5 beyond the wrap point becomes 5, not 0.
    const float expected = std::fmod(100 + frames * 0.1f * 100 * A, wrap);
    EXPECT_NEAR(page->GetOffset(), expected, 0.05f);
    EXPECT_NEAR(page->GetTextLayer()->GetPosition().y, expected, 0.05f);

    page->SetVisible(false);
    const float kept = page->GetOffset();
    scene.Frames(30);
    EXPECT_EQ(page->GetOffset(), kept);
    page->SetVisible(true);
    scene.Frame(0.5f);
    // Half a second adds 50 * A to the kept offset; the time spent hidden is not made up.
    EXPECT_NEAR(page->GetOffset(), std::fmod(kept + 50 * A, wrap), 0.05f);
}

TEST_F(CreditsMenuTest, DraggingDownPastTheStartShowsTheEndOfTheText)
{
    Open("a\nb\nc\nd\ne\n");
    // A frame of zero length lets the page update without rising, so the drag can be measured
    // alone.
    scene.Frame(0.0f);
    ASSERT_FLOAT_EQ(page->GetOffset(), 100.0f);
    scene.Press(0, engine::Point(W / 2, 500));
    scene.Move(0, engine::Point(W / 2, 200));
    scene.Frame(0.0f);
    // The finger goes from 500 to 200, so 100 - 300 = -200, which wraps to 200 before the end.
    // After release the text rises again from there.
    EXPECT_NEAR(page->GetOffset(), Wrap() - 200, 0.01f);
    scene.Release(0, engine::Point(W / 2, 200));
    scene.Frame(0.5f);
    EXPECT_NEAR(page->GetOffset(), Wrap() - 200 + 50 * A, 0.01f);
}

TEST_F(CreditsMenuTest, DragFollowsTheFingerThatStartedIt)
{
    Open("a\nb\nc\nd\ne\n");
    scene.Frame(0.0f);
    scene.Press(3, engine::Point(W / 2, 300));
    scene.Press(0, engine::Point(W / 4, 600));
    scene.Move(3, engine::Point(W / 2, 360));
    scene.Frame(0.0f);
    // Only finger 3 counts: 100 + (360 - 300) = 160. Finger 0 pressing elsewhere must not take
    // over the drag, nor may its release end it, so the next 20 give 180.
    EXPECT_NEAR(page->GetOffset(), 160.0f, 0.01f);
    scene.Release(0, engine::Point(W / 4, 600));
    scene.Move(3, engine::Point(W / 2, 380));
    scene.Frame(0.0f);
    EXPECT_NEAR(page->GetOffset(), 180.0f, 0.01f);
}

TEST_F(CreditsMenuTest, BackButtonRaisesBackClicked)
{
    Open("a");
    int raised = 0;
    struct Listener
    {
        int* raised = nullptr;
        void Back(Orvane::Gui::ControlEvent*) { ++*raised; }
    } listener{&raised};
    page->BackClicked.Hook(&listener, &Listener::Back);
    // No event is needed, as the listener ignores its argument and only counts the call.
    page->BackButtonClicked(nullptr);
    EXPECT_EQ(raised, 1);
}

} // namespace
