/*
 * Selects the products that the shop list can show, groups them by good and passes the groups to
 * the view. Groups keep the order in which their goods first appear, and each is sorted by rising
 * quantity.
 */
#include "economy/shop/Catalogue/PlatformShopPresenter.h"

#include "economy/shop/Items/ShopItemIds.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/runtime/AsciiCase.h"

#include <algorithm>
#include <map>
#include <string>

namespace Norvale::Features::Shop::Catalogue {

using Platform::Purchases::Domain::Purchasable;
using Platform::Purchases::Domain::PurchasablePtr;

namespace {

bool IsSingleForTheShop(const Purchasable& product) {
    if (!product.Items || product.Items->size() != 1 || !product.Tags) return false;
    return std::any_of(product.Tags->begin(), product.Tags->end(), [](const std::string& tag) {
        // Only the product's tag is lowered, so ShopTag itself has to be lower case to match.
        return System::Text::ToLower(tag) == PlatformShopPresenter::ShopTag;
    });
}

}  // namespace

void PlatformShopPresenter::InitializeCategoriesAndPacks(
    const std::vector<PurchasablePtr>& products) {
    ProductGroups groups;
    std::map<std::string, std::size_t, std::less<>> groupOfGood;
    for (const auto& product : products) {
        if (!product || !IsSingleForTheShop(*product)) continue;
        const auto& good = product->Items->front().Id;
        if (!Items::IsUsableItemId(good)) {
            Engine::ConsoleLog::Error("Shop product skipped, the id of its good is not usable");
            continue;
        }
        // Maps a good to its index in `groups`: goods a, b, a land in groups 0, 1, 0, and a new
        // group is added only for an unseen good.
        const auto [place, added] = groupOfGood.try_emplace(good, groups.size());
        if (added) groups.emplace_back();
        groups[place->second].push_back(product);
    }
    for (auto& group : groups) {
        // Stable, so products of equal quantity keep their catalogue order.
        std::stable_sort(group.begin(), group.end(), [](const auto& a, const auto& b) {
            return a->Items->front().Quantity < b->Items->front().Quantity;
        });
    }
    view_.ShowCategorizedSinglesInOrder(groups);
}

}  // namespace Norvale::Features::Shop::Catalogue
