#pragma once
// The player's social-network identity. It has no equality of its own: compare `FacebookId()`.

#include <string>
#include <utility>

namespace Norvale::Application {

class SocialId {
  public:
    SocialId() = default;
    explicit SocialId(std::string facebookId) : facebookId_(std::move(facebookId)) {}

    const std::string& FacebookId() const { return facebookId_; }

  private:
    std::string facebookId_;
};

}  // namespace Norvale::Application
