#include "engine/Ref.h"

#include "engine/base/Log.h"

#include <cstdlib>

namespace engine
{

void Ref::Retain()
{
    ++refCount_;
}

void Ref::Release()
{
    if (refCount_ <= 0)
    {
        // A release without a reference is a lifetime fault in the caller: stop here rather
        // than free the object twice.
        Log::Print(Log::Error, "engine", "Release of an object without references (%p)",
                   static_cast<void*>(this));
        std::abort();
    }
    if (--refCount_ == 0)
    {
        delete this;
    }
}

} // namespace engine
