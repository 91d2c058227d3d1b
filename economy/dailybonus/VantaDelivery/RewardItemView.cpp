/*
 * Switches the scene parts of one day cell between its looks. Each look goes through SetLook,
 * which sets the tick, background, animation and icon material together so that no part of them
 * keeps an earlier state. Labels and reward pictures are set separately by the popup. A part that
 * is null is left out.
 */
#include "economy/dailybonus/VantaDelivery/RewardItemView.h"

namespace Norvale::Features::DailyBonus::VantaDelivery {

namespace {

void SetActive(const std::shared_ptr<Scene::GameObject>& object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

}  // namespace

void RewardItemView::SetLook(bool tick, const Scene::Color& background, bool playToday,
                             const std::string& icons) {
    SetActive(parts_.ClaimedTick, tick);
    if (parts_.TodayBackground != nullptr) parts_.TodayBackground->SetColor(background);
    // Played or stopped only with a clip to play.
    if (parts_.TodayAnimation != nullptr && !parts_.TodayAnimation->Clips().empty()) {
        if (playToday) {
            parts_.TodayAnimation->Play();
        } else {
            parts_.TodayAnimation->Stop();
        }
    }
    // Covers the icons of both reward kinds, so the material is right whichever picture is shown.
    for (const auto& icon : parts_.Icons) {
        if (icon != nullptr) icon->SetMaterial(icons);
    }
}

void RewardItemView::SetAsClaimed() {
    // Also stops today's animation, which matters when the cell had the today look just before.
    SetLook(true, parts_.ColorClaimed, false, parts_.GreyScale);
    SetActive(parts_.ShineEffect, false);
}

void RewardItemView::SetAsTodayUnclaimed() {
    SetLook(false, parts_.ColorToday, true, "");
    SetActive(parts_.ShineEffect, true);
}

void RewardItemView::SetAsUnclaimed() {
    SetLook(false, parts_.ColorUnclaimed, false, "");
}

void RewardItemView::SetDay(const std::string& text) {
    if (parts_.DayLabel != nullptr) parts_.DayLabel->SetText(text);
}

void RewardItemView::SetQuantity(const std::string& text) {
    if (parts_.Quantity != nullptr) parts_.Quantity->SetText(text);
}

void RewardItemView::ShowCoinsReward() {
    SetActive(parts_.CoinsReward, true);
}

void RewardItemView::ShowBoosterReward() {
    SetActive(parts_.BoosterReward, true);
}

}  // namespace Norvale::Features::DailyBonus::VantaDelivery
