#include "Presentation/AudioEngine.h"
#include "Presentation/Gui/Fader.h"
#include "Presentation/Gui/OpacityButton.h"
#include "Presentation/Gui/TextMessage.h"

#include "GuiTestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using engine::Point;
using engine::Size;
using Orvane::OpacityButton;
using Orvane::TextMessage;
using Orvane::Gui::Control;
using Orvane::Gui::Fader;

namespace
{

// Watches one fader's completion.
struct Completion
{
    void On(Fader* f)
    {
        ++count;
        progress = f->GetProgress();
        opacity = f->GetOpacity();
        if (action)
        {
            action(f);
        }
    }

    int count = 0;
    float progress = 0.0f;
    float opacity = -1.0f;
    std::function<void(Fader*)> action;
};

TEST(GuiFaderTest, FadeShowsItsEndColourForAFrameThenCompletesAndGoes)
{
    struct Case
    {
        bool fadeOut;
        std::vector<float> alphas; // after each update, while the fader exists
    } const cases[] = {
        {true, {0.25f, 0.5f, 0.75f, 1.0f, 1.0f}},
        {false, {0.75f, 0.5f, 0.25f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        Completion done;
        Control root;
        auto* fader = new Fader(&root, Point(), Size(100, 100));
        fader->FadeCompleted.Hook(&done, &Completion::On);
        c.fadeOut ? fader->FadeOut(1.0f) : fader->FadeIn(1.0f);
        for (float alpha : c.alphas)
        {
            root.Update(0.25f);
            ASSERT_EQ(root.ChildrenCount(), 1);
            EXPECT_FLOAT_EQ(fader->GetOpacity(), alpha);
            EXPECT_TRUE(fader->IsFading());
        }
        EXPECT_EQ(done.count, 0);
        root.Update(0.25f); // the 6th update
        EXPECT_EQ(done.count, 1);
        EXPECT_FLOAT_EQ(done.progress, 1.5f);
        EXPECT_FLOAT_EQ(done.opacity, c.alphas.back());
        EXPECT_EQ(root.ChildrenCount(), 0);
    }
}

TEST(GuiFaderTest, StopAndRestart)
{
    Completion done;
    Control root;
    auto* fader = new Fader(&root, Point(), Size(100, 100));
    fader->FadeCompleted.Hook(&done, &Completion::On);
    fader->StopFade();
    EXPECT_EQ(done.count, 0);

    // A fade that is kept: it completes and stays; a handler can start the next one.
    const Control::Color clear{0, 0, 0, 0};
    const Control::Color black{0, 0, 0, 1};
    fader->StartFade(0.5f, clear, black, false);
    done.action = [&](Fader* f)
    {
        if (done.count == 1)
        {
            f->StartFade(0.5f, black, clear, false);
        }
    };
    root.Update(0.5f);
    root.Update(0.5f);
    root.Update(0.5f);
    EXPECT_EQ(done.count, 1);
    ASSERT_EQ(root.ChildrenCount(), 1);
    EXPECT_TRUE(fader->IsFading());
    root.Update(0.25f);
    EXPECT_FLOAT_EQ(fader->GetOpacity(), 0.5f);

    // A fade of no time shows its end at once.
    fader->StartFade(0.0f, clear, black, false);
    root.Update(0.0f);
    EXPECT_FLOAT_EQ(fader->GetOpacity(), 1.0f);
}

// A menu that stops its own fader when it goes; the fader then deletes itself while its
// parent is being destroyed.
class FadingMenu : public Control
{
public:
    FadingMenu(Control* parent) : Control(parent)
    {
        fader = new Fader(this, Point(), Size(100, 100));
        fader->FadeCompleted.Hook(this, &FadingMenu::FadeDone);
        new Control(this); // a sibling after the fader
        fader->FadeOut(1.0f);
    }
    ~FadingMenu() override
    {
        if (fader != nullptr)
        {
            fader->StopFade();
        }
    }
    void FadeDone(Fader*) { fader = nullptr; }

    Fader* fader = nullptr;
};

TEST(GuiFaderTest, FaderThatGoesWhileItsParentIsBeingDestroyed)
{
    Control root;
    new FadingMenu(&root);
    root.Update(0.25f);
    delete root.GetChild(0);
    EXPECT_EQ(root.ChildrenCount(), 0);

    // A completion handler that deletes the whole menu, fader included.
    auto* menu = new FadingMenu(&root);
    Completion done;
    done.action = [menu](Fader*) { delete menu; };
    menu->fader->FadeCompleted.Hook(&done, &Completion::On);
    auto* after = new Control(&root);
    int afterUpdates = 0;
    struct Counter
    {
        int* count;
        void On(Orvane::Gui::ControlEvent*) { ++*count; }
    } counter{&afterUpdates};
    after->Updated.Hook(&counter, &Counter::On);
    for (int i = 0; i < 6; ++i)
    {
        root.Update(0.25f);
    }
    EXPECT_EQ(done.count, 1);
    ASSERT_EQ(root.ChildrenCount(), 1);
    EXPECT_EQ(root.GetChild(0), after);
    // The control after the menu moved into its place and waited one frame.
    EXPECT_EQ(afterUpdates, 5);
}

TEST(GuiFaderTest, MessageFadesOverTheLastThirtyPercentAndGoes)
{
    Control root;
    auto* message = new TextMessage(Point(), Size(10, 10));
    message->SetParent(&root);
    message->Start(2.0f, true);
    message->Start(10.0f, false); // running: changes nothing
    root.Update(1.4f);
    EXPECT_FLOAT_EQ(message->GetColor().a, 1.0f);
    root.Update(0.3f);
    EXPECT_NEAR(message->GetColor().a, 0.5f, 1e-5f);
    root.Update(0.29f);
    ASSERT_EQ(root.ChildrenCount(), 1);
    EXPECT_NEAR(message->GetColor().a, 0.01f / 0.6f, 1e-5f);
    root.Update(0.02f);
    EXPECT_EQ(root.ChildrenCount(), 0);

    // Kept at the end, it can run again.
    auto* kept = new TextMessage(Point(), Size(10, 10));
    kept->SetParent(&root);
    kept->Start(1.0f, false);
    root.Update(1.5f);
    ASSERT_EQ(root.ChildrenCount(), 1);
    EXPECT_FLOAT_EQ(kept->GetColor().a, 0.0f);
    kept->SetOpacity(1.0f);
    kept->Start(1.0f, true);
    root.Update(0.5f);
    EXPECT_EQ(root.ChildrenCount(), 1);
    root.Update(0.6f);
    EXPECT_EQ(root.ChildrenCount(), 0);
}

TEST(GuiFaderTest, OpacityButtonDimsWhilePressedAndClicksWithASound)
{
    GuiTestScene gui;
    Orvane::Audio::AudioEngine::SetSoundEnabled(true);
    Orvane::Audio::AudioEngine::Update(1.0f); // nothing recent in the throttle
    auto* plain = new OpacityButton(gui.root.get(), Point(0, 0), Size(100, 100));
    auto* dark = new OpacityButton(gui.root.get(), Point(200, 0), Size(100, 100));
    dark->darken = true;
    dark->SetColor(1.0f, 0.0f, 0.0f, 1.0f); // replaced at the first press

    gui.Press(0, Point(50, 50));
    gui.Press(1, Point(250, 50));
    EXPECT_EQ(plain->GetColor(), (Control::Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(dark->GetColor(), (Control::Color{0.5f, 0.5f, 0.5f, 1}));
    gui.Release(1, Point(500, 500)); // released far away: no click
    EXPECT_EQ(dark->GetColor(), (Control::Color{1, 1, 1, 1}));
    EXPECT_TRUE(Orvane::Audio::AudioEngine::CanPlay("Button.ogg"));
    Orvane::Audio::AudioEngine::Update(1.0f);

    gui.Release(0, Point(50, 50));
    EXPECT_EQ(plain->GetColor(), (Control::Color{1, 1, 1, 1}));
    // The click asked for "Button.ogg": the shared throttle holds it back for now.
    EXPECT_FALSE(Orvane::Audio::AudioEngine::CanPlay("Button.ogg"));
    Orvane::Audio::AudioEngine::Update(1.0f);
}

} // namespace
