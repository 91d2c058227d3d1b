/*
 * Draws a product of several goods when the base class calls its initialization hook. It sets the
 * title first, then creates one preview per usable good under the layout object, in the order of
 * the product's list.
 */
#include "economy/shop/Items/PlatformPurchasablePack.h"

#include "economy/shop/Items/ItemPreview.h"
#include "economy/shop/Items/ShopItemIds.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/runtime/AsciiCase.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/World.h"
#include "toolkit/translation/client/TranslatorProvider.h"

#include <utility>

namespace Norvale::Features::Shop::Items {

PlatformPurchasablePack::PlatformPurchasablePack(
    PurchasableProductFields fields, std::string itemPreviewPrefab,
    std::shared_ptr<Scene::GameObject> itemPreviewLayout, std::shared_ptr<UI::Label> txtPackName)
    : PlatformPurchasableProduct(std::move(fields)),
      itemPreviewPrefab_(std::move(itemPreviewPrefab)),
      itemPreviewLayout_(std::move(itemPreviewLayout)),
      txtPackName_(std::move(txtPackName)) {}

void PlatformPurchasablePack::OnInitialization(
    const std::string&, const Platform::Purchases::Domain::PurchasablePtr& product) {
    if (!product) return;
    // Set before the goods are looked at, so a product without a goods list still shows its title.
    txtPackName_->SetText(
        VantaTranslationClient::TranslatorProvider::GetTranslator()->Translate(product->Title));
    if (!product->Items) return;
    for (const auto& item : *product->Items) {
        // The id becomes a picture name: an unusable one shows no preview.
        if (!IsUsableItemId(item.Id)) {
            Engine::ConsoleLog::Error("Shop pack good skipped, its id is not usable");
            continue;
        }
        const auto preview =
            World().Instantiate<ItemPreview>(itemPreviewPrefab_, &itemPreviewLayout_->Transform());
        // Without an instance only this good is left out and the loop goes on. Passing a picture
        // bypasses the preview's tiers: a folder "shop/goods" and an id "Bomb" give
        // "shop/goods/bomb".
        if (preview)
            preview->Load(item.Quantity,
                          Fields().resourcesPath + "/" + System::Text::ToLower(item.Id));
    }
}

}  // namespace Norvale::Features::Shop::Items
