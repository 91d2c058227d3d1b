#pragma once
// A car's parts progress: the text "current/total" and an image filled by current / total. An
// animation moves both from one count to another; a new animation, or the bar's end, stops it.
//
//   bar->SetProgress(1, 2);                                   // "1/2", half full
//   bar->AnimateProgress(1, 2, 2, 2.0f, [] { Unlock(); });    // to "2/2" over 2 s

#include "platform_if/rx/SerialDisposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/Text.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Norvale::Features::Customization::VantaDelivery {

class ProgressBar final : public Scene::Component {
  public:
    // Set by the template.
    std::shared_ptr<UI::Label> text;
    std::shared_ptr<UI::Image> progress;

    void SetProgress(std::int32_t current, std::int32_t total);
    // Tweens linearly from `from` to `to` over `duration` seconds, showing the whole part of each
    // value, then runs `onAnimationEnd`. Stops the animation running before.
    void AnimateProgress(float from, float to, std::int32_t total, float duration,
                         std::function<void()> onAnimationEnd);

  protected:
    void OnDestroy() override;

  private:
    void Show(float current, std::int32_t shownCurrent, std::int32_t total);

    std::shared_ptr<Reactive::SerialDisposable> disposables_ =
        std::make_shared<Reactive::SerialDisposable>();
};

}  // namespace Norvale::Features::Customization::VantaDelivery
