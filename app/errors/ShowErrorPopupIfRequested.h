#pragma once
// Shows the error popup for every error reported with a popup asked for: the translated title
// "error" and text "not_connected_try_again_servers", pushed over the application navigator with
// the 0.3 s popup transition. Each request shows its own popup, one above the other. Accepting
// restarts the navigator at a new view of the registered RestartViewFactory (looked up then, as
// start-up registers it after error handling) and publishes "ReturnToHome" with no payload.
//
//   DependencyManager::Register<ShowErrorPopupIfRequested>();
//   DependencyManager::Resolve<ShowErrorPopupIfRequested>()->Execute();

#include "app/di/Constructors.h"
#include "app/errors/ErrorPopupRequester.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "platform_if/rx/Disposable.h"
#include "toolkit/navigator/Navigator.h"
#include "toolkit/translation/Translator.h"

#include <memory>
#include <tuple>

namespace Norvale::Application::Errors {

class ShowErrorPopupIfRequested final {
  public:
    static constexpr const char* TitleKey = "error";
    static constexpr const char* DescriptionKey = "not_connected_try_again_servers";
    static constexpr float PopupTransitionTime = 0.3f;

    using Constructors =
        std::tuple<Ctor<ErrorPopupRequester, ApplicationEventBus, Translation::Translator>>;

    // Takes the navigator from the dependency registry.
    ShowErrorPopupIfRequested(std::shared_ptr<ErrorPopupRequester> errorPopupRequester,
                              std::shared_ptr<ApplicationEventBus> eventBus,
                              std::shared_ptr<Translation::Translator> translator);
    ~ShowErrorPopupIfRequested();
    ShowErrorPopupIfRequested(const ShowErrorPopupIfRequested&) = delete;
    ShowErrorPopupIfRequested& operator=(const ShowErrorPopupIfRequested&) = delete;

    // Listens to the requests from now on, for as long as this action lives.
    void Execute();

  private:
    void ShowPopup();

    std::shared_ptr<ErrorPopupRequester> errorPopupRequester_;
    std::shared_ptr<ApplicationEventBus> eventBus_;
    std::shared_ptr<Translation::Translator> translator_;
    std::shared_ptr<Package::ViewNavigator::Domain::Navigator> navigator_;
    Reactive::DisposablePtr subscription_;
};

}  // namespace Norvale::Application::Errors
