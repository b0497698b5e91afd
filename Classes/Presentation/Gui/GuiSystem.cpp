/*
 * Routes the engine's touches to the slot whose index equals the touch's identifier, where
 * InputTouch does the hit testing and raises the events. The three Input methods differ only in
 * the slot call they give to ForEachSlot, so the enabled check and the range check sit in one
 * place. The slots hold plain control pointers, so a control leaving the tree has to pass through
 * Forget.
 */
#include "Presentation/Gui/GuiSystem.h"

namespace Orvane
{
namespace Gui
{

GuiSystem::GuiSystem() : Control(nullptr, engine::Point(), engine::Size())
{
    for (auto& slot : touches)
    {
        slot = std::make_unique<InputTouch>();
    }
}

GuiSystem::~GuiSystem()
{
    for (auto slot = touches.rbegin(); slot != touches.rend(); ++slot)
    {
        slot->reset();
    }
}

void GuiSystem::InputBegan(const engine::TouchSet& set)
{
    ForEachSlot(set, [this](InputTouch& slot, engine::Touch* t) { slot.Down(this, t); });
}

void GuiSystem::InputEnded(const engine::TouchSet& set)
{
    ForEachSlot(set, [this](InputTouch& slot, engine::Touch*) { slot.Up(this); });
}

void GuiSystem::InputCancelled(const engine::TouchSet& set)
{
    ForEachSlot(set, [this](InputTouch& slot, engine::Touch*) { slot.Cancel(this); });
}

void GuiSystem::ForEachSlot(const engine::TouchSet& set,
                            const std::function<void(InputTouch&, engine::Touch*)>& action)
{
    if (!GetEnabled())
    {
        return;
    }
    for (engine::Touch* t : set)
    {
        if (t == nullptr)
        {
            break;
        }
        const int i = t->Id();
        if (i >= 0 && i < TouchCount)
        {
            action(*touches[static_cast<std::size_t>(i)], t);
        }
    }
}

engine::Point GuiSystem::GetTouchPosition(int i) const
{
    if (i < 0 || i >= TouchCount)
    {
        return engine::Point();
    }
    return touches[static_cast<std::size_t>(i)]->GetPosition();
}

void GuiSystem::RemovedThis(Control* c)
{
    Forget(c);
}

void GuiSystem::Forget(Control* c)
{
    for (auto& slot : touches)
    {
        if (slot != nullptr)
        {
            slot->Reset(c);
        }
    }
    // The subtree goes with c: a pressed grandchild left in a slot would still be sent an Up after
    // its branch had left the tree.
    const int count = c->ChildrenCount();
    for (int i = 0; i < count; ++i)
    {
        Forget(c->GetChild(i));
    }
}

} // namespace Gui
} // namespace Orvane
