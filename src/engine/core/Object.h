#pragma once
// The base of views and components: something the engine can destroy at the end of a frame and
// that weak handles can watch.

#include "platform/core/Lifetime.h"

namespace Engine {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    Platform::LifeWatch Watch() const { return lifetime_.Watch(); }
    // True from the moment Destroy was asked for; the object itself goes at the end of the frame.
    bool IsDestroying() const { return destroying_; }

protected:
    friend class Runtime;
    bool destroying_ = false;

private:
    Platform::Lifetime lifetime_;
};

} // namespace Engine
