/*
 * Runs the quit dialog in a live 1280 x 720 scene, hooks its two events to counters and taps the
 * buttons where they really lie, so that each event is tied to its own button.
 */
#include "FrontEnd/ExitMenu.h"
#include "Presentation/Gui/Label.h"
#include "Presentation/Gui/OpacityButton.h"

#include "FrontEndScene.h"

#include <gtest/gtest.h>

using Orvane::ExitMenu;

namespace
{

struct Choices
{
    int cancelled = 0;
    int exited = 0;
    void Cancel(Orvane::Gui::ControlEvent*) { ++cancelled; }
    void Exit(Orvane::Gui::ControlEvent*) { ++exited; }
};

TEST(ExitMenuTest, YesExitsAndNoCancelsEachByItsOwnButton)
{
    FrontEndScene scene;
    auto* menu = new ExitMenu(engine::Size(FrontEndScene::Width, FrontEndScene::Height));
    menu->SetParent(scene.root.get());
    Choices choices;
    menu->Cancelled.Hook(&choices, &Choices::Cancel);
    menu->Exited.Hook(&choices, &Choices::Exit);
    scene.Frame();

    // The middle of the window is (640, 360); the panel's centre found here is also the dividing
    // line for the two buttons below.
    const engine::Point panelCentre = FrontEndScene::CentreOf(menu->GetPanel());
    EXPECT_NEAR(panelCentre.x, FrontEndScene::Width / 2, 0.01f);
    EXPECT_NEAR(panelCentre.y, FrontEndScene::Height / 2, 0.01f);
    EXPECT_EQ(menu->GetMessage()->GetText(), "do you want to quit?");
    // "yes" on the left quarter, "no" on the right.
    EXPECT_LT(FrontEndScene::CentreOf(menu->GetYesButton()).x, panelCentre.x);
    EXPECT_GT(FrontEndScene::CentreOf(menu->GetNoButton()).x, panelCentre.x);

    scene.Tap(FrontEndScene::CentreOf(menu->GetYesButton()));
    EXPECT_EQ(choices.exited, 1);
    EXPECT_EQ(choices.cancelled, 0);
    scene.Tap(FrontEndScene::CentreOf(menu->GetNoButton()));
    EXPECT_EQ(choices.exited, 1);
    EXPECT_EQ(choices.cancelled, 1);
    // The panel's middle belongs to neither button, so the sum stays at the two taps already
    // counted.
    scene.Tap(panelCentre);
    EXPECT_EQ(choices.exited + choices.cancelled, 2);
}

} // namespace
