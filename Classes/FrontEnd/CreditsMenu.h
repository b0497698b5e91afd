#pragma once

#include "Core/Event.h"
#include "Presentation/Gui/Control.h"

#include <memory>
#include <string>
#include <vector>

namespace Orvane
{

class OpacityButton;
namespace Gui
{
class GuiFont;
class Label;
} // namespace Gui

// The credits page: the lines of a text asset as a column of lower-case labels that rises
// endlessly by itself while the page is shown and follows a finger that drags it; lines fade
// out near the bottom and the top of the screen. The page owns its font and its labels; the
// scroll position is kept between visits. Leaving is the owner's business (BackClicked, or the
// back key).
class CreditsMenu : public Gui::Control
{
public:
    explicit CreditsMenu(engine::Size size);
    ~CreditsMenu() override;

    Events::Event<Gui::ControlEvent> BackClicked;

    // Reads the asset (one credit a line; CR LF line ends are taken as LF) into labels. A file
    // that is missing or larger than a data file may be gives no labels and a warning.
    void CreateText(const std::string& file);
    // Moves the text column to p and fades or hides each line by its height on the screen.
    void MoveText(engine::Point p);

    void VisibilityChanged(Gui::Control* page);
    void MoveLoop(Gui::ControlEvent* e);
    void ScrollDown(Gui::ControlEvent* e);
    void ScrollUp(Gui::ControlEvent* e);
    void BackButtonClicked(Gui::ControlEvent* e);

    const std::vector<Gui::Label*>& GetLabels() const { return labels; }
    Gui::Control* GetTextLayer() const { return textLayer; }
    float GetOffset() const { return offset; }
    float GetTextHeight() const { return textHeight; }

private:
    std::unique_ptr<Gui::GuiFont> font;
    engine::Size screenSize;
    OpacityButton* backButton = nullptr;
    Gui::Control* textLayer = nullptr;
    std::vector<Gui::Label*> labels;
    float offset = 100.0f;
    float textHeight = 0.0f;
    bool dragging = false;
    engine::Point dragStart;
    int dragTouch = 0;
    float offsetAtDragStart = 0.0f;
    bool moving = false;
};

} // namespace Orvane
