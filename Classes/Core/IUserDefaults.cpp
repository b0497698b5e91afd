/*
 * Keeps one plain pointer to the current store, null until SetInstance runs.
 */
#include "Core/IUserDefaults.h"

namespace Orvane
{

namespace
{
IUserDefaults* current = nullptr;
}

IUserDefaults* IUserDefaults::Instance()
{
    return current;
}

void IUserDefaults::SetInstance(IUserDefaults* store)
{
    current = store;
}

} // namespace Orvane
