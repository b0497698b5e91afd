#pragma once

#include "Presentation/Gui/Control.h"

#include <memory>

namespace Orvane
{
namespace Gui
{
class GuiFont;
class Label;
class TextureControl;
} // namespace Gui
class OpacityButton;
struct TipInfo;

// The tip viewer: the current tip's numbered title and picture in a frame. Browsing, the
// previous and next buttons page through the unlocked tips and the close button resumes; in
// forced mode (a tutorial asked for the tip) the buttons are hidden and a tap anywhere resumes.
// The current tip lives in the tips manager. It owns its font; its controls go with the tree.
class TipsMenu : public Gui::Control
{
public:
    explicit TipsMenu(engine::Size screenSize);
    ~TipsMenu() override;

    Events::Event<Gui::Control> ResumeSelected;

    // Shows the current tip; the buttons are shown exactly when not forced.
    void Display(bool forced);
    void DisplayTip(const TipInfo& tip);

    Gui::Label* GetTitleLabel() const { return titleLabel; }
    Gui::TextureControl* GetTipImage() const { return tipImage; }
    OpacityButton* GetPreviousButton() const { return previousButton; }
    OpacityButton* GetNextButton() const { return nextButton; }
    OpacityButton* GetCloseButton() const { return closeButton; }

private:
    void PrevClick(Gui::ControlEvent* e);
    void NextClick(Gui::ControlEvent* e);
    void ResumeClick(Gui::ControlEvent* e);
    void GuiClicked(Gui::ControlEvent* e);

    std::unique_ptr<Gui::GuiFont> font;
    engine::Size screenSize;
    Gui::Control* clickCatcher = nullptr;
    Gui::Label* titleLabel = nullptr;
    OpacityButton* previousButton = nullptr;
    OpacityButton* nextButton = nullptr;
    OpacityButton* closeButton = nullptr;
    Gui::TextureControl* frame = nullptr;
    Gui::TextureControl* tipImage = nullptr;
};

} // namespace Orvane
