#pragma once
// The player's account number: what goes into request paths, storage keys and feature-toggle
// look-ups, in its text form.

#include <cstdint>
#include <string>

namespace Norvale::Application {

class UserId {
  public:
    UserId() = default;
    explicit UserId(std::int64_t id) : id_(id) {}

    std::int64_t Id() const { return id_; }

    bool operator==(const UserId&) const = default;
    // The 64-bit integer hash: the low 32 bits XOR the high 32 bits.
    std::int32_t GetHashCode() const {
        return static_cast<std::int32_t>(static_cast<std::uint64_t>(id_) ^
                                         (static_cast<std::uint64_t>(id_) >> 32));
    }
    // In decimal, with a minus sign when negative.
    std::string ToString() const { return std::to_string(id_); }

  private:
    std::int64_t id_ = 0;
};

}  // namespace Norvale::Application
