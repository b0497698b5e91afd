/*
 * Keeps a list of distinct, non-null delegates and walks a snapshot of it for each key.
 */
#include "engine/KeypadDispatcher.h"

#include "engine/KeypadDelegate.h"

#include <algorithm>

namespace engine
{

void KeypadDispatcher::AddDelegate(KeypadDelegate* delegate)
{
    if (delegate != nullptr && !HasDelegate(delegate))
    {
        delegates_.push_back(delegate);
    }
}

void KeypadDispatcher::RemoveDelegate(KeypadDelegate* delegate)
{
    // The remaining delegates keep their order, and an unknown pointer changes nothing.
    delegates_.erase(std::remove(delegates_.begin(), delegates_.end(), delegate), delegates_.end());
}

bool KeypadDispatcher::HasDelegate(const KeypadDelegate* delegate) const
{
    return std::find(delegates_.begin(), delegates_.end(), delegate) != delegates_.end();
}

void KeypadDispatcher::Dispatch(Key key)
{
    // A handler may remove (and delete) other delegates: walk a copy and re-check each.
    const std::vector<KeypadDelegate*> delegates = delegates_;
    for (KeypadDelegate* delegate : delegates)
    {
        // The lookup compares addresses only, so a delegate that was removed and then deleted
        // during this key is skipped without being dereferenced.
        if (!HasDelegate(delegate))
        {
            continue;
        }
        if (key == Key::Back)
        {
            delegate->KeyBackClicked();
        }
        else
        {
            delegate->KeyMenuClicked();
        }
    }
}

} // namespace engine
