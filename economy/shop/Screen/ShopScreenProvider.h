#pragma once
// The shop screen by its view id, and its presenter built from the registry.

#include "economy/shop/Screen/ShopScreenPresenter.h"

#include <memory>

namespace Norvale::Features::Shop::Screen {

class VantaShopScreen;

namespace ShopScreenProvider {

inline constexpr const char* ViewId = "ShopScreen";

// The cached screen of the view id "ShopScreen".
std::shared_ptr<VantaShopScreen> View();
std::unique_ptr<ShopScreenPresenter> Presenter(ShopScreen& view);

}  // namespace ShopScreenProvider

}  // namespace Norvale::Features::Shop::Screen
