#pragma once

// Hands the back and menu keys to every registered delegate, in the order they were added.
// A delegate removed while a key is being handed out is not called afterwards; one added
// then gets the next key. Delegates are not owned.

#include <vector>

namespace engine
{

class KeypadDelegate;

class KeypadDispatcher
{
public:
    enum class Key
    {
        Back,
        Menu
    };

    void AddDelegate(KeypadDelegate* delegate);
    void RemoveDelegate(KeypadDelegate* delegate);
    bool HasDelegate(const KeypadDelegate* delegate) const;
    void Dispatch(Key key);

private:
    std::vector<KeypadDelegate*> delegates_;
};

} // namespace engine
