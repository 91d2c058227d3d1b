#pragma once
// The local items as one JSON object under the player's key "LocalInventory": {"coin":150}.

#include "app/di/Constructors.h"
#include "app/shared/storage/UserLocalStorage.h"
#include "economy/inventory/Core/Services/LocalInventoryRepository.h"

#include <memory>
#include <tuple>

namespace Norvale::Features::Inventory::Infrastructure {

class VantaLocalInventoryRepository final : public Core::Services::LocalInventoryRepository {
  public:
    static constexpr const char* Key = "LocalInventory";

    using Constructors = std::tuple<Application::Ctor<Application::UserLocalStorage>>;
    explicit VantaLocalInventoryRepository(
        std::shared_ptr<Application::UserLocalStorage> userLocalStorage);

    Core::Domain::InventoryItems Get() override;
    void Set(const Core::Domain::InventoryItems& items) override;

    // The stored form and back; Parse("") is empty, a text that is not an object of whole
    // numbers within 64 bits throws Json::JsonReaderException or JsonSerializationException.
    static Core::Domain::InventoryItems Parse(std::string_view text);
    static std::string Write(const Core::Domain::InventoryItems& items);

  private:
    std::shared_ptr<Application::UserLocalStorage> userLocalStorage_;
};

}  // namespace Norvale::Features::Inventory::Infrastructure
