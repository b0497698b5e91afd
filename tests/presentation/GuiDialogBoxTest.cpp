/*
 * Drives a modal quit dialog inside a small control tree and checks what it does to everything
 * around it. The fixture builds the tree, hooks the events to one log of strings, and each test
 * then shows the dialog, sends taps or keys, and compares the log. Touch blocking, the shown flag
 * and the visibility of the particles must all be undone however the dialog ends: by a button, the
 * Back key, a hide, or its destruction. The flag and the managers are shared by the whole process,
 * so a test that left them changed would affect the next one.
 */
#include "Presentation/Gui/DialogBox.h"
#include "Presentation/Gui/Fader.h"
#include "Presentation/Gui/KeypadManager.h"
#include "Presentation/Gui/Label.h"
#include "Presentation/Gui/OpacityButton.h"
#include "Presentation/Gui/TextureControl.h"
#include "Presentation/ParticleManager.h"

#include "GuiTestScene.h"
#include "engine/base/Log.h"

#include "support/LogRecorder.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

using engine::KeypadDispatcher;
using engine::Point;
using engine::Size;
using Orvane::DialogBox;
using Orvane::OpacityButton;
using Orvane::Gui::Control;
using Orvane::Gui::ControlEvent;

namespace
{

// All handlers append to one list, so a single comparison checks which events came, in what order,
// and that none came twice.
struct Choices
{
    void Ok(DialogBox*) { lines.push_back("ok"); }
    void Cancel(DialogBox*) { lines.push_back("cancel"); }
    void Menu(KeypadManager*) { lines.push_back("menu"); }
    void Clicked(ControlEvent*) { lines.push_back("menu button"); }
    std::vector<std::string> lines;
};

using Lines = std::vector<std::string>;

// A menu with a button and a control disabled by its owner, and the quit dialog above it.
class GuiDialogBoxTest : public ::testing::Test
{
protected:
    GuiDialogBoxTest()
    {
        // A 4 x 4 picture at four bytes a pixel takes 64 bytes; Show later names this file, so it
        // has to exist in the assets first.
        engine::PixelImage image;
        image.width = image.height = 4;
        image.rgba.assign(64, 255);
        EXPECT_TRUE(image.SavePng(gui.assets / "dialog_quit.png"));
        // The controls are held by plain pointers and not deleted here, because destroying the
        // root takes its tree along.
        menu = new Control(gui.root.get(), Point(0, 0), Size(1024, 768));
        button = new OpacityButton(menu, Point(0, 0), Size(100, 100));
        button->Click.Hook(&choices, &Choices::Clicked);
        locked = new Control(menu, Point(0, 0), Size(10, 10));
        // Disabled before any dialog is shown, so tests can tell restoring the earlier state from
        // simply enabling everything.
        locked->SetEnabled(false);
        dialog = new DialogBox(Size(1024, 768), true);
        dialog->SetParent(gui.root.get());
        dialog->OkClicked.Hook(&choices, &Choices::Ok);
        dialog->CancelClicked.Hook(&choices, &Choices::Cancel);
        Orvane::Rendering::ParticleManager::Instance()->SetVisible(true);
    }
    ~GuiDialogBoxTest() override
    {
        // The manager outlives the fixture and would keep a pointer to the destroyed choices. This
        // also runs after tests that never hooked the handler.
        KeypadManager::Instance()->KeyMenuClicked.UnHook(&choices, &Choices::Menu);
        Orvane::Rendering::ParticleManager::Instance()->SetVisible(true);
    }

    void Show() { dialog->Show("Quit", "Yes", "No", "dialog_quit.png", "Leave Now?"); }

    // Runs a frame after the key, so the checks that follow see the result of both.
    void Key(KeypadDispatcher::Key key)
    {
        engine::Director::Shared().InjectKey(key);
        gui.Frame();
    }

