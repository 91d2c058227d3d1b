#pragma once
// One clip being played: its time, and the events crossed when the time moves on. Shared by the
// clip player (Animation) and the state machine (Animator).

#include "platform_if/animation/AnimationClip.h"

#include <memory>

namespace Norvale::Scene {
class GameObject;
}

namespace Norvale::Animation {

class ClipPlayback {
  public:
    ClipPlayback() = default;
    explicit ClipPlayback(std::shared_ptr<AnimationClip> clip) : clip_(std::move(clip)) {}

    const std::shared_ptr<AnimationClip>& Clip() const { return clip_; }
    float Time() const { return time_; }

    // Moves the time on by delta seconds, telling the object's receivers of every event crossed:
    // an event fires when the time passes from before it to at or after it (an event at 0 fires on
    // the first step). A looping clip wraps and fires again; a clip that does not loop stops at
    // its end. Returns false once a clip that does not loop has reached its end.
    bool Advance(float delta, Scene::GameObject* receivers);

  private:
    void Fire(float from, float to, bool includeFrom, Scene::GameObject* receivers) const;

    std::shared_ptr<AnimationClip> clip_;
    float time_ = 0;
    bool started_ = false;
};

}  // namespace Norvale::Animation
