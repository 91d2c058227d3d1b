#pragma once
// What the reward popup's presenter sees of it: its claim button's event, the rewards it shows
// and closing it.

#include "app/shared/ui/Presentable.h"
#include "platform_if/scene/Event.h"

#include <cstdint>

namespace Norvale::Features::Missions::Presentation {

class MissionsRewardPopup : public Application::SharedUI::Presentable {
  public:
    virtual Scene::Event<>& OnClaim() = 0;
    // Shows the rewards of the loaded mission; the claim can be pressed from then on.
    virtual void Show(std::int64_t coins, std::int64_t boosters) = 0;
    // Dismisses the top overlay.
    virtual void Close() = 0;
};

}  // namespace Norvale::Features::Missions::Presentation
