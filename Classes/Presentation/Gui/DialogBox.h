#pragma once

#include "Presentation/Gui/Control.h"

#include <map>
#include <memory>
#include <string>

class KeypadManager;

namespace Orvane
{

namespace Gui
{
class GuiFont;
class Label;
class TextureControl;
} // namespace Gui

class OpacityButton;

// The modal two-button dialog: a darkened backdrop over the screen, a panel picture, a left
// (cancel) and a right (OK) button with short texts and a message line. While shown, every
// other control of its GUI tree is disabled and the world particles are hidden; hiding gives
// each control its own earlier flag back. The right button raises OkClicked, the left one (and
// the back key, unless ignoreBack is set) CancelClicked; both hide the dialog first. Its
// sprites draw above every control numbered by tree index.
class DialogBox : public Gui::Control
{
public:
    // A dialog is being shown.
    static bool IsVisible;

    // uiDesigns picks the "UI/" designs of the menu atlas over the plain ones.
    DialogBox(engine::Size screenSize, bool uiDesigns);
    // Destroyed while shown, it first gives back the flags and the particle visibility that
    // showing took.
    ~DialogBox() override;

    Events::Event<DialogBox> OkClicked;
    Events::Event<DialogBox> CancelClicked;

    // The back key leaves the dialog alone.
    bool ignoreBack = false;

    // The title is not shown; the button texts are lower-cased. Ignored while shown.
    void Show(const std::string& title, const std::string& leftText, const std::string& rightText,
              const std::string& panelImage, const std::string& message);
    void Hide();

    void OkButtonClicked(Gui::ControlEvent* e);
    void CancelButtonClicked(Gui::ControlEvent* e);
    void KeyBackClicked(KeypadManager* manager);

    // Numbers c's zOrder and its subtree's in pre-order from the z counter.
    void SetZ(Gui::Control* c);

    Gui::TextureControl* GetPanel() const { return panel; }
    OpacityButton* GetLeftButton() const { return leftButton; }
    OpacityButton* GetRightButton() const { return rightButton; }
    Gui::Label* GetLeftLabel() const { return leftLabel; }
    Gui::Label* GetRightLabel() const { return rightLabel; }
    Gui::Label* GetMessageLabel() const { return messageLabel; }

private:
    void MakeModal();
    void Modalize(Gui::Control* c);
    static void SetEnabledUpwards(Gui::Control* c, bool on);
    void MakeUnModal();

    int zCounter = 200000;
    Gui::TextureControl* panel = nullptr;
    OpacityButton* rightButton = nullptr;
    OpacityButton* leftButton = nullptr;
    Gui::GuiFont* font = nullptr;
    Gui::Label* leftLabel = nullptr;
    Gui::Label* rightLabel = nullptr;
    Gui::Label* messageLabel = nullptr;
    engine::Size screenSize;
    // A control's enabled flag from before the dialog was shown, and its life.
    struct SavedFlag
    {
        std::weak_ptr<const bool> alive;
        bool enabled = true;
    };
    std::map<Gui::Control*, SavedFlag> savedEnabled;
    bool savedParticlesVisible = true;
    bool shown = false;
};

} // namespace Orvane
