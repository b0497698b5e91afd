#pragma once

#include "Presentation/Gui/Control.h"
#include "Presentation/Gui/InputTouch.h"
#include "engine/Touch.h"

#include <array>
#include <functional>
#include <memory>

namespace Orvane
{
namespace Gui
{

// The root of a GUI tree. It turns the engine's touches into the tree's Down, Up and Click
// events (a cancelled touch into an Up marked cancelled, without a Click) through 20 slots, one per
// touch identifier 0..19 (others are ignored), and tells where a held finger is now: the toolkit
// has no move events, controls poll positions. A control that leaves the tree, or is destroyed in
// it, is forgotten by every slot.
class GuiSystem : public Control
{
public:
    static constexpr int TouchCount = 20;

    GuiSystem();
    ~GuiSystem() override;

    // Only while the root itself is enabled.
    void InputBegan(const engine::TouchSet& touches);
    void InputEnded(const engine::TouchSet& touches);
    // Touches the platform cancelled: released without a click.
    void InputCancelled(const engine::TouchSet& touches);
    // (0, 0) for identifiers outside 0..19.
    engine::Point GetTouchPosition(int i) const;

    void RemovedThis(Control* c) override;

private:
    // Hands each touch of the set, up to the first null, with its slot to action; touches with
    // identifiers outside 0..19 are skipped, and nothing happens while the root is disabled.
    void ForEachSlot(const engine::TouchSet& set,
                     const std::function<void(InputTouch&, engine::Touch*)>& action);
    void Forget(Control* c);

    std::array<std::unique_ptr<InputTouch>, TouchCount> touches;
};

} // namespace Gui
} // namespace Orvane
