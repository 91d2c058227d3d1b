/*
 * Stores the items as JSON text and keeps a parsed copy marked with its owner. Get answers from
 * the copy when KeptFor finds that it belongs to the current user, and otherwise parses the stored
 * text; Set writes the text and then replaces the copy. Both ask for the user on each call, so a
 * change of player needs no notice.
 */
#include "economy/inventory/Infrastructure/VantaLocalInventoryRepository.h"

#include "core/json/JsonExceptions.h"
#include "core/json/JsonText.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <utility>

namespace Norvale::Features::Inventory::Infrastructure {

VantaLocalInventoryRepository::VantaLocalInventoryRepository(
    std::shared_ptr<Application::UserLocalStorage> userLocalStorage,
    std::shared_ptr<Application::UserIdProvider> userIdProvider)
    : userLocalStorage_(std::move(userLocalStorage)), userIdProvider_(std::move(userIdProvider)) {}

// The pointer leads into kept_ and is good only until kept_ is reset or replaced; Get copies the
// items at once.
const Core::Domain::InventoryItems* VantaLocalInventoryRepository::KeptFor(
    const Functional::Maybe::Maybe<Application::UserId>& user) const {
    if (!kept_ || !user.HasValue() || !(kept_->user == user.Value())) return nullptr;
    return &kept_->items;
}

Core::Domain::InventoryItems VantaLocalInventoryRepository::Get() {
    const auto user = userIdProvider_->GetId();
    if (const auto* items = KeptFor(user)) return *items;
    // Without a player the storage refuses, as it did before anything was kept.
    auto items = Parse(userLocalStorage_->GetString(Key, ""));
    // Reached only when Parse succeeded: an unreadable text is not kept, so the next Get reads it
    // again and throws again.
    if (user.HasValue()) kept_ = Kept{user.Value(), items};
    return items;
}

void VantaLocalInventoryRepository::Set(const Core::Domain::InventoryItems& items) {
    const auto user = userIdProvider_->GetId();
    // Forgotten first: a write that throws leaves the store to say what it holds.
    kept_.reset();
    userLocalStorage_->SetString(Key, Write(items));
    if (user.HasValue()) kept_ = Kept{user.Value(), items};
}

Core::Domain::InventoryItems VantaLocalInventoryRepository::Parse(std::string_view text) {
    Core::Domain::InventoryItems items;
    if (text.empty()) return items;
    const auto tree =
        Json::ToTree(Json::ParseText(text, Json::RootKind::Object), Json::DateForm::Iso);
    for (const auto& [item, amount] : tree.items()) {
        // is_number_integer holds for signed and unsigned values, but not for 1.5. An unsigned
        // 9223372036854775808 is one above the signed maximum and would turn negative in the
        // conversion below, so it is refused.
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
    // Begun as an object so that empty items are still written as one: Parse refuses any other
    // root.
    auto tree = Json::JsonTree::object();
    for (const auto& [item, amount] : items) tree[item] = amount;
    return Json::WriteText(tree);
}

}  // namespace Norvale::Features::Inventory::Infrastructure
