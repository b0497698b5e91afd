#pragma once

#include "Presentation/AudioEngine.h"
#include "Presentation/Gui/Control.h"

namespace Orvane
{

// The toolkit's button: while pressed it is white at half opacity (or grey and opaque with
// `darken`), released it is opaque white, and a click plays "Button.ogg".
class OpacityButton : public Gui::Control
{
public:
    OpacityButton(Gui::Control* parent, engine::Point position, engine::Size size);

    void IsDown(Gui::ControlEvent* e);
    void IsUp(Gui::ControlEvent* e);
    void OnClicked(Gui::ControlEvent* e);

    bool darken = false;

private:
    Audio::AudioEngine audio;
};

} // namespace Orvane
