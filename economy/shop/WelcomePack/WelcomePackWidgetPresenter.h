#pragma once
// Runs the welcome pack widget: each enabling opens the offer by itself at exactly 5 matches
// played (starting the 48-hour window) and again at exactly 15 while the window is open, each
// chance once; while the window is open the widget counts down and a click opens the offer.
// A bought pack, or a window that is over, leaves the content hidden. The offer opens on the
// next frame, never inside the enabling, as an overlay of the application's navigator without
// animation.
//
// The widget owns its presenter (made with std::make_shared), which refers to the widget by
// reference; the offer's close callback holds the presenter weakly.

#include "app/shared/clock/CountDown.h"
#include "economy/customization/Core/Services/MatchesCounterService.h"
#include "economy/shop/WelcomePack/WelcomePackRepository.h"
#include "economy/shop/WelcomePack/WelcomePackWidget.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/rx/SerialDisposable.h"
#include "toolkit/navigator/Navigator.h"

#include <cstdint>
#include <memory>

namespace Norvale::Features::Shop::WelcomePack {

class WelcomePackWidgetPresenter final
    : public std::enable_shared_from_this<WelcomePackWidgetPresenter> {
  public:
    static constexpr std::int32_t MatchesPlayedToShowFirstTime = 5;
    static constexpr std::int32_t MatchesPlayedToShowSecondTime = 15;

    WelcomePackWidgetPresenter(
        WelcomePackWidget& widget, std::shared_ptr<WelcomePackRepository> repository,
        std::shared_ptr<Customization::Core::Services::MatchesCounterService> matchesCounter,
        std::shared_ptr<Application::CountDown> countDown,
        std::weak_ptr<Package::ViewNavigator::Domain::Navigator> navigator);
    ~WelcomePackWidgetPresenter();
    WelcomePackWidgetPresenter(const WelcomePackWidgetPresenter&) = delete;
    WelcomePackWidgetPresenter& operator=(const WelcomePackWidgetPresenter&) = delete;

  private:
    void Present();
    void Dispose();
    void OpenPopup();
    void PushPopup();

    WelcomePackWidget& widget_;
    std::shared_ptr<WelcomePackRepository> repository_;
    std::shared_ptr<Customization::Core::Services::MatchesCounterService> matchesCounter_;
    std::shared_ptr<Application::CountDown> countDown_;
    std::weak_ptr<Package::ViewNavigator::Domain::Navigator> navigator_;
    Reactive::CompositeDisposable lifetime_;
    // The countdown, while the widget is enabled.
    Reactive::CompositeDisposable subscriptions_;
    // The opening waiting for the next frame: asked twice in a frame, the offer opens once.
    Reactive::SerialDisposable pendingOpen_;
};

}  // namespace Norvale::Features::Shop::WelcomePack
