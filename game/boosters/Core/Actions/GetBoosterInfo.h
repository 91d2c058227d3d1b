#pragma once
// How much of a finished game's score can still be boosted (0 when nothing can).

#include "app/di/Constructors.h"
#include "game/boosters/Core/Services/BoosterGateway.h"

#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>

namespace Norvale::Features::Boosters::Core::Actions {

class GetBoosterInfo {
  public:
    using Constructors = std::tuple<Application::Ctor<Services::BoosterGateway>>;
    explicit GetBoosterInfo(std::shared_ptr<Services::BoosterGateway> gateway)
        : gateway_(std::move(gateway)) {}

    Reactive::Observable<Domain::BoosterInfo> Execute(std::int64_t gameId) {
        return gateway_->GetBoosterInfo(gameId);
    }

  private:
    std::shared_ptr<Services::BoosterGateway> gateway_;
};

}  // namespace Norvale::Features::Boosters::Core::Actions
