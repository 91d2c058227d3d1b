/*
 * Moves a clip's time forward and sends the events it passes to the receiving components of a
 * scene object. Advance cuts each step into spans of clip time, and Fire delivers the events
 * inside one span. A span includes its start only on the first step or after a wrap, so an event
 * on the border of two steps fires once.
 */
#include "platform_if/animation/ClipPlayback.h"

#include "platform_if/scene/GameObject.h"

namespace Norvale::Animation {

void ClipPlayback::Fire(float from, float to, bool includeFrom,
                        Scene::GameObject* receivers) const {
    if (receivers == nullptr) return;
    for (const AnimationEvent& event : clip_->Events()) {
        const bool after = includeFrom ? event.time >= from : event.time > from;
        if (!after || event.time > to) continue;
        // Walks a copy, so a receiver may add or remove components while it handles the event.
        for (const auto& component : std::vector(receivers->Components())) {
            if (auto* receiver = dynamic_cast<IAnimationEventReceiver*>(component.get())) {
                receiver->OnAnimationEvent(event);
            }
        }
    }
}

bool ClipPlayback::Advance(float delta, Scene::GameObject* receivers) {
    if (clip_ == nullptr) return false;
    const float length = clip_->Length();
    const bool first = !started_;
    started_ = true;
    float from = time_;
    float to = time_ + delta;
    // Handled apart because the wrap loop below would subtract 0 for ever.
    if (length <= 0) {
        Fire(0, 0, true, receivers);
        time_ = 0;
        return clip_->Loop();
    }
    if (!clip_->Loop()) {
        if (to >= length) {
            Fire(from, length, first, receivers);
            time_ = length;
            return false;
        }
        Fire(from, to, first, receivers);
        time_ = to;
        return true;
    }
    bool includeFrom = first;
    // With length 1, time 0.9 and delta 1.3, this fires 0.9 to 1, then 0 to 1, then 0 to 0.2.
    while (to >= length) {
        Fire(from, length, includeFrom, receivers);
        to -= length;
        from = 0;
        // After a wrap the events at 0 belong to the new cycle, those at the end to the old one.
        includeFrom = true;
        if (to < length) {
            Fire(0, to, true, receivers);
            time_ = to;
            return true;
        }
    }
    Fire(from, to, includeFrom, receivers);
    time_ = to;
    return true;
}

}  // namespace Norvale::Animation
