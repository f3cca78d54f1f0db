#pragma once
// A decoded sound, shared by every player that plays it. Each mixer backend keeps its own
// sample data in a subclass; the base knows the clip's name and length.

#include <memory>
#include <string>

namespace Engine {

class AudioClip {
public:
    AudioClip(std::string name, double durationSeconds) : name_(std::move(name)), duration_(durationSeconds) {}
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    virtual ~AudioClip() = default;

    // The file's name without folder and extension ("Click" for sounds/Click.wav).
    const std::string& name() const { return name_; }
    double durationSeconds() const { return duration_; }

private:
    std::string name_;
    double duration_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace Engine
