#pragma once
// Liveness shared between an object and whoever refers to it without owning it. The object holds
// a Lifetime; callers keep a LifeWatch, which reads as ended once the object is gone. Engine
// handles, event subscriptions and asynchronous requests use it so that a late answer never
// reaches freed memory.

#include <memory>

namespace Platform {

class LifeWatch {
public:
    LifeWatch() = default;
    bool Alive() const { return !token_.expired(); }

private:
    friend class Lifetime;
    explicit LifeWatch(std::weak_ptr<const char> token) : token_(std::move(token)) {}
    std::weak_ptr<const char> token_;
};

class Lifetime {
public:
    Lifetime() : token_(std::make_shared<const char>('\0')) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    LifeWatch Watch() const { return LifeWatch(token_); }
    bool Ended() const { return token_ == nullptr; }
    // Every watch reads as ended from now on; called by the owner as it goes away.
    void End() { token_.reset(); }

private:
    std::shared_ptr<const char> token_;
};

} // namespace Platform
