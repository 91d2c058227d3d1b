#pragma once
// Opening an address outside the client (a web page in the system's browser).
//
//   Engine::ExternalAddresses::Open("https://www.norvale.example/en/terms/");
//
// A test installs its own opener for its duration with `Engine::ScopedAddressOpener`.
//
// - External pages: `Engine::ExternalAddresses::Open(url)`; the host's `RecordingAddressOpener`
//   logs and keeps them (`Opened()`). Tests: `Engine::ScopedAddressOpener`.
// - Host settings of this area: "socialGraphEndpoint" (profile pictures), "termsSite" (terms pages
//   are `<site>es/terms/` or `<site>en/terms/`), "supportAddress".

#include "platform_if/runtime/ProcessSlot.h"

#include <memory>
#include <string>

namespace Engine {

class IAddressOpener {
  public:
    virtual ~IAddressOpener() = default;
    virtual void Open(const std::string& url) = 0;
};

class ExternalAddresses {
  public:
    ExternalAddresses() = delete;

    // Throws System::InvalidOperationException when no opener is installed.
    static void Open(const std::string& url);

    // Replaces the process's opener (null removes it); gives the previous one.
    static std::shared_ptr<IAddressOpener> Install(std::shared_ptr<IAddressOpener> opener);

    // The slot behind Install, for the Scoped guard and for tests.
    static System::ProcessSlot<IAddressOpener>& Slot();
};

// Installs an opener for the life of this object, then puts the previous one back.
class ScopedAddressOpener : public System::ScopedInstall<IAddressOpener> {
  public:
    explicit ScopedAddressOpener(std::shared_ptr<IAddressOpener> opener)
        : ScopedInstall(ExternalAddresses::Slot(), std::move(opener)) {}
};

}  // namespace Engine
