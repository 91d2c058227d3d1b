#pragma once
// The local items as one JSON object under the player's key "LocalInventory": {"coin":150}.
//
// This process is the key's only writer, so the repository keeps the items it last read or wrote
// for the signed-in player and answers from them until another player signs in: a deposit is one
// store write, and the reads that follow it cost no store read and no JSON. A write the store
// cannot land at once stays pending there and is what its reads give, so the kept items never
// disagree with the store.

#include "app/di/Constructors.h"
#include "app/shared/account/UserIdProvider.h"
#include "app/shared/storage/UserLocalStorage.h"
#include "economy/inventory/Core/Services/LocalInventoryRepository.h"

#include <memory>
#include <optional>
#include <tuple>

namespace Norvale::Features::Inventory::Infrastructure {

class VantaLocalInventoryRepository final : public Core::Services::LocalInventoryRepository {
  public:
    static constexpr const char* Key = "LocalInventory";

    using Constructors =
        std::tuple<Application::Ctor<Application::UserLocalStorage, Application::UserIdProvider>>;
    VantaLocalInventoryRepository(std::shared_ptr<Application::UserLocalStorage> userLocalStorage,
                                  std::shared_ptr<Application::UserIdProvider> userIdProvider);

    Core::Domain::InventoryItems Get() override;
    void Set(const Core::Domain::InventoryItems& items) override;

    // The stored form and back; Parse("") is empty, a text that is not an object of whole
    // numbers within 64 bits throws Json::JsonReaderException or JsonSerializationException.
    static Core::Domain::InventoryItems Parse(std::string_view text);
    static std::string Write(const Core::Domain::InventoryItems& items);

  private:
    struct Kept {
        Application::UserId user;
        Core::Domain::InventoryItems items;
    };
    // The kept items when they are the signed-in player's.
    const Core::Domain::InventoryItems* KeptFor(
        const Functional::Maybe::Maybe<Application::UserId>& user) const;

    std::shared_ptr<Application::UserLocalStorage> userLocalStorage_;
    std::shared_ptr<Application::UserIdProvider> userIdProvider_;
    std::optional<Kept> kept_;
};

}  // namespace Norvale::Features::Inventory::Infrastructure
