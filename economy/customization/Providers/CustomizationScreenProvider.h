#pragma once
// The garage's presenter built from the registry over a screen and the car configurations, and
// the two result popups from the view cache ("NewCardPopup", "NewCarPartsPopup"), set up for one
// result. A popup is null while the scene has no template for it.

#include "economy/customization/Core/Services/CarConfigProvider.h"
#include "economy/customization/Presentation/CustomizationScreenPresenter.h"
#include "toolkit/navigator/VantaView.h"

#include <functional>
#include <memory>

namespace Norvale::Features::Customization::Providers {

namespace CustomizationScreenProvider {

std::unique_ptr<Presentation::CustomizationScreenPresenter> Presenter(
    Presentation::CustomizationScreen& screen,
    std::shared_ptr<Core::Services::CarConfigProvider> carConfigs);

}  // namespace CustomizationScreenProvider

namespace PopupProvider {

inline constexpr const char* NewCardPopupId = "NewCardPopup";
inline constexpr const char* NewCarPartsPopupId = "NewCarPartsPopup";

std::shared_ptr<::ViewNavigator::Infrastructure::Behaviours::VantaView> View(
    const Presentation::CarConfigPtr& carConfig, std::function<void()> onEquip,
    std::function<void()> onClose);
std::shared_ptr<::ViewNavigator::Infrastructure::Behaviours::VantaView> ViewParts(
    const Core::Domain::Purchase& purchase, const Presentation::CarConfigPtr& carConfig,
    std::function<void()> onEquip, std::function<void()> onClose);

}  // namespace PopupProvider

}  // namespace Norvale::Features::Customization::Providers
