/*
 * Keeps the choice between debug and real ads as one integer preference and describes it in a
 * label. On waking the label names the ads in use; after a toggle it names those that the next
 * start will use.
 */
#include "progression/debug/DebugAdsComponent.h"

#include "platform_if/prefs/Preferences.h"
#include "progression/ads/AdsConfigFactory.h"

#include <string>

namespace Norvale::Features::Debug {

using Ads::AdsConfigFactory;

namespace {

std::string KindOfAds(bool debug) {
    return debug ? "DEBUG" : "REAL";
}

}  // namespace

bool DebugAdsComponent::AreDebugAdsEnabled() const {
    return Engine::Preferences::GetInt(AdsConfigFactory::UseDebugAdsKey, 0) == 1;
}

void DebugAdsComponent::Awake() {
    debugAdsState->SetText("Currently using " + KindOfAds(AreDebugAdsEnabled()) + " ads.");
    lifetime_.Add(toggleDebugAdsButton->OnClick().AddListener([this] { OnDebugAdsToggle(); }));
}

void DebugAdsComponent::OnDebugAdsToggle() {
    if (AreDebugAdsEnabled()) {
        // Real ads are stored as an absent key, which reads back as 0.
        Engine::Preferences::DeleteKey(AdsConfigFactory::UseDebugAdsKey);
    } else {
        Engine::Preferences::SetInt(AdsConfigFactory::UseDebugAdsKey, 1);
    }
    // Follows the write because the text is made from the stored value.
    UpdateText();
}

void DebugAdsComponent::UpdateText() {
    debugAdsState->SetText("Restart app to apply changes!\nSwitching to " +
                           KindOfAds(AreDebugAdsEnabled()) + " ads.");
}

void DebugAdsComponent::OnDestroy() {
    lifetime_.Dispose();
}

}  // namespace Norvale::Features::Debug
