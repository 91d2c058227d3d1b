/*
 * Chains the sign-in steps into one deferred stream, so storage is read anew at each subscription
 * and nothing is sent before one. Without a stored account, registration, storing and the country
 * step follow in that order; with one, just the country step may still be due. The two paths that
 * send something share RegisterCountry, whose unit is swapped for the account, so a country step
 * that ends empty yields no account.
 */
#include "app/auth/Authenticate.h"

#include "platform_if/random/Random.h"
#include "platform_if/rx/Sources.h"

#include <algorithm>
#include <cmath>

namespace Norvale::Application {

Authenticate::Authenticate(std::shared_ptr<AuthenticationGateway> authenticationGateway,
                           std::shared_ptr<UserDetailsRepository> userDetailsRepository,
                           std::shared_ptr<CountryResolverService> countryResolverService,
                           std::shared_ptr<LocalStorage> localStorage)
    : authenticationGateway_(std::move(authenticationGateway)),
      userDetailsRepository_(std::move(userDetailsRepository)),
      countryResolverService_(std::move(countryResolverService)),
      localStorage_(std::move(localStorage)) {}

Reactive::Observable<UserDetails> Authenticate::Execute() {
    return Reactive::Defer([this]() -> Reactive::Observable<UserDetails> {
        const auto stored = userDetailsRepository_->Get();
        if (!stored.HasValue()) return RegisterGuest();
        const UserDetails account = stored.Value();
        if (!CountryPendingFor(account.UserId())) return Reactive::Return(account);
        return RegisterCountry(account.UserId()).Select([account](const Reactive::Unit&) {
            return account;
        });
    });
}

Reactive::Observable<UserDetails> Authenticate::RegisterGuest() {
    return authenticationGateway_->RegisterGuestUser(Functional::Maybe::Nothing)
        .SelectMany([this](const UserDetails& registered) {
            userDetailsRepository_->Set(UserDetails(registered.UserId(), PickUsername(),
                                                    registered.Email(), registered.LoginCookie()));
            localStorage_->SetString(CountryPendingKey, registered.UserId().ToString());
            localStorage_->Save();
            return RegisterCountry(registered.UserId()).Select([registered](const Reactive::Unit&) {
                return registered;
            });
        });
}

Reactive::Observable<Reactive::Unit> Authenticate::RegisterCountry(const UserId& userId) {
    return countryResolverService_->GetCountry()
        .SelectMany([gateway = authenticationGateway_, userId](const std::string& country) {
            return gateway->RegisterUserCountry(userId, country);
        })
        .Do([storage = localStorage_](const Reactive::Unit&) {
            // Do runs for a value, so a country step that ends empty or with an error skips this
            // and leaves the mark in place.
            storage->DeleteKey(CountryPendingKey);
            storage->Save();
        });
}

// The mark holds an id and not a flag, so one left by another account has no effect: a mark of 5
// does not match account 6.
bool Authenticate::CountryPendingFor(const UserId& userId) const {
    return localStorage_->GetString(CountryPendingKey) == userId.ToString();
}

std::string Authenticate::PickUsername() {
    // Count is 89999, so a draw of 0.5 gives offset 44999 and "Racer54999". A draw of 1.0 gives
    // 89999, which the clamp lowers to 89998.
    constexpr int Lowest = 10000;
    constexpr int Count = 99999 - Lowest;
    const int offset = static_cast<int>(std::floor(Engine::Random::Value() * Count));
    return "Racer" + std::to_string(Lowest + std::clamp(offset, 0, Count - 1));
}

}  // namespace Norvale::Application
