#pragma once
// What the obstacles and the coin share: once placed far to the right they follow one track
// layer, moving left exactly as far as it scrolls, and every frame while active they publish the
// x of their hit point (local x - 295), against which the cars test crashes and pick-ups.
// Disabling a prop ends its follow.

#include "game/carrace/BackgroundImage.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Subject.h"
#include "platform_if/scene/Component.h"

#include <memory>

namespace Norvale::Features::Gameplay::CarRace {

class TrackProp : public Scene::Component {
  public:
    static constexpr float HitpointXOffset = -295.0f;
    static constexpr float MaxRandomPositionOffset = 550.0f;

    // The layer to follow.
    void Setup(std::shared_ptr<BackgroundImage> trackBackground) {
        trackBackground_ = std::move(trackBackground);
    }
    const std::shared_ptr<BackgroundImage>& TrackBackground() const { return trackBackground_; }
    void SetLocalX(float x);
    Reactive::Observable<float> GetHitPointXPositionStream() const {
        return hitPoint_->AsObservable();
    }
    void Hide();

  protected:
    // Places the prop at aproxStartX + U[0, 550], follows the track from its next scroll on
    // (the first distance it hears is the reference), then activates the prop. An earlier follow
    // ends first, so a prop never moves twice per scroll.
    void Follow(float aproxStartX);
    // Stops following; the prop stays where it is.
    void StopFollowing() { subscriptions_.Clear(); }

    void Update() override;
    void OnDisable() override { StopFollowing(); }
    void OnDestroy() override { StopFollowing(); }

  private:
    std::shared_ptr<BackgroundImage> trackBackground_;
    Reactive::CompositeDisposable subscriptions_;
    std::shared_ptr<Reactive::Subject<float>> hitPoint_ =
        std::make_shared<Reactive::Subject<float>>();
};

}  // namespace Norvale::Features::Gameplay::CarRace
