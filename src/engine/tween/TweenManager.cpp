#include "engine/tween/TweenManager.h"

#include <cmath>
#include <exception>

#include "engine/core/View.h"
#include "platform/core/Log.h"

namespace Engine {
namespace {

// Elapsed times are sums of frame steps: a tween that ends "at" a time must not miss it by a
// rounding error and slip a frame.
constexpr float kTimeTolerance = 1e-5f;

int ChannelCount(TweenProperty property) {
    switch (property) {
    case TweenProperty::LocalPosition:
    case TweenProperty::Scale:
    case TweenProperty::LocalRotation:
    case TweenProperty::WorldRotation: return 3;
    case TweenProperty::AnchoredPosition:
    case TweenProperty::Size: return 2;
    case TweenProperty::Color: return 4;
    default: return 1;
    }
}

bool IsRotation(TweenProperty property) {
    return property == TweenProperty::LocalRotation || property == TweenProperty::WorldRotation;
}

Vec3 NormalizedEuler(Vec3 e) { return {NormalizeDegrees(e.x), NormalizeDegrees(e.y), NormalizeDegrees(e.z)}; }

// The signed angle in (-180, 180] that takes `from` to `to` the short way.
float ShortestTurn(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

} // namespace

TweenManager::TweenManager(const TimeState& time, OwnerScope ownerScope, CurrentOwner currentOwner)
    : time_(time), ownerScope_(std::move(ownerScope)), currentOwner_(std::move(currentOwner)) {}

Tween TweenManager::Allocate(const Object& target, TweenProperty property, float duration) {
    std::uint32_t index = 0;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    const std::uint32_t generation = slot.generation;
    slot = Slot{};
    slot.generation = generation;
    slot.state = State::Active;
    slot.property = property;
    slot.target = &target;
    slot.targetWatch = target.Watch();
    slot.duration = duration;
    slot.createdFrame = time_.frameCount;
    if (Component* owner = currentOwner_ ? currentOwner_() : nullptr) {
        slot.hasLink = true;
        slot.link = owner;
        slot.linkWatch = owner->Watch();
    }
    active_.push_back(index);
    return Tween(this, index, generation);
}

Tween TweenManager::Create(View& view, TweenProperty property, Values to, float duration, RotateMode rotateMode) {
    Tween tween = Allocate(view, property, duration);
    Slot& slot = slots_[tween.index_];
    slot.view = &view;
    slot.to = to;
    slot.rotateMode = rotateMode;
    return tween;
}

Tween TweenManager::CreateFloat(const Object& target, std::function<float()> getter,
                                std::function<void(float)> setter, float to, float duration) {
    Tween tween = Allocate(target, TweenProperty::Float, duration);
    Slot& slot = slots_[tween.index_];
    slot.getter = std::move(getter);
    slot.setter = std::move(setter);
    slot.to = {to, 0, 0, 0};
    return tween;
}

TweenManager::Slot* TweenManager::Resolve(const Tween& tween) {
    if (tween.manager_ != this || tween.index_ >= slots_.size()) return nullptr;
    Slot& slot = slots_[tween.index_];
    return slot.generation == tween.generation_ && slot.state == State::Active ? &slot : nullptr;
}

const TweenManager::Slot* TweenManager::Resolve(const Tween& tween) const {
    return const_cast<TweenManager*>(this)->Resolve(tween);
}

bool TweenManager::TargetAlive(const Slot& slot) const {
    return slot.targetWatch.Alive() && (!slot.hasLink || slot.linkWatch.Alive());
}

namespace {

TweenManager::Values Read(View* view, TweenProperty property, const std::function<float()>& getter) {
    switch (property) {
    case TweenProperty::LocalPosition: { const Vec3 p = view->LocalPosition(); return {p.x, p.y, p.z, 0}; }
    case TweenProperty::LocalPositionX: return {view->LocalPosition().x};
    case TweenProperty::LocalPositionY: return {view->LocalPosition().y};
    case TweenProperty::LocalPositionZ: return {view->LocalPosition().z};
    case TweenProperty::AnchoredPosition: return {view->anchoredPosition.x, view->anchoredPosition.y};
    case TweenProperty::AnchoredPositionX: return {view->anchoredPosition.x};
    case TweenProperty::AnchoredPositionY: return {view->anchoredPosition.y};
    case TweenProperty::Scale: return {view->localScale.x, view->localScale.y, view->localScale.z};
    case TweenProperty::ScaleX: return {view->localScale.x};
    case TweenProperty::ScaleY: return {view->localScale.y};
    case TweenProperty::ScaleZ: return {view->localScale.z};
    case TweenProperty::LocalRotation: { const Vec3 e = NormalizedEuler(view->localEulerAngles); return {e.x, e.y, e.z}; }
    case TweenProperty::WorldRotation: { const Vec3 e = view->EulerAngles(); return {e.x, e.y, e.z}; }
    case TweenProperty::Color: return {view->color.r, view->color.g, view->color.b, view->color.a};
    case TweenProperty::ColorAlpha: return {view->color.a};
    case TweenProperty::GroupAlpha: return {view->alphaGroup ? view->alphaGroup->alpha : 1.0f};
    case TweenProperty::Size: return {view->sizeDelta.x, view->sizeDelta.y};
    case TweenProperty::Float: return {getter()};
    }
    return {};
}

void Write(View* view, TweenProperty property, const TweenManager::Values& v,
           const std::function<void(float)>& setter) {
    switch (property) {
    case TweenProperty::LocalPosition: view->SetLocalPosition({v[0], v[1], v[2]}); break;
    case TweenProperty::LocalPositionX: { Vec3 p = view->LocalPosition(); p.x = v[0]; view->SetLocalPosition(p); break; }
    case TweenProperty::LocalPositionY: { Vec3 p = view->LocalPosition(); p.y = v[0]; view->SetLocalPosition(p); break; }
    case TweenProperty::LocalPositionZ: { Vec3 p = view->LocalPosition(); p.z = v[0]; view->SetLocalPosition(p); break; }
    case TweenProperty::AnchoredPosition: view->anchoredPosition = {v[0], v[1]}; break;
    case TweenProperty::AnchoredPositionX: view->anchoredPosition.x = v[0]; break;
    case TweenProperty::AnchoredPositionY: view->anchoredPosition.y = v[0]; break;
    case TweenProperty::Scale: view->localScale = {v[0], v[1], v[2]}; break;
    case TweenProperty::ScaleX: view->localScale.x = v[0]; break;
    case TweenProperty::ScaleY: view->localScale.y = v[0]; break;
    case TweenProperty::ScaleZ: view->localScale.z = v[0]; break;
    case TweenProperty::LocalRotation: view->localEulerAngles = {v[0], v[1], v[2]}; break;
    case TweenProperty::WorldRotation: view->SetEulerAngles({v[0], v[1], v[2]}); break;
    case TweenProperty::Color: view->color = {v[0], v[1], v[2], v[3]}; break;
    case TweenProperty::ColorAlpha: view->color.a = v[0]; break;
    case TweenProperty::GroupAlpha: {
        AlphaGroup& group = view->alphaGroup ? *view->alphaGroup : view->AddAlphaGroup();
        group.alpha = v[0];
        break;
    }
    case TweenProperty::Size: view->sizeDelta = {v[0], v[1]}; break;
    case TweenProperty::Float: setter(v[0]); break;
    }
}

} // namespace

void TweenManager::Begin(Slot& slot) {
    slot.started = true;
    slot.from = Read(slot.view, slot.property, slot.getter);
    const int channels = ChannelCount(slot.property);
    for (int i = 0; i < channels; ++i) {
        if (slot.relative) {
            slot.to[i] += slot.from[i];
        } else if (IsRotation(slot.property) && slot.rotateMode == RotateMode::Fast) {
            slot.to[i] = slot.from[i] + ShortestTurn(slot.from[i], slot.to[i]);
        }
    }
}

void TweenManager::Apply(Slot& slot, float progress) {
    const bool backwards = slot.loopType == LoopType::Yoyo && slot.loopsDone % 2 == 1;
    const float eased = Evaluate(slot.ease, backwards ? 1 - progress : progress, slot.easeOvershoot, slot.easePeriod);
    Values value = slot.from;
    const int channels = ChannelCount(slot.property);
    for (int i = 0; i < channels; ++i) value[i] = slot.from[i] + (slot.to[i] - slot.from[i]) * eased;
    Write(slot.view, slot.property, value, slot.setter);
}

void TweenManager::Advance(std::uint32_t index, float dt) {
    Slot& slot = slots_[index];
    if (slot.delayLeft > 0) {
        if (dt + kTimeTolerance < slot.delayLeft) {
            slot.delayLeft -= dt;
            return;
        }
        dt = dt > slot.delayLeft ? dt - slot.delayLeft : 0;
        slot.delayLeft = 0;
    }
    if (!slot.started) Begin(slot);
    bool finished = false;
    float progress = 1;
    if (slot.duration <= 0) {
        finished = slot.loops != -1;
    } else {
        slot.elapsed += dt;
        while (slot.elapsed + kTimeTolerance >= slot.duration) {
            if (slot.loops != -1 && slot.loopsDone + 1 >= slot.loops) {
                finished = true;
                slot.elapsed = slot.duration;
                break;
            }
            slot.elapsed = slot.elapsed > slot.duration ? slot.elapsed - slot.duration : 0;
            ++slot.loopsDone;
        }
        progress = slot.elapsed / slot.duration;
    }
    Apply(slot, progress);  // may run a setter that makes tweens: `slot` is not used after this
    if (finished) Finish(index, true);
}

void TweenManager::Finish(std::uint32_t index, bool runCompletion) {
    Slot& slot = slots_[index];
    slot.state = State::Done;
    hasDone_ = true;
    if (!runCompletion || !slot.onComplete) return;
    std::function<void()> action = std::move(slot.onComplete);
    slot.onComplete = nullptr;
    Component* owner = slot.hasLink ? slot.link : nullptr;
    ++stepping_;
    try {
        ownerScope_(owner, action);
    } catch (const std::exception& error) {
        Platform::Log::ThrownError(owner != nullptr ? owner->TypeName() : "Tween", error.what());
    }
    --stepping_;
}

void TweenManager::CompleteNow(std::uint32_t index) {
    Slot& slot = slots_[index];
    if (slot.state != State::Active) return;
    if (!TargetAlive(slot)) {
        Finish(index, false);
        return;
    }
    if (!slot.started) {
        slot.delayLeft = 0;
        Begin(slot);
    }
    if (slot.loops > 0) slot.loopsDone = slot.loops - 1;
    Apply(slot, 1);
    Finish(index, true);
}

void TweenManager::Step() {
    ++stepping_;
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = active_[i];
        const Slot& slot = slots_[index];
        if (slot.state != State::Active || slot.createdFrame >= time_.frameCount) continue;
        if (!TargetAlive(slot)) {
            Finish(index, false);
            continue;
        }
        const float dt = slot.ignoreTimeScale ? time_.unscaledDeltaTime : time_.deltaTime;
        try {
            Advance(index, dt);
        } catch (const std::exception& error) {
            Platform::Log::ThrownError("Tween", error.what());
            Finish(index, false);
        }
    }
    --stepping_;
    Release();
}

int TweenManager::Kill(const Object& target, bool complete) {
    int killed = 0;
    ++stepping_;
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = active_[i];
        if (slots_[index].state != State::Active || slots_[index].target != &target) continue;
        ++killed;
        if (complete) CompleteNow(index);
        else Finish(index, false);
    }
    --stepping_;
    Release();
    return killed;
}

