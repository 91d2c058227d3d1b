#pragma once
// One good of a shop item: its picture and quantity. Without a picture of its own the picture is
// the tier of that exact quantity, else the first tier.

#include "platform_if/scene/Component.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/Text.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvale::Features::Shop::Items {

struct PreviewTier {
    std::string icon;
    std::int32_t quantity = 0;
};

class ItemPreview final : public Scene::Component {
  public:
    ItemPreview(std::shared_ptr<UI::Image> image, std::shared_ptr<UI::Label> txtQuantity,
                std::vector<PreviewTier> tiers);

    void Load(std::int32_t quantity, const std::optional<std::string>& picture);
    // "" when there are no tiers.
    std::string Select(std::int32_t quantity) const;

  private:
    std::shared_ptr<UI::Image> image_;
    std::shared_ptr<UI::Label> txtQuantity_;
    std::vector<PreviewTier> tiers_;
};

}  // namespace Norvale::Features::Shop::Items
