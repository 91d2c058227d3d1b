#pragma once
// Lives in the signed-in player's preferences: the count as decimal text under
// "LivesRepository_lives", the recharge start as round-trip date text under
// "LivesRepository_repositionDate". A stored text that does not parse is logged and read as
// absent, so a damaged store gives a fresh player's lives instead of a failure on every race.

#include "app/di/Constructors.h"
#include "app/shared/storage/UserLocalStorage.h"
#include "economy/lives/LivesRepository.h"

#include <memory>
#include <tuple>

namespace Norvale::Features::Lives {

class LocalLivesRepository final : public LivesRepository {
  public:
    static constexpr const char* LivesCounter = "LivesRepository_lives";
    static constexpr const char* RepositionDate = "LivesRepository_repositionDate";

    using Constructors = std::tuple<Application::Ctor<Application::UserLocalStorage>>;
    explicit LocalLivesRepository(std::shared_ptr<Application::UserLocalStorage> storage);

    Functional::Maybe::Maybe<std::int32_t> GetLives() override;
    void SetLives(std::int32_t lives) override;
    Functional::Maybe::Maybe<System::DateTime> GetRepositionStartDate() override;
    void SetRepositionStartDate(const Functional::Maybe::Maybe<System::DateTime>& date) override;

  private:
    std::shared_ptr<Application::UserLocalStorage> storage_;
};

}  // namespace Norvale::Features::Lives
