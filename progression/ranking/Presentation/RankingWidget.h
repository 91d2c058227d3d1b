#pragma once
// What the ranking list presenter sees of the scrolling list: rows, league separators, the
// content's height and the scroll to the player's row.

#include "app/shared/ui/Presentable.h"
#include "app/shared/values/UserId.h"
#include "core/maybe/Maybe.h"
#include "progression/leagues/Core/Domain/League.h"
#include "progression/ranking/Core/Domain/RankingPosition.h"
#include "progression/ranking/Core/Domain/Season.h"

namespace Norvale::Features::Ranking::Presentation {

class RankingWidget : public Application::SharedUI::Presentable {
  public:
    // A row at the end of the list, drawn from the template of the position's tier.
    virtual void Add(const Core::Domain::RankingPosition& position,
                     const Functional::Maybe::Maybe<Core::Domain::Reward>& reward,
                     bool isCurrentPlayer) = 0;
    // Removes every row and separator.
    virtual void Clear() = 0;
    virtual void ScrollToPlayer(const Application::UserId& user, bool smooth) = 0;
    virtual void AddLeaguePromoteSeparator(const Leagues::Core::Domain::League& next) = 0;
    virtual void AddLeagueDescentSeparator(const Leagues::Core::Domain::League& previous) = 0;
    // Makes the content tall enough for every child.
    virtual void FixContentHeight() = 0;
};

}  // namespace Norvale::Features::Ranking::Presentation
