#pragma once
// The button that leads to the seasonal ranking popup.

#include "app/shared/ui/Presentable.h"
#include "platform_if/scene/Event.h"

namespace Norvale::Features::Ranking::Presentation {

class RankingButtonWidget : public Application::SharedUI::Presentable {
  public:
    virtual Scene::Event<>& OnClick() = 0;
    virtual void OpenRanking() = 0;
};

}  // namespace Norvale::Features::Ranking::Presentation
