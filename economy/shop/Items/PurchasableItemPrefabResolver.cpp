/*
 * Turns a product into the name of the template that draws it. Single goods combine the first
 * good's id with a size suffix taken from the tags, while packs combine "pack" with the same
 * suffix. Both then check the world for that template and fall back to a default; only the
 * single-good route can end without a name.
 */
#include "economy/shop/Items/PurchasableItemPrefabResolver.h"

#include "economy/shop/Items/ShopItemIds.h"
#include "platform_if/runtime/AsciiCase.h"

namespace Norvale::Features::Shop::Items {

using Platform::Purchases::Domain::Purchasable;

// The order of Sizes decides, not the order of the tags: a product tagged with both the second and
// the first size gets index 0.
std::optional<std::size_t> FirstSizeOf(const Purchasable& purchasable) {
    if (!purchasable.Tags) return std::nullopt;
    std::vector<std::string> tags;
    tags.reserve(purchasable.Tags->size());
    // Only the product's tags are lowered, so entries in Sizes must be lower case to match.
    for (const auto& tag : *purchasable.Tags) tags.push_back(System::Text::ToLower(tag));
    const auto& sizes = PurchasableItemPrefabResolver::Sizes;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        for (const auto& tag : tags) {
            if (tag == sizes[i].tag) return i;
        }
    }
    return std::nullopt;
}

namespace {

// The id of the product's first good when it may name a template.
std::optional<std::string> UsableGoodOf(const Purchasable& purchasable) {
    if (!purchasable.Items || purchasable.Items->empty()) return std::nullopt;
    const auto& id = purchasable.Items->front().Id;
    if (!IsUsableItemId(id)) return std::nullopt;
    return id;
}

}  // namespace

// Builds the name without checking that such a template exists; GetPurchasableItemFor does that.
std::optional<std::string> PurchasableItemPrefabResolver::GetPrefabNameFor(
    const Purchasable& purchasable) {
    const auto good = UsableGoodOf(purchasable);
    if (!good) return std::nullopt;
    const auto size = FirstSizeOf(purchasable);
    return *good + std::string(size ? Sizes[*size].suffix : DefaultPrefabSubfix);
}

std::optional<std::string> PurchasableItemPrefabResolver::GetPurchasableItemFor(
    const Purchasable& purchasable, const Scene::World& world) {
    const auto name = GetPrefabNameFor(purchasable);
    if (!name) return std::nullopt;
    if (world.HasTemplate(*name)) return name;
    // The good is certain to be usable here, since GetPrefabNameFor would otherwise have returned
    // nothing. The fallback drops the size but keeps the good, so a missing size variant still
    // shows the right item.
    auto fallback = *UsableGoodOf(purchasable) + std::string(DefaultPrefabSubfix);
    if (world.HasTemplate(fallback)) return fallback;
    return std::nullopt;
}

// Returns a name in every case, but checks only the sized one against the world; the default is
// returned unchecked, so its template has to be registered.
std::string PurchasablePackPrefabResolver::GetPrefabNameFor(const Purchasable& purchasable,
                                                            const Scene::World& world) {
    const auto size = FirstSizeOf(purchasable);
    if (!size) return std::string(DefaultPrefabName);
    auto name = "pack" + std::string(PurchasableItemPrefabResolver::Sizes[*size].suffix);
    return world.HasTemplate(name) ? name : std::string(DefaultPrefabName);
}

}  // namespace Norvale::Features::Shop::Items
