#pragma once
// What the mission widget's presenter sees of it: its claim button's event, the three states
// (waiting with the time left, progress, completed), the progress animation, the rewards of its
// tooltip, and hiding itself.

#include "app/shared/ui/Presentable.h"
#include "platform_if/runtime/TimeSpan.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"
#include "platform_if/scene/Event.h"

#include <cstdint>

namespace Norvale::Features::Missions::Presentation {

class MissionWidgetView : public Application::SharedUI::Presentable {
  public:
    virtual Scene::Event<>& OnClaim() = 0;
    virtual void ShowTimeLeft(System::TimeSpan timeLeft) = 0;
    virtual void ShowMissionCompleted() = 0;
    virtual void ShowMissionProgress(std::int32_t current, std::int32_t total) = 0;
    // Shows `previous`, eases the bar to `next` and shows it; one unit once it shows `next`.
    virtual Reactive::Observable<Reactive::Unit> AnimateMissionProgress(std::int32_t previous,
                                                                        std::int32_t next,
                                                                        std::int32_t total) = 0;
    virtual void SetTooltipRewards(std::int64_t coins, std::int64_t boosters) = 0;
    // Deactivates the widget, which disables it.
    virtual void Hide() = 0;
};

}  // namespace Norvale::Features::Missions::Presentation
