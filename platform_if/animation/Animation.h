#pragma once
// The clip player: a list of named clips, of which one plays at a time, moved on by the scaled
// frame time. Playing restarts a clip from its start; a clip that does not loop stops at its end.

#include "platform_if/animation/ClipPlayback.h"
#include "platform_if/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Animation {

class Animation : public Scene::Component {
  public:
    // The clips in the order they were added; the first becomes the default clip.
    void AddClip(std::shared_ptr<AnimationClip> clip);
    const std::vector<std::shared_ptr<AnimationClip>>& Clips() const { return clips_; }
    std::shared_ptr<AnimationClip> GetClip(const std::string& name) const;

    // Stops what plays and plays the named clip from its start; false when there is none.
    bool Play(const std::string& clipName);
    bool Play();
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    bool IsPlaying(const std::string& clipName) const;
    float Time() const { return playback_.Time(); }
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // Moves playback on by delta seconds (the frame's Update does this with the frame time).
    void Advance(float delta);

  protected:
    void Update() override;

  private:
    std::vector<std::shared_ptr<AnimationClip>> clips_;
    ClipPlayback playback_;
    bool playing_ = false;
    float speed_ = 1;
};

}  // namespace Norvale::Animation
