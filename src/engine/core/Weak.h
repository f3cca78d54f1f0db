#pragma once
// A handle to a view or component that reads as empty once its target is gone. Asynchronous
// callbacks, tweens and routines hold these instead of raw pointers.

#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

template <typename T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : target_(target) {  // NOLINT: implicit on purpose, like a pointer
        if (target != nullptr) watch_ = static_cast<const Object*>(target)->Watch();
    }
    Weak(T& target) : Weak(&target) {}  // NOLINT
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Weak(const Weak<U>& other) : target_(other.Get()), watch_(other.watch()) {}  // NOLINT

    T* Get() const { return watch_.Alive() ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Weak& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    const Platform::LifeWatch& watch() const { return watch_; }

private:
    T* target_ = nullptr;
    Platform::LifeWatch watch_;
};

} // namespace Engine
