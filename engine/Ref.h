#pragma once

// Reference counting for engine objects. An object starts with one reference, held by its
// creator; Release drops one and deletes the object when none are left.

namespace engine
{

class Ref
{
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void Retain();
    void Release();
    int RefCount() const { return refCount_; }

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    int refCount_ = 1;
};

} // namespace engine
