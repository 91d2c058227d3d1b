#pragma once
// The question panel's seconds label: counts whole seconds down to an end time and empties itself
// once less than one second is left, never showing 0.
//
//   timerView->StartTimer(question.SecondsToAnswer, [bus] {
//   bus->Publish("QuestionTimeUpInternalEvent", nullptr); });

#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Text.h"

#include <functional>
#include <memory>

namespace Norvale::Features::Gameplay::Hud {

class VantaTimerView : public Scene::Component {
  public:
    // Set in the template.
    std::shared_ptr<UI::TextGraphic> timerText;

    // Replaces a countdown still running; `onFinish` runs on the first frame with less than one
    // whole second left, after the label has been emptied.
    void StartTimer(float seconds, std::function<void()> onFinish);
    void StopTimer();

  protected:
    void OnDisable() override;

  private:
    void Clear();
    void SetText(long long seconds);

    std::shared_ptr<Reactive::CompositeDisposable> disposables_ =
        std::make_shared<Reactive::CompositeDisposable>();
    long long shown_ = 0;
};

}  // namespace Norvale::Features::Gameplay::Hud
