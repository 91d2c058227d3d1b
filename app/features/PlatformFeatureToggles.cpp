#include "app/features/PlatformFeatureToggles.h"

#include "app/shared/utils/DeviceInformation.h"
#include "app/shared/values/ClientEnvironment.h"
#include "platform/remoteconfig/PlatformServicesExtensions.h"
#include "platform_if/config/HostConfiguration.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/rx/Scheduler.h"

namespace Norvale::Features::FeatureChecker::Infrastructure {

using Platform::RemoteConfigurations::PlatformServicesExtensions;
using Platform::RemoteConfigurations::Domain::Configuration;

namespace {

std::string AsciiLower(std::string text) {
    for (auto& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

}  // namespace

PlatformFeatureToggles::PlatformFeatureToggles(
    std::shared_ptr<Platform::PlatformServices> platformServices)
    : platformServices_(std::move(platformServices)) {}

Reactive::Observable<Reactive::Unit> PlatformFeatureToggles::Initialize(const std::string& userId) {
    return PlatformServicesExtensions::RemoteConfigurations(platformServices_)
        ->SyncConfigurations()
        ->Execute(userId, Platform::RemoteConfigurations::Domain::PlatformType::Android,
                  Engine::HostSettings::Get(Engine::HostSettings::ApplicationVersion),
                  Utils::DeviceInformation::GetCountry(),
                  TagFor(Application::ClientEnvironment::Get()))
        .ObserveOn(Reactive::Schedulers::MainThread());
}

bool PlatformFeatureToggles::IsFeatureEnabled(const std::string& feature) const {
    const bool enabled = PlatformServicesExtensions::RemoteConfigurations(platformServices_)
                             ->GetConfiguration()
                             ->Execute(PlatformTagPrefix + AsciiLower(feature))
                             .Select(&Configuration::AsBool)
                             .OrElse(false);
    Engine::ConsoleLog::Info("Feature toggle [" + feature +
                             "] enabled: " + (enabled ? "True" : "False"));
    return enabled;
}

std::string PlatformFeatureToggles::TagFor(Application::BuildType buildType) {
    switch (buildType) {
        case Application::BuildType::Development:
            return "snapshot";
        case Application::BuildType::ReleaseCandidate:
            return "rc";
        case Application::BuildType::Production:
            break;
    }
    return "";
}

}  // namespace Norvale::Features::FeatureChecker::Infrastructure
