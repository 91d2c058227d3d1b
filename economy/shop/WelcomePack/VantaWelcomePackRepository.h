#pragma once
// The welcome pack's state in the player's own keys, timed on the registry's clock (the device's
// UTC time, so setting the device clock moves the window). The window's start is stored in the
// round-trip format; a stored start that does not read is logged and counts as a window that is
// over, and is never replaced, so a broken value cannot reopen the offer. A flag is set only by
// a stored 1.

#include "app/di/Constructors.h"
#include "app/shared/clock/Clock.h"
#include "app/shared/storage/UserLocalStorage.h"
#include "economy/shop/WelcomePack/WelcomePackRepository.h"

#include <memory>
#include <string>
#include <tuple>

namespace Norvale::Features::Shop::WelcomePack {

class VantaWelcomePackRepository final : public WelcomePackRepository {
  public:
    static constexpr const char* DateKey = "WelcomePackFirstShowDate";
    static constexpr const char* ShowedFirstKey = "WelcomePackShowedFirst";
    static constexpr const char* ShowedSecondKey = "WelcomePackShowedSecond";
    static constexpr const char* PurchasedKey = "WelcomePackPurchased";
    static System::TimeSpan CountdownLength() { return System::TimeSpan::FromHours(48); }

    using Constructors =
        std::tuple<Application::Ctor<Application::UserLocalStorage, Application::Clock>>;
    VantaWelcomePackRepository(std::shared_ptr<Application::UserLocalStorage> storage,
                               std::shared_ptr<Application::Clock> clock);

    void StartCountdownForFirstTime() override;
    Functional::Maybe::Maybe<System::TimeSpan> GetTimeLeft() override;
    void SetShowedFirst() override;
    bool GetShowedFirst() override;
    void SetShowedSecond() override;
    bool GetShowedSecond() override;
    void SetPurchased() override;
    bool GetPurchased() override;

  private:
    bool IsSet(const std::string& key);

    std::shared_ptr<Application::UserLocalStorage> storage_;
    std::shared_ptr<Application::Clock> clock_;
};

}  // namespace Norvale::Features::Shop::WelcomePack