bool TweenManager::IsTweening(const Object& target) const {
    for (std::uint32_t index : active_) {
        const Slot& slot = slots_[index];
        if (slot.state == State::Active && slot.target == &target && TargetAlive(slot)) return true;
    }
    return false;
}

int TweenManager::CompleteAll() {
    int completed = 0;
    ++stepping_;
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (slots_[active_[i]].state != State::Active) continue;
        ++completed;
        CompleteNow(active_[i]);
    }
    --stepping_;
    Release();
    return completed;
}

int TweenManager::KillAll() {
    int killed = 0;
    for (std::uint32_t index : active_) {
        if (slots_[index].state == State::Active) {
            ++killed;
            Finish(index, false);
        }
    }
    Release();
    return killed;
}

std::size_t TweenManager::ActiveCount() const {
    std::size_t count = 0;
    for (std::uint32_t index : active_) {
        if (slots_[index].state == State::Active && TargetAlive(slots_[index])) ++count;
    }
    return count;
}

void TweenManager::Release() {
    if (!hasDone_ || stepping_ != 0) return;
    hasDone_ = false;
    std::erase_if(active_, [this](std::uint32_t index) {
        Slot& slot = slots_[index];
        if (slot.state != State::Done) return false;
        slot.state = State::Free;
        ++slot.generation;
        slot.onComplete = nullptr;
        slot.getter = nullptr;
        slot.setter = nullptr;
        free_.push_back(index);
        return true;
    });
}

