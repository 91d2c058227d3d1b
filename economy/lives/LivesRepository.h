#pragma once
// Where the lives count and the recharge start date are kept. An empty stored text is absent.

#include "core/maybe/Maybe.h"
#include "platform_if/runtime/DateTime.h"

#include <cstdint>

namespace Norvale::Features::Lives {

class LivesRepository {
  public:
    virtual ~LivesRepository() = default;

    virtual Functional::Maybe::Maybe<std::int32_t> GetLives() = 0;
    virtual void SetLives(std::int32_t lives) = 0;
    virtual Functional::Maybe::Maybe<System::DateTime> GetRepositionStartDate() = 0;
    // Nothing clears the date.
    virtual void SetRepositionStartDate(const Functional::Maybe::Maybe<System::DateTime>& date) = 0;
};

}  // namespace Norvale::Features::Lives
