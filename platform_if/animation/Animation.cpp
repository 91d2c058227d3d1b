/*
 * Plays one clip at a time through a ClipPlayback. Play swaps in a new playback for the clip it
 * finds, Update feeds the world's frame time to Advance, and the result of that step becomes
 * playing_, which is how a finished clip ends.
 */
#include "platform_if/animation/Animation.h"

#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/World.h"

namespace Norvale::Animation {

void Animation::AddClip(std::shared_ptr<AnimationClip> clip) {
    clips_.push_back(std::move(clip));
}

// When two clips share a name, the one added first is found.
std::shared_ptr<AnimationClip> Animation::GetClip(const std::string& name) const {
    for (const auto& clip : clips_) {
        if (clip->Name() == name) return clip;
    }
    return nullptr;
}

bool Animation::Play(const std::string& clipName) {
    auto clip = GetClip(clipName);
    // An unknown name returns here, leaving the current playback untouched.
    if (clip == nullptr) return false;
    playback_ = ClipPlayback(std::move(clip));
    playing_ = true;
    return true;
}

bool Animation::Play() {
    return !clips_.empty() && Play(clips_.front()->Name());
}

bool Animation::IsPlaying(const std::string& clipName) const {
    return playing_ && playback_.Clip() != nullptr && playback_.Clip()->Name() == clipName;
}

void Animation::Advance(float delta) {
    if (!playing_) return;
    // Held, so that a receiver that destroys the object still finishes this step safely.
    const auto owner = GameObject();
    playing_ = playback_.Advance(delta * speed_, owner.get());
}

void Animation::Update() {
    Advance(World().DeltaTime());
}

}  // namespace Norvale::Animation
