/*
 * Turns the navigator's appear and disappear callbacks into the enabled and disabled events of the
 * view its presenter is built on, and a click on the close button into DismissOverlay.
 */
#include "progression/ranking/VantaDelivery/VantaSeasonalRankingPopup.h"

#include "core/rx/ButtonExtensions.h"
#include "progression/ranking/Providers/SeasonalRankingPopupProvider.h"

namespace Norvale::Features::Ranking::VantaDelivery {

void VantaSeasonalRankingPopup::Awake() {
    const auto self = std::static_pointer_cast<VantaSeasonalRankingPopup>(shared_from_this());
    presenter_ = Providers::SeasonalRankingPopupProvider::Presenter(*this);
    if (closeButton_ == nullptr) return;
    // Captured weakly because the popup owns clicks_: a strong capture would make popup and
    // subscription keep each other alive until OnDestroy clears it.
    std::weak_ptr<VantaSeasonalRankingPopup> weak = self;
    clicks_.Add(VantaReactiveX::ButtonExtensions::OnClickAsObservable(closeButton_)
                    .Subscribe([weak](Reactive::Unit) {
                        if (auto popup = weak.lock()) popup->DismissOverlay();
                    }));
}

void VantaSeasonalRankingPopup::DidAppear() {
    RaiseEnabled();
}

void VantaSeasonalRankingPopup::WillDisappear() {
    RaiseDisabled();
}

void VantaSeasonalRankingPopup::OnDestroy() {
    clicks_.Clear();
    presenter_.reset();
    VantaView::OnDestroy();
}

}  // namespace Norvale::Features::Ranking::VantaDelivery
