#pragma once

#include "platform/ads/domain/AdSpaceEnums.h"

#include <string>

namespace Norvale::XAds::Scripts {

// One space as the library uses it: the game's name for it, the ad network's id, where and how
// it shows. Setters return the object so that calls chain.
class AdSpaceConfig {
  public:
    AdSpaceConfig& SetName(std::string name) {
        name_ = std::move(name);
        return *this;
    }
    AdSpaceConfig& SetId(std::string id) {
        id_ = std::move(id);
        return *this;
    }
    AdSpaceConfig& SetServer(AdSpaceServer server) {
        server_ = server;
        return *this;
    }
    AdSpaceConfig& SetPosition(AdSpacePosition position) {
        position_ = position;
        return *this;
    }
    AdSpaceConfig& SetType(AdSpaceType type) {
        type_ = type;
        return *this;
    }

    const std::string& GetName() const { return name_; }
    const std::string& GetId() const { return id_; }
    AdSpaceServer GetServer() const { return server_; }
    AdSpacePosition GetPosition() const { return position_; }
    AdSpaceType GetType() const { return type_; }

    bool operator==(const AdSpaceConfig&) const = default;

  private:
    std::string name_;
    std::string id_;
    AdSpaceServer server_ = AdSpaceServer::DFP;
    AdSpacePosition position_ = AdSpacePosition::TOP;
    AdSpaceType type_ = AdSpaceType::BANNER;
};

}  // namespace Norvale::XAds::Scripts