// Tween handle.

Tween& Tween::SetDelay(float seconds) {
    if (auto* slot = manager_ ? manager_->Resolve(*this) : nullptr) slot->delayLeft = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (auto* slot = manager_ ? manager_->Resolve(*this) : nullptr) {
        slot->ease = ease;
        slot->easeOvershoot = overshootOrAmplitude;
        slot->easePeriod = period;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* slot = manager_ ? manager_->Resolve(*this) : nullptr) {
        slot->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        slot->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto* slot = manager_ ? manager_->Resolve(*this) : nullptr) {
        if (!slot->started) slot->relative = relative;
    }
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (auto* slot = manager_ ? manager_->Resolve(*this) : nullptr) slot->ignoreTimeScale = ignore;
    return *this;
}

Tween& Tween::SetLink(const Component& component) {
    if (auto* slot = manager_ ? manager_->Resolve(*this) : nullptr) {
        slot->hasLink = true;
        slot->link = const_cast<Component*>(&component);
        slot->linkWatch = component.Watch();
    }
    return *this;
}

Tween& Tween::Unlink() {
    if (auto* slot = manager_ ? manager_->Resolve(*this) : nullptr) {
        slot->hasLink = false;
        slot->link = nullptr;
        slot->linkWatch = {};
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    if (auto* slot = manager_ ? manager_->Resolve(*this) : nullptr) slot->onComplete = std::move(action);
    return *this;
}

bool Tween::IsActive() const {
    const auto* slot = manager_ ? manager_->Resolve(*this) : nullptr;
    return slot != nullptr && manager_->TargetAlive(*slot);
}

void Tween::Kill(bool complete) {
    if (manager_ == nullptr || manager_->Resolve(*this) == nullptr) return;
    if (complete) manager_->CompleteNow(index_);
    else manager_->Finish(index_, false);
    manager_->Release();
}

} // namespace Engine
