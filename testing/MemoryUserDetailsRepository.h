/*
 * Holds one optional account in memory and announces user id changes through a subject. Set
 * replaces the stored account, and both GetId and GetUser derive their results from it, so they
 * are empty whenever it is. Clear empties the account without telling subscribers.
 */
#pragma once
// A stored account in memory for tests of what reads and writes it.
//
//   auto repository = std::make_shared<Norvale::Testing::MemoryUserDetailsRepository>();
//   repository->Set(UserDetails(UserId(42), "Racer", Nothing, "sid=1"));

#include "app/shared/account/UserDetailsRepository.h"
#include "platform_if/rx/Subject.h"

#include <memory>

namespace Norvale::Testing {

class MemoryUserDetailsRepository final : public Application::UserDetailsRepository {
  public:
    Functional::Maybe::Maybe<Application::UserDetails> Get() const override { return details_; }
    void Set(const Application::UserDetails& userDetails) override {
        // Worked out before details_ is overwritten. Setting user 42 twice announces 42 once;
        // after Clear, setting 42 announces it again because nothing is stored.
        const bool changed =
            !details_.HasValue() || !(details_.Value().UserId() == userDetails.UserId());
        details_ = Functional::Maybe::ToMaybe(userDetails);
        ++sets_;
        // Comes after the store, so a subscriber that calls Get from its callback already sees the
        // new account.
        if (changed) updates_->OnNext(userDetails.UserId());
    }
    void Clear() override { details_ = Functional::Maybe::Nothing; }
    Reactive::Observable<Application::UserId> OnUserIdUpdate() const override {
        return updates_->AsObservable();
    }
    Functional::Maybe::Maybe<Application::UserId> GetId() const override {
        return details_.Select([](const Application::UserDetails& d) { return d.UserId(); });
    }
    Functional::Maybe::Maybe<Application::User> GetUser() const override {
        return details_.Select([](const Application::UserDetails& d) { return d.GetUser(); });
    }

    // How many times Set was called.
    int Sets() const { return sets_; }

  private:
    Functional::Maybe::Maybe<Application::UserDetails> details_;
    std::shared_ptr<Reactive::Subject<Application::UserId>> updates_ =
        std::make_shared<Reactive::Subject<Application::UserId>>();
    int sets_ = 0;
};

}  // namespace Norvale::Testing
