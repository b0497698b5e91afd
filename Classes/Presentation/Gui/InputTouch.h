#pragma once

#include "engine/Point.h"

#include <vector>

namespace engine
{
class Touch;
} // namespace engine

namespace Orvane
{
namespace Gui
{

class Control;

// One finger's slot of the GUI root: the controls its touch went down on, which get its Up
// and, when still hit, its Click; a cancelled touch gives them a cancelled Up and no Click.
// It holds a reference to the engine's touch so that the
// finger's position can be polled while it is down and its last point read afterwards.
class InputTouch
{
public:
    InputTouch() = default;
    InputTouch(const InputTouch&) = delete;
    InputTouch& operator=(const InputTouch&) = delete;
    ~InputTouch();

    // Starts afresh: every control under the touch, in pre-order, gets Down.
    void Down(Control* root, engine::Touch* t);
    // Up to every control that got the Down, then Click to those the final point hits within
    // twice their box. Controls destroyed by a handler meanwhile get nothing more.
    void Up(Control* root);
    // The platform took the finger away: a cancelled Up to every control that got the Down,
    // no Click, and the slot lets them go.
    void Cancel(Control* root);
    // Forgets c.
    void Reset(Control* c);
    // The touch's current view position; its last one after it ended; (0, 0) before any.
    engine::Point GetPosition() const;

    static engine::Point ConvertTouchToView(const engine::Touch* t);
    // Every control of c's subtree hit by p (scale 1), in pre-order.
    static void FindControls(std::vector<Control*>& list, Control* c, engine::Point p);

private:
    // Up (cancelled or not) to the pressed controls, Click unless cancelled; then idle.
    void Release(bool cancelled);
    bool IsPressed(const Control* c) const;

    std::vector<Control*> pressed;
    engine::Touch* touch = nullptr;
};

} // namespace Gui
} // namespace Orvane
