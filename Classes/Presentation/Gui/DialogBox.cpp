/*
 * Builds a two-button dialog once, hidden, then shows and hides it by changing texts and flags.
 * Show fills in the texts and the panel picture, and MakeModal records the enabled flag of the
 * whole GUI tree before switching it off. A button click or the back key goes through Hide, which
 * gives the flags back by way of MakeUnModal before the matching event is raised. The shown member
 * pairs the two halves, so a saved state is given back once, also when the dialog is destroyed
 * while open.
 */
#include "Presentation/Gui/DialogBox.h"

#include "Presentation/Gui/GuiFont.h"
#include "Presentation/Gui/KeypadManager.h"
#include "Presentation/Gui/Label.h"
#include "Presentation/Gui/OpacityButton.h"
#include "Presentation/Gui/TextureControl.h"
#include "Presentation/ParticleManager.h"
#include "engine/base/Log.h"

#include <cctype>

namespace Orvane
{

bool DialogBox::IsVisible = false;

namespace
{

// Works byte by byte, so "YES" becomes "yes". The cast to unsigned char is needed because
// std::tolower is undefined for a negative char.
std::string LowerCase(std::string text)
{
    for (char& c : text)
    {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

} // namespace

DialogBox::DialogBox(engine::Size screenSize, bool uiDesigns)
    : Gui::Control(engine::Point(), screenSize), screenSize(screenSize)
{
    const float W = screenSize.width;
    const float H = screenSize.height;
    // Lengths are designed for a screen 1024 wide and scale with the width alone. At 1024 x 768, s
    // is 1 and the 536 x 374 panel starts at ((1024 - 536) / 2, (768 - 374) / 2) = (244, 197).
    const float s = W / 1024.0f;
    const char* const fontDesign = uiDesigns ? "UI/Font" : "Font";
    // One font serves all three labels; the dialog owns it and deletes it in the destructor.
    font = new Gui::GuiFont();
    font->loadFromXML("Font.xml");

    auto* backdrop = new Gui::Control(this, engine::Point(), screenSize);
    backdrop->SetDesign(uiDesigns ? "UI/rect" : "rect");
    backdrop->SetColor(0.0f, 0.0f, 0.0f, 128.0f / 255.0f);

    const engine::Size panelSize(536 * s, 374 * s);
    const engine::Point panelPosition((W - panelSize.width) / 2, (H - panelSize.height) / 2);
    panel = new Gui::TextureControl(panelPosition, panelSize);
    panel->SetParent(this);

    const engine::Size buttonSize(269 * s, 99 * s);
    auto makeButton = [&](float x, const char* design, const char* text, Gui::Label** label)
    {
        // 49.5 is half the button height of 99, so the button's middle lies on the panel edge at
        // panelPosition.y.
        auto* button =
            new OpacityButton(this, engine::Point(x, panelPosition.y - 49.5f * s), buttonSize);
        button->overlay = true;
        button->SetDesign(design);
        button->darken = true;
        auto* l = new Gui::Label(engine::Point(), buttonSize);
        l->overlay = true;
        l->SetDesign(fontDesign);
        l->SetFont(font);
        l->SetFontSize(50 * s);
        l->SetHAlign(Gui::Label::HorizontalAlignment::Center);
        l->SetVAlign(Gui::Label::VerticalAlignment::Center);
        l->SetColor(1.0f, 1.0f, 1.0f, 1.0f);
        l->SetText(text);
        l->SetParent(button);
        *label = l;
        return button;
    };
    rightButton = makeButton(panelPosition.x + panelSize.width - buttonSize.width,
                             "UI/dialog_btn_02", "yes", &rightLabel);
    rightButton->Click.Hook(this, &DialogBox::OkButtonClicked);
    leftButton = makeButton(panelPosition.x, "UI/dialog_btn_01", "no", &leftLabel);
    leftButton->Click.Hook(this, &DialogBox::CancelButtonClicked);

    // The fractions are 322 / 536 and 92 / 374, which puts the label at (566, 289) on a 1024 x 768
    // screen.
    messageLabel = new Gui::Label(engine::Point(panelPosition.x + panelSize.width * 0.6007463f,
                                                panelPosition.y + panelSize.height * 0.24598932f),
                                  engine::Size(1.0f, 1.0f));
    messageLabel->overlay = true;
    messageLabel->SetDesign(fontDesign);
    messageLabel->SetFont(font);
    messageLabel->SetFontSize(80 * s);
    messageLabel->SetHAlign(Gui::Label::HorizontalAlignment::Center);
    messageLabel->SetVAlign(Gui::Label::VerticalAlignment::Center);
    messageLabel->SetColor(254, 210, 77, 255);
    messageLabel->SetParent(this);

    zCounter = 200000;
    // Has to follow the creation of all the children: the dialog takes 200000, its first child
    // 200001, and a control added later gets no number from this pass.
    SetZ(this);
    SetVisible(false);
    KeypadManager::Instance()->KeyBackClicked.Hook(this, &DialogBox::KeyBackClicked);
    ignoreBack = false;
}

DialogBox::~DialogBox()
{
    KeypadManager::Instance()->KeyBackClicked.UnHook(this, &DialogBox::KeyBackClicked);
    // A dialog that goes while shown leaves no dialog shown, and the rest of its tree and the
    // world particles as they were before it was shown.
    if (shown)
    {
        MakeUnModal();
        IsVisible = false;
    }
    Detach();
    delete font;
}

void DialogBox::Show(const std::string&, const std::string& leftText, const std::string& rightText,
                     const std::string& panelImage, const std::string& message)
{
    // A second Show would save the modal state over the real one and lock the GUI for good.
    if (shown)
    {
        return;
    }
    leftLabel->SetText(LowerCase(leftText));
    rightLabel->SetText(LowerCase(rightText));
    panel->SetTexture(panelImage);
    messageLabel->SetText(message);
    MakeModal();
    SetVisible(true);
    IsVisible = true;
    engine::Log::Print(engine::Log::Debug, "DialogBox: ", "SHOW");
}

void DialogBox::Hide()
{
    SetVisible(false);
    // Without a Show before it there is no saved state, and restoring would push an outdated
    // particle visibility.
    if (shown)
    {
        MakeUnModal();
    }
    IsVisible = false;
}

void DialogBox::OkButtonClicked(Gui::ControlEvent*)
{
    // Hiding first lets a handler call Show again; while shown is still set, that Show would be
    // ignored.
    Hide();
    OkClicked.Invoke(this);
}

void DialogBox::CancelButtonClicked(Gui::ControlEvent*)
{
    Hide();
    CancelClicked.Invoke(this);
}

void DialogBox::KeyBackClicked(KeypadManager*)
{
    // The hook lasts as long as the dialog, so the key also arrives while it is hidden and must be
    // dropped here.
    if (ignoreBack || !GetVisible())
    {
        return;
    }
    CancelButtonClicked(nullptr);
}

void DialogBox::SetZ(Gui::Control* c)
{
    c->SetZOrder(zCounter);
    ++zCounter;
    for (int i = 0; i < c->ChildrenCount(); ++i)
    {
        SetZ(c->GetChild(i));
    }
}

void DialogBox::MakeModal()
{
    // The order matters: Modalize must save every flag before the two buttons and their ancestors
    // are enabled again, or the restored state would contain the dialog's own changes.
    savedEnabled.clear();
    Modalize(Root());
    SetEnabledUpwards(leftButton, true);
    SetEnabledUpwards(rightButton, true);
    Rendering::ParticleManager* particles = Rendering::ParticleManager::Instance();
    savedParticlesVisible = particles->IsVisible();
    particles->SetVisible(false);
    shown = true;
}

void DialogBox::Modalize(Gui::Control* c)
{
    // The flag is read before it is cleared on the next line. The liveness token lets MakeUnModal
    // tell whether the pointer may still be used.
    savedEnabled[c] = SavedFlag{c->Liveness(), c->GetEnabled()};
    c->SetEnabled(false);
    for (int i = 0; i < c->ChildrenCount(); ++i)
    {
        Modalize(c->GetChild(i));
    }
}

void DialogBox::SetEnabledUpwards(Gui::Control* c, bool on)
{
    for (; c != nullptr; c = c->GetParent())
    {
        c->SetEnabled(on);
    }
}

// Restores only controls that were in the tree when MakeModal ran; one added while the dialog was
// open has no entry and keeps its flag.
void DialogBox::MakeUnModal()
{
    // A control destroyed meanwhile is skipped, even when a new control has its address now.
    for (const auto& [control, saved] : savedEnabled)
    {
        if (!saved.alive.expired())
        {
            control->SetEnabled(saved.enabled);
        }
    }
    savedEnabled.clear();
    Rendering::ParticleManager::Instance()->SetVisible(savedParticlesVisible);
    shown = false;
}

} // namespace Orvane
