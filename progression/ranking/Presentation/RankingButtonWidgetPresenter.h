#pragma once
// Refreshes the ranking cache whenever the ranking button is enabled (a reply still on its way
// when it is disabled is dropped) and opens the ranking when it is clicked.

#include "platform_if/rx/CompositeDisposable.h"
#include "progression/ranking/Core/Actions/RefreshSeasonalRanking.h"
#include "progression/ranking/Presentation/RankingButtonWidget.h"

#include <memory>

namespace Norvale::Features::Ranking::Presentation {

class RankingButtonWidgetPresenter final {
  public:
    RankingButtonWidgetPresenter(RankingButtonWidget& widget,
                                 std::shared_ptr<Core::Actions::RefreshSeasonalRanking> refresh);
    ~RankingButtonWidgetPresenter();
    RankingButtonWidgetPresenter(const RankingButtonWidgetPresenter&) = delete;
    RankingButtonWidgetPresenter& operator=(const RankingButtonWidgetPresenter&) = delete;

  private:
    void Present();
    void Clear();
    void ShowRanking();

    RankingButtonWidget& widget_;
    std::shared_ptr<Core::Actions::RefreshSeasonalRanking> refresh_;
    Reactive::CompositeDisposable disposables_;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Ranking::Presentation
