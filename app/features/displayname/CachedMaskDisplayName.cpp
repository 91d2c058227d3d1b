/*
 * Swaps the current player's user for a cached one with the local name, leaving users with another
 * id unchanged. Both Execute overloads call FillCache first, which reads the repository until it
 * finds an account and then never again, so later name changes must come through the string
 * overload.
 */
#include "app/features/displayname/CachedMaskDisplayName.h"

namespace Norvale::Features::DisplayName {

using Application::User;

CachedMaskDisplayName::CachedMaskDisplayName(
    std::shared_ptr<Application::UserDetailsRepository> userDetailsRepository)
    : userDetailsRepository_(std::move(userDetailsRepository)) {}

void CachedMaskDisplayName::FillCache() {
    if (cache_.HasValue()) return;
    const auto details = userDetailsRepository_->Get();
    // The miss is not remembered, so the next call looks again.
    if (!details.HasValue()) return;
    cache_ = Functional::Maybe::ToMaybe(
        User(details.Value().UserId(), Functional::Maybe::Nothing, details.Value().Username()));
}

User CachedMaskDisplayName::Execute(const User& user) {
    FillCache();
    if (cache_.HasValue() && cache_.Value().UserId() == user.UserId()) return cache_.Value();
    return user;
}

void CachedMaskDisplayName::Execute(const std::string& newDisplayName) {
    FillCache();
    if (!cache_.HasValue()) return;
    const User& current = cache_.Value();
    cache_ = Functional::Maybe::ToMaybe(User(current.UserId(), current.SocialId(), newDisplayName));
}

}  // namespace Norvale::Features::DisplayName
