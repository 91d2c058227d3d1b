#pragma once
// The seasonal ranking popup as its presenter sees it: nothing beyond being shown and hidden.

#include "app/shared/ui/Presentable.h"

namespace Norvale::Features::Ranking::Presentation {

class SeasonalRankingPopup : public Application::SharedUI::Presentable {};

}  // namespace Norvale::Features::Ranking::Presentation
