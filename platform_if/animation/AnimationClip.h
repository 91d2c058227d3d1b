#pragma once
// An animation clip: a named length of animation, looping or not, with timed events. An event
// names a function; when playback reaches its time, every component of the playing object that
// receives animation events is told (IAnimationEventReceiver). Clips are shared: a change to a
// clip reaches every player of it.

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Animation {

struct AnimationEvent {
    AnimationEvent() = default;
    AnimationEvent(float eventTime, std::string function)
        : time(eventTime), functionName(std::move(function)) {}

    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

class AnimationClip {
  public:
    AnimationClip(std::string name, float length, bool loop = false)
        : name_(std::move(name)), length_(length), loop_(loop) {}

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    const std::vector<AnimationEvent>& Events() const { return events_; }
    void AddEvent(AnimationEvent event) { events_.push_back(std::move(event)); }

  private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<AnimationEvent> events_;
};

// Implemented by components that take a clip's events.
class IAnimationEventReceiver {
  public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace Norvale::Animation