    // Declared before gui and so destroyed after it: the controls whose events point here go
    // first.
    Choices choices;
    GuiTestScene gui;
    Control* menu = nullptr;
    OpacityButton* button = nullptr;
    Control* locked = nullptr;
    DialogBox* dialog = nullptr;
};

TEST_F(GuiDialogBoxTest, LayoutAndDrawOrderAboveTheTree)
{
    EXPECT_FALSE(dialog->GetVisible());
    std::vector<int> z;
    // Depth first: the dialog, then each child followed by its own children. The expected values
    // rise by one along this walk, so a child draws directly after its parent.
    std::vector<Control*> order = {dialog};
    for (int i = 0; i < dialog->ChildrenCount(); ++i)
    {
        Control* child = dialog->GetChild(i);
        order.push_back(child);
        for (int j = 0; j < child->ChildrenCount(); ++j)
        {
            order.push_back(child->GetChild(j));
        }
    }
    for (Control* c : order)
    {
        z.push_back(c->GetZOrder());
    }
    EXPECT_EQ(z,
              (std::vector<int>{200000, 200001, 200002, 200003, 200004, 200005, 200006, 200007}));
    EXPECT_EQ(dialog->GetChild(0)->GetDesign(), "UI/rect");
    // The panel is 536 wide and centred: (1024 - 536) / 2 = 244.
    EXPECT_EQ(dialog->GetPanel()->GetPosition(), Point(244, 197));
    EXPECT_EQ(dialog->GetPanel()->GetZOrder(), 10000); // its picture's texture order
    EXPECT_EQ(dialog->GetRightButton()->GetPosition(), Point(511, 147.5f));
    EXPECT_EQ(dialog->GetLeftButton()->GetPosition(), Point(244, 147.5f));
    EXPECT_EQ(dialog->GetRightButton()->GetDesign(), "UI/dialog_btn_02");
    EXPECT_EQ(dialog->GetRightLabel()->GetText(), "yes");
    EXPECT_EQ(dialog->GetLeftLabel()->GetText(), "no");
    EXPECT_FLOAT_EQ(dialog->GetLeftLabel()->GetFontSize(), 50.0f);
    EXPECT_EQ(dialog->GetMessageLabel()->GetDesign(), "UI/Font");
    EXPECT_FLOAT_EQ(dialog->GetMessageLabel()->GetFontSize(), 80.0f);
    // 536 * 0.6007463 is about 322, which puts the message at x = 566.
    EXPECT_NEAR(dialog->GetMessageLabel()->GetPosition().x, 244 + 536 * 0.6007463f, 1e-3f);
    EXPECT_NEAR(dialog->GetMessageLabel()->GetColor().b, 77 / 255.0f, 1e-6f);

    // Shown, the backdrop draws after every control of the tree in the atlas's batch.
    menu->SetDesign("Red");
    Show();
    gui.Frame();
    const std::vector<engine::Quad> quads = gui.DrawnQuads(gui.Batch(false));
    // Stops the test here if a quad is missing, since the next lines index the second one.
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[1].corners[2], Point(1024, 768));
    EXPECT_EQ(quads[1].color, engine::Color4(0, 0, 0, 128));
    // The two buttons and the one glyph the test font has of the texts, the "a" of "Leave".
    EXPECT_EQ(gui.DrawnQuads(gui.Batch(true)).size(), 3u);
}

TEST_F(GuiDialogBoxTest, ShownDialogIsModalAndHidesTheWorldParticles)
{
    std::vector<std::string> log;
    {
        LogRecorder recorder;
        recorder.ShowDebug(true);
        Show();
        // Copied out because the recorder ends with this block.
        log = recorder.TaggedTexts();
    }
    EXPECT_NE(std::find(log.begin(), log.end(), "DialogBox: SHOW"), log.end());
    EXPECT_TRUE(DialogBox::IsVisible);
    EXPECT_EQ(dialog->GetLeftLabel()->GetText(), "yes");
    EXPECT_EQ(dialog->GetRightLabel()->GetText(), "no");
    EXPECT_EQ(dialog->GetMessageLabel()->GetText(), "Leave Now?");
    EXPECT_EQ(dialog->GetPanel()->GetTexture(), "dialog_quit.png");
    EXPECT_FALSE(Orvane::Rendering::ParticleManager::Instance()->IsVisible());

    gui.Tap(Point(50, 50)); // the menu's button, under the backdrop
    EXPECT_TRUE(choices.lines.empty());
    gui.Tap(Point(600, 180)); // the right button
    EXPECT_EQ(choices.lines, Lines({"ok"}));
    EXPECT_FALSE(dialog->GetVisible());
    EXPECT_FALSE(DialogBox::IsVisible);
    EXPECT_TRUE(Orvane::Rendering::ParticleManager::Instance()->IsVisible());
    // Hiding must give back the state from before the dialog; enabling every control would fail
    // here.
    EXPECT_FALSE(locked->GetEnabled());

    // The same point as the blocked tap, which shows that the dialog stopped the first one and not
    // a missed button.
    gui.Tap(Point(50, 50));
    EXPECT_EQ(choices.lines, Lines({"ok", "menu button"}));

    // Particles hidden before the dialog stay hidden after it.
    Orvane::Rendering::ParticleManager::Instance()->SetVisible(false);
    Show();
    dialog->Hide();
    // A repeated hide must not bring the particles back either.
    dialog->Hide();
    EXPECT_FALSE(Orvane::Rendering::ParticleManager::Instance()->IsVisible());
}

