#pragma once
// The host's external-address opener: there is no browser, so each address is logged and kept,
// in order, for whoever drives the client (the demo, tests) to read.

#include "platform_if/device/ExternalAddresses.h"

#include <mutex>
#include <string>
#include <vector>

namespace Norvale::Host {

class RecordingAddressOpener final : public Engine::IAddressOpener {
  public:
    void Open(const std::string& url) override;
    std::vector<std::string> Opened() const;

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> opened_;
};

}  // namespace Norvale::Host
