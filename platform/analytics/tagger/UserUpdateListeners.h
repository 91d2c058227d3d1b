#pragma once
// The listeners of one UserInfo. The list is copied on every change and swapped in atomically,
// so listeners can be added and removed from any thread, also while it runs; a run calls the
// listeners of the list as it was when the run began, in the order they were added.
//
//   auto token = listeners.Add([](UserInfo& info) { sdk.SetUserId(info.Id()); });
//   listeners.Remove(token);

#include "platform/analytics/tagger/Delegates.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Norvale::Analytics {

class UserUpdateListeners {
  public:
    using Token = std::uint64_t;

    UserUpdateListeners() = default;
    UserUpdateListeners(const UserUpdateListeners&) = delete;
    UserUpdateListeners& operator=(const UserUpdateListeners&) = delete;

    // A null handler is not added (the token removes nothing).
    Token Add(UserUpdateEvent handler);
    // Removing a token that is not there (any more) does nothing.
    void Remove(Token token);

    // Calls every listener with `userInfo`; the first error stops the run and reaches the caller.
    void Invoke(UserInfo& userInfo) const;

    std::size_t Count() const;

  private:
    struct Entry {
        Token token;
        std::shared_ptr<const UserUpdateEvent> handler;
    };
    using List = std::vector<Entry>;

    std::atomic<std::shared_ptr<const List>> list_{std::make_shared<const List>()};
    std::atomic<Token> lastToken_{0};
};

}  // namespace Norvale::Analytics
