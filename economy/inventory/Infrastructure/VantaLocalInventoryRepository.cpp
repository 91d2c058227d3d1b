#include "economy/inventory/Infrastructure/VantaLocalInventoryRepository.h"

#include "core/json/JsonExceptions.h"
#include "core/json/JsonText.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <utility>

namespace Norvale::Features::Inventory::Infrastructure {

VantaLocalInventoryRepository::VantaLocalInventoryRepository(
    std::shared_ptr<Application::UserLocalStorage> userLocalStorage)
    : userLocalStorage_(std::move(userLocalStorage)) {}

Core::Domain::InventoryItems VantaLocalInventoryRepository::Get() {
    return Parse(userLocalStorage_->GetString(Key, ""));
}

void VantaLocalInventoryRepository::Set(const Core::Domain::InventoryItems& items) {
    userLocalStorage_->SetString(Key, Write(items));
}

Core::Domain::InventoryItems VantaLocalInventoryRepository::Parse(std::string_view text) {
    Core::Domain::InventoryItems items;
    if (text.empty()) return items;
    const auto tree =
        Json::ToTree(Json::ParseText(text, Json::RootKind::Object), Json::DateForm::Iso);
    for (const auto& [item, amount] : tree.items()) {
        const bool fits =
            amount.is_number_integer() &&
            (!amount.is_number_unsigned() ||
             amount.get<std::uint64_t>() <=
                 static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()));
        if (!fits) {
            throw Json::JsonSerializationException("The stored amount of \"" + item +
                                                   "\" is not a whole number within 64 bits.");
        }
        items.Set(item, amount.get<std::int64_t>());
    }
    return items;
}

std::string VantaLocalInventoryRepository::Write(const Core::Domain::InventoryItems& items) {
    auto tree = Json::JsonTree::object();
    for (const auto& [item, amount] : items) tree[item] = amount;
    return Json::WriteText(tree);
}

}  // namespace Norvale::Features::Inventory::Infrastructure
