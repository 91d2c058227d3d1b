#pragma once
// Which item template shows a catalogue product: the id of its first good followed by the suffix
// of its first size tag ("coin_xl"), else "_default". Templates are looked up among those
// registered with the scene world only. A product without goods or whose good's id is not usable
// (ShopItemIds.h) has no template.
//
//   if (auto name = PurchasableItemPrefabResolver::GetPurchasableItemFor(product))
//       world.Instantiate<PlatformPurchasableProduct>(*name, &layout->Transform());

#include "platform/purchases/Domain/Purchasables.h"
#include "platform_if/scene/World.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Norvale::Features::Shop::Items {

// The sizes in the order they are looked for, each with its template suffix.
struct SizeTag {
    std::string_view tag;
    std::string_view suffix;
};

class PurchasableItemPrefabResolver {
  public:
    PurchasableItemPrefabResolver() = delete;

    static constexpr std::string_view DefaultPrefabSubfix = "_default";
    static constexpr std::string_view ExtraSmall = "size_xs";
    static constexpr std::string_view Small = "size_s";
    static constexpr std::string_view Medium = "size_m";
    static constexpr std::string_view Large = "size_l";
    static constexpr std::string_view ExtraLarge = "size_xl";
    static constexpr std::string_view ExtraExtraLarge = "size_xxl";
    static constexpr std::array<SizeTag, 6> Sizes{{{ExtraSmall, "_xs"},
                                                   {Small, "_s"},
                                                   {Medium, "_m"},
                                                   {Large, "_l"},
                                                   {ExtraLarge, "_xl"},
                                                   {ExtraExtraLarge, "_xxl"}}};

    // The template name its size asks for; nullopt without a usable good.
    static std::optional<std::string> GetPrefabNameFor(
        const Platform::Purchases::Domain::Purchasable& purchasable);
    // The registered template to instantiate: the sized one, else the good's "_default";
    // nullopt when neither is registered or the good is not usable.
    static std::optional<std::string> GetPurchasableItemFor(
        const Platform::Purchases::Domain::Purchasable& purchasable,
        const Scene::World& world = Scene::World::Current());
};

// The index in PurchasableItemPrefabResolver::Sizes of the first size among the lower-cased
// tags; nullopt when there is none.
std::optional<std::size_t> FirstSizeOf(const Platform::Purchases::Domain::Purchasable& purchasable);

// Pack templates by the same size rule ("pack_xs" ... "pack_xxl", else "pack_default").
class PurchasablePackPrefabResolver {
  public:
    PurchasablePackPrefabResolver() = delete;

    static constexpr std::string_view DefaultPrefabName = "pack_default";

    static std::string GetPrefabNameFor(const Platform::Purchases::Domain::Purchasable& purchasable,
                                        const Scene::World& world = Scene::World::Current());
};

}  // namespace Norvale::Features::Shop::Items
