/*
 * Fills the registry with the services that features share. The spinner, the web client and the
 * platform record are built on the spot and stored as objects, while the rest are registered by
 * type. Since some work is done at once, the scene, the view settings and the host settings have
 * to be ready before the call.
 */
#include "app/shared/SharedModule.h"

#include "app/auth/ReLoginService.h"
#include "app/di/DependencyManager.h"
#include "app/shared/clock/ClockSynchronizationService.h"
#include "app/shared/clock/CountDown.h"
#include "app/shared/clock/DefaultClock.h"
#include "app/shared/clock/HttpServerTimeGateway.h"
#include "app/shared/clock/ServerClockService.h"
#include "app/shared/clock/SynchronizeServerClock.h"
#include "app/shared/gateways/HttpHalvorsteadApiGateway.h"
#include "app/shared/gateways/HttpKestrundApiGateway.h"
#include "app/shared/gateways/ServerEndpoints.h"
#include "app/shared/gateways/WebClientLogger.h"
#include "app/shared/storage/VantaLocalStorage.h"
#include "app/shared/storage/VantaUserLocalStorage.h"
#include "app/shared/ui/loader/SpinnerLoaderView.h"
#include "app/shared/ui/views/ViewProvider.h"
#include "platform_if/ui/Canvas.h"
#include "toolkit/web/PlatformServices.h"
#include "toolkit/web/ReactiveWebClientBuilder.h"

namespace Norvale::Application {

void SharedModule::Initialize() {
    using DM = DependencyManager;

    const auto spinner =
        SharedUI::ViewProvider::GetOrInstantiate<SharedUI::SpinnerLoaderView>(SpinnerViewId);
    // Both keys get the same pointer, so code that asks for the interface and code that asks for
    // the concrete view control one spinner.
    DM::RegisterInstance<SharedUI::LoaderView>(spinner);
    DM::RegisterInstance<SharedUI::SpinnerLoaderView>(spinner);
    // A spinner without a canvas is accepted and left on whatever layer it has.
    if (const auto canvas = spinner->GameObject()->GetComponent<UI::Canvas>()) {
        canvas->SetSortingLayerName(SpinnerSortingLayer);
    }

    DM::Register<LocalStorage, VantaLocalStorage>();
    DM::Register<VantaLocalStorage>();
    DM::Register<UserLocalStorage, VantaUserLocalStorage>();

    DM::Register<ServerEndpoints>();

    // Kept in a variable because the platform record below takes the same client, so its requests
    // share the one logger.
    const std::shared_ptr<Web::Client::IWebClient> webClient =
        Web::Client::ReactiveWebClientBuilder::New()
            .WithLogger(std::make_shared<WebClientLogger>())
            .Build();
    DM::RegisterInstance<Web::Client::IWebClient>(webClient);

    DM::Register<HttpKestrundApiGateway>();
    DM::Register<ServerTimeGateway, HttpServerTimeGateway>();
    // Registering a type does not build it. That is why this line can stand here although the
    // service resolves only after the sign-in and error modules have added their parts.
    DM::Register<IReLoginService, ReLoginService>();
    DM::Register<HttpHalvorsteadApiGateway>();

    DM::Register<ServerClockService>();
    DM::Register<SynchronizeServerClock>();
    DM::Register<Clock, DefaultClock>();
    DM::Register<ClockSynchronization, ClockSynchronizationService>();
    DM::Register<CountDown>();

    const auto endpoints = DM::Resolve<ServerEndpoints>();
    DM::RegisterInstance<Platform::PlatformServices>(Platform::PlatformServices::With(
        endpoints->GetPlatformEndpoint(), PlatformGameId, webClient));
}

}  // namespace Norvale::Application
