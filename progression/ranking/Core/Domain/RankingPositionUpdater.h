#pragma once
// Moves the ranking list to the player's new place; the list presenter implements it.

namespace Norvale::Features::Ranking::Core::Domain {

class RankingPositionUpdater {
  public:
    virtual ~RankingPositionUpdater() = default;
    virtual void UpdatePlayerPosition() = 0;
};

}  // namespace Norvale::Features::Ranking::Core::Domain