TEST_F(GuiDialogBoxTest, BackKeyCancelsAShownDialogUnlessIgnored)
{
    Key(KeypadDispatcher::Key::Back); // hidden: nothing
    EXPECT_TRUE(choices.lines.empty());
    Show();
    Key(KeypadDispatcher::Key::Back);
    EXPECT_EQ(choices.lines, Lines({"cancel"}));
    EXPECT_FALSE(dialog->GetVisible());
    Key(KeypadDispatcher::Key::Back);
    EXPECT_EQ(choices.lines, Lines({"cancel"}));

    // With this set the key neither logs a cancel nor closes the dialog.
    dialog->ignoreBack = true;
    Show();
    Key(KeypadDispatcher::Key::Back);
    EXPECT_EQ(choices.lines, Lines({"cancel"}));
    EXPECT_TRUE(dialog->GetVisible());

    // Hooked only in this test; the Menu key still reaches its handler while the dialog is shown.
    KeypadManager::Instance()->KeyMenuClicked.Hook(&choices, &Choices::Menu);
    Key(KeypadDispatcher::Key::Menu);
    EXPECT_EQ(choices.lines, Lines({"cancel", "menu"}));
    EXPECT_TRUE(dialog->GetVisible());
}

TEST_F(GuiDialogBoxTest, ShowingTwiceOrLosingAControlDoesNotLockTheGui)
{
    auto* fader = new Orvane::Gui::Fader(gui.root.get(), Point(), Size(1024, 768));
    fader->FadeIn(0.1f);
    Show();
    // If the second call took the already blocked tree as the state to restore, the menu, button
    // or root would stay disabled after closing.
    Show();
    for (int i = 0; i < 20; ++i)
    {
        gui.Frame(); // the fader ends and deletes itself while the dialog is shown
    }
    // Only the menu and the dialog are left, so closing the dialog has to cope with a control that
    // has gone since it was shown.
    EXPECT_EQ(gui.root->ChildrenCount(), 2);
    gui.Tap(Point(370, 180)); // the left button
    EXPECT_EQ(choices.lines, Lines({"cancel"}));
    EXPECT_TRUE(Orvane::Rendering::ParticleManager::Instance()->IsVisible());
    EXPECT_TRUE(menu->GetEnabled());
    EXPECT_TRUE(button->GetEnabled());
    EXPECT_TRUE(gui.root->GetEnabled());
    gui.Tap(Point(50, 50));
    EXPECT_EQ(choices.lines, Lines({"cancel", "menu button"}));
}

TEST_F(GuiDialogBoxTest, DialogDestroyedWhileShownLeavesNoneShown)
{
    Show();
    // The fixture's pointer dangles from here on, so nothing below may use it.
    delete dialog;
    EXPECT_FALSE(DialogBox::IsVisible);
    Key(KeypadDispatcher::Key::Back); // reaches no destroyed dialog
    EXPECT_TRUE(choices.lines.empty());
    // The rest of the tree takes touches again, and the world particles are back.
    EXPECT_TRUE(Orvane::Rendering::ParticleManager::Instance()->IsVisible());
    EXPECT_FALSE(locked->GetEnabled());
    gui.Tap(Point(50, 50));
    EXPECT_EQ(choices.lines, Lines({"menu button"}));
}

TEST_F(GuiDialogBoxTest, TreeDestroyedWhileTheDialogIsShown)
{
    Show();
    gui.renderer.reset();
    // Every control pointer of the fixture is now invalid; its destructor touches only the shared
    // managers.
    gui.root.reset(); // the dialog goes with the rest of its tree
    EXPECT_FALSE(DialogBox::IsVisible);
    EXPECT_TRUE(Orvane::Rendering::ParticleManager::Instance()->IsVisible());
}

TEST_F(GuiDialogBoxTest, NewControlAtTheAddressOfADestroyedOneKeepsItsOwnFlag)
{
    // One block of memory holds a disabled control, then, after it is destroyed while the
    // dialog is shown, a new enabled one.
    void* block = ::operator new(sizeof(Control));
    auto* old = new (block) Control(menu, Point(300, 300), Size(10, 10));
    old->SetEnabled(false);
    Show();
    // Ends the control but keeps its memory, so the next one gets the same address. A dialog that
    // remembered disabled controls by address alone would disable the new one on hiding.
    old->~Control();
    auto* fresh = new (block) Control(menu, Point(300, 300), Size(10, 10));
    dialog->Hide();
    EXPECT_TRUE(fresh->GetEnabled());
    EXPECT_FALSE(locked->GetEnabled());
    EXPECT_TRUE(button->GetEnabled());
    // Placement new needs the destructor called by hand, before the block is released and while
    // the menu still exists, or the menu would keep a child in freed memory.
    fresh->~Control();
    ::operator delete(block);
}

} // namespace
