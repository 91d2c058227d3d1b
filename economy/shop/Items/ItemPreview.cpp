/*
 * Fills the picture and the quantity label of one good in a single call.
 */
#include "economy/shop/Items/ItemPreview.h"

#include <utility>

namespace Norvale::Features::Shop::Items {

ItemPreview::ItemPreview(std::shared_ptr<UI::Image> image, std::shared_ptr<UI::Label> txtQuantity,
                         std::vector<PreviewTier> tiers)
    : image_(std::move(image)), txtQuantity_(std::move(txtQuantity)), tiers_(std::move(tiers)) {}

void ItemPreview::Load(std::int32_t quantity, const std::optional<std::string>& picture) {
    txtQuantity_->SetText(std::to_string(quantity));
    // A given picture wins even when it is an empty string; the tiers count only when there is
    // none.
    image_->SetSprite(picture ? *picture : Select(quantity));
}

std::string ItemPreview::Select(std::int32_t quantity) const {
    // Matches exactly, not by nearest value: with tiers for 10 and 50, a quantity of 50 takes the
    // second and 40 falls back to the first.
    for (const auto& tier : tiers_) {
        if (tier.quantity == quantity) return tier.icon;
    }
    return tiers_.empty() ? std::string() : tiers_.front().icon;
}

}  // namespace Norvale::Features::Shop::Items
