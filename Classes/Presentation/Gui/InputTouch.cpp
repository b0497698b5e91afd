/*
 * Keeps the list of controls hit when the finger went down and raises their Down, Up and Click
 * from it. Down fills the list, Up and Cancel both run through Release, which empties it, and
 * Reset takes out one control. Since a handler can cause a Reset in the middle of a round, the
 * rounds walk a copy and ask IsPressed before they use a pointer.
 */
#include "Presentation/Gui/InputTouch.h"

#include "Presentation/Gui/Control.h"
#include "engine/Touch.h"

#include <algorithm>

namespace Orvane
{
namespace Gui
{

InputTouch::~InputTouch()
{
    if (touch != nullptr)
    {
        touch->Release();
    }
}

void InputTouch::Down(Control* root, engine::Touch* t)
{
    // Retained before the old touch is released, so that a second Down with the same touch object
    // can't drop its last reference.
    if (t != nullptr)
    {
        t->Retain();
    }
    if (touch != nullptr)
    {
        touch->Release();
    }
    touch = t;
    const engine::Point p = ConvertTouchToView(t);
    pressed.clear();
    FindControls(pressed, root, p);
    const int id = t != nullptr ? t->Id() : 0;
    // A handler may destroy controls of the list (they leave it), so walk a copy.
    const std::vector<Control*> targets = pressed;
    for (Control* c : targets)
    {
        if (IsPressed(c))
        {
            c->InvokeDown(p, id);
        }
    }
}

void InputTouch::Up(Control*)
{
    Release(false);
}

void InputTouch::Cancel(Control*)
{
    Release(true);
}

void InputTouch::Release(bool cancelled)
{
    const engine::Point p = GetPosition();
    const int id = touch != nullptr ? touch->Id() : 0;
    const std::vector<Control*> targets = pressed;
    for (Control* c : targets)
    {
        if (IsPressed(c))
        {
            c->InvokeUp(p, id, cancelled);
        }
    }
    // Clicks wait until the Ups are done; a control that an Up handler destroyed has left the list
    // and is passed over here.
    if (!cancelled)
    {
        for (Control* c : targets)
        {
            if (IsPressed(c) && c->Hit(p, 2.0f))
            {
                c->InvokeClick(p, id);
            }
        }
    }
    // Only the list is emptied; the touch stays retained until the next Down or the destructor.
    pressed.clear();
}

void InputTouch::Reset(Control* c)
{
    pressed.erase(std::remove(pressed.begin(), pressed.end(), c), pressed.end());
}

engine::Point InputTouch::GetPosition() const
{
    return ConvertTouchToView(touch);
}

engine::Point InputTouch::ConvertTouchToView(const engine::Touch* t)
{
    return t != nullptr ? t->Location() : engine::Point();
}

void InputTouch::FindControls(std::vector<Control*>& list, Control* c, engine::Point p)
{
    if (c->Hit(p))
    {
        list.push_back(c);
    }
    const int count = c->ChildrenCount();
    for (int i = 0; i < count; ++i)
    {
        FindControls(list, c->GetChild(i), p);
    }
}

bool InputTouch::IsPressed(const Control* c) const
{
    return std::find(pressed.begin(), pressed.end(), c) != pressed.end();
}

} // namespace Gui
} // namespace Orvane
