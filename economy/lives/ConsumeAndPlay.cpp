/*
 * Decides whether a race may start and with what count. The feature toggle is asked first, then
 * the lives service, and the callback gets its answer either directly or when a loading timer
 * completes. A refused life surfaces as NotEnoughLivesException, which is turned into a popup, and
 * the callback is then dropped.
 */
#include "economy/lives/ConsumeAndPlay.h"

#include "app/shared/ui/loader/Loader.h"
#include "app/shared/ui/popups/PopUpsTransition.h"
#include "app/shared/ui/views/ViewProvider.h"
#include "economy/lives/NotEnoughLivesException.h"
#include "platform_if/rx/TimeSources.h"
#include "toolkit/navigator/VantaView.h"

#include <chrono>
#include <utility>

namespace Norvale::Features::Lives {

using Functional::Maybe::Maybe;
using Functional::Maybe::Nothing;

ConsumeAndPlay::ConsumeAndPlay(
    std::shared_ptr<LivesService> livesService,
    std::shared_ptr<FeatureChecker::Domain::FeatureService> featureService,
    std::shared_ptr<Package::ViewNavigator::Domain::Navigator> navigator,
    std::shared_ptr<Application::SharedUI::LoaderView> loaderView)
    : livesService_(std::move(livesService)),
      featureService_(std::move(featureService)),
      navigator_(std::move(navigator)),
      loaderView_(std::move(loaderView)) {}

void ConsumeAndPlay::Execute(OnSuccess onSuccess) {
    if (!featureService_->IsLivesEnabled()) {
        onSuccess(Nothing);
        return;
    }
    // Read before ConsumeLife because this call applies the recharge and ConsumeLife does not.
    // With 0 stored lives and 16 minutes elapsed it credits one, returns 1, and the consumption
    // then succeeds.
    const std::int32_t before = livesService_->GetLivesSummary().CurrentlyAvailableLives;
    try {
        livesService_->ConsumeLife();
    } catch (const NotEnoughLivesException&) {
        ShowOutOfLivesPopup();
        return;
    }
    // The timer ends by itself, so its subscription needs no keeping.
    Application::SharedUI::Loader::ShowLoading(
        Reactive::Timer(std::chrono::milliseconds(LoadingMilliseconds)), loaderView_)
        .Subscribe([](std::int64_t) {},
                   [](std::exception_ptr error) { std::rethrow_exception(error); },
                   [onSuccess = std::move(onSuccess), before] {
                       // Runs after Execute has returned, so the callback and the count are held
                       // by the lambda itself.
                       onSuccess(Functional::Maybe::ToMaybe(before));
                   });
}

void ConsumeAndPlay::ShowOutOfLivesPopup() {
    const auto popup = Application::SharedUI::ViewProvider::GetOrInstantiate<
        ::ViewNavigator::Infrastructure::Behaviours::VantaView>(OutOfLivesPopupId);
    // Locked for the length of the push; if the navigator is already gone, no overlay is pushed.
    const auto navigator = navigator_.lock();
    if (navigator == nullptr) return;
    navigator->PushOverlayView(
        popup, std::static_pointer_cast<::ViewNavigator::Domain::IOverlayTransition>(
                   std::make_shared<Application::SharedUI::PopUpsTransition>(PopupTransitionTime)));
}

}  // namespace Norvale::Features::Lives
