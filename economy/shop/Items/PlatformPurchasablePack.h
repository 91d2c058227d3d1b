#pragma once
// A shop entry for a product of several goods: its translated title and one preview per good,
// each with the good's picture from the entry's picture folder.

#include "economy/shop/Items/PlatformPurchasableProduct.h"
#include "platform_if/scene/Transform.h"

#include <memory>
#include <string>

namespace Norvale::Features::Shop::Items {

class PlatformPurchasablePack final : public PlatformPurchasableProduct {
  public:
    // `itemPreviewPrefab` names the registered template of an ItemPreview.
    PlatformPurchasablePack(PurchasableProductFields fields, std::string itemPreviewPrefab,
                            std::shared_ptr<Scene::GameObject> itemPreviewLayout,
                            std::shared_ptr<UI::Label> txtPackName);

  protected:
    void OnInitialization(const std::string& userId,
                          const Platform::Purchases::Domain::PurchasablePtr& product) override;

  private:
    std::string itemPreviewPrefab_;
    std::shared_ptr<Scene::GameObject> itemPreviewLayout_;
    std::shared_ptr<UI::Label> txtPackName_;
};

}  // namespace Norvale::Features::Shop::Items
