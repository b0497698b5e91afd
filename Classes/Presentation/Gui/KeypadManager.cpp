/*
 * Joins the engine's key dispatcher through the receiver member. Register asks HasDelegate first,
 * so the call that Instance makes each time adds the receiver only where it is missing.
 */
#include "Presentation/Gui/KeypadManager.h"

#include "engine/Director.h"

KeypadManager* KeypadManager::Instance()
{
    static KeypadManager* instance = new KeypadManager();
    instance->Register();
    return instance;
}

KeypadManager::KeypadManager() : receiver(this)
{
    Register();
}

KeypadManager::~KeypadManager()
{
    engine::Director::Shared().Keypad().RemoveDelegate(&receiver);
}

void KeypadManager::Register()
{
    engine::KeypadDispatcher& keypad = engine::Director::Shared().Keypad();
    if (!keypad.HasDelegate(&receiver))
    {
        keypad.AddDelegate(&receiver);
    }
}
