#pragma once
// The shop's stored templates: the shop screen "ShopScreen" (a home tab) with its tab button
// "ShopTabButton", the category "ShopCategory", the entries of coin and booster singles of any
// size ("coin_default", "right_answers_default"), the pack "pack_default" and the goods' picture
// "ItemPreview".
//
//   RegisterShopTemplates(world);

#include "platform_if/scene/World.h"

namespace Norvale::Features::Shop::Screen {

inline constexpr const char* ShopScreenTemplate = "ShopScreen";
inline constexpr const char* ShopTabButtonTemplate = "ShopTabButton";
inline constexpr const char* ShopCategoryTemplate = "ShopCategory";
inline constexpr const char* ItemPreviewTemplate = "ItemPreview";

void RegisterShopTemplates(Scene::World& world);

}  // namespace Norvale::Features::Shop::Screen
