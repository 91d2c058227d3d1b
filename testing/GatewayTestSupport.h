#pragma once
// For tests of the gateways, sign-in and the server clock: a world of its own on the local test
// back-end (accounts, faults, journal), the host's preferences, secure store and native runtime
// in a scratch directory, an empty registry holding the shared pieces, and an error reporter that
// records what it is told.
//
//   GatewayTestFixture: Register() fills the registry as the shared and sign-in modules do;
//   Fault({{"method", "PUT"}, {"path", "/users/*"}, {"kind", "status"}, {"status", 500}});
//   Journal() lists what the world received.

#include "app/auth/ReLoginService.h"
#include "app/auth/VantaUserDetailsRepository.h"
#include "app/di/DependencyManager.h"
#include "app/shared/account/UserDetails.h"
#include "app/shared/errors/ErrorReporter.h"
#include "app/shared/gateways/HttpHalvorsteadApiGateway.h"
#include "app/shared/gateways/HttpKestrundApiGateway.h"
#include "app/shared/gateways/ServerEndpoints.h"
#include "app/shared/gateways/WebClientLogger.h"
#include "app/shared/storage/VantaLocalStorage.h"
#include "host/bridge/NativeClassRegistry.h"
#include "host/device/NativeComponents.h"
#include "host/prefs/SqlitePreferences.h"
#include "platform_if/bridge/NativeBridge.h"
#include "platform_if/config/HostConfiguration.h"
#include "platform_if/prefs/Preferences.h"
#include "platform_if/runtime/FalseWarnings.h"
#include "testing/HttpPump.h"
#include "testing/NetworkTestHost.h"
#include "testing/TemporaryDirectory.h"
#include "toolkit/device/SecureStorageFactory.h"
#include "toolkit/web/HttpReactiveExtensions.h"
#include "toolkit/web/ReactiveWebClientBuilder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <exception>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace Norvale::Application::Testing {

struct Report {
    Errors::ExceptionType Type;
    std::exception_ptr Error;
    bool Popup;
};

class RecordingErrorReporter final : public Errors::ErrorReporter {
  public:
    explicit RecordingErrorReporter(std::vector<Report>& reports) : reports_(reports) {}
    void ReportCapturedError(Errors::ExceptionType type, std::exception_ptr exception,
                             bool showErrorPopup) override {
        reports_.push_back({type, std::move(exception), showErrorPopup});
    }

  private:
    std::vector<Report>& reports_;
};

// What a stream did: its values, then its failure or its completion.
template <class T>
struct Outcome {
    std::vector<T> Values;
    std::exception_ptr Error;
    bool Completed = false;
    bool Ended() const { return Error != nullptr || Completed; }
};

// Subscribes and steps frames until the stream ends (bounded).
template <class T>
Outcome<T> RunToEnd(Norvale::Testing::NetworkTestHost& host,
                    const Reactive::Observable<T>& stream) {
    auto outcome = std::make_shared<Outcome<T>>();
    const auto subscription =
        stream.Subscribe([outcome](const T& value) { outcome->Values.push_back(value); },
                         [outcome](std::exception_ptr error) { outcome->Error = std::move(error); },
                         [outcome] { outcome->Completed = true; });
    EXPECT_TRUE(host.RunUntil([&] { return outcome->Ended(); }));
    subscription->Dispose();
    return *outcome;
}

// The status of an HTTP failure, 0 for any other.
inline int HttpStatusOf(const std::exception_ptr& error) {
    const auto* http = Web::Client::ReactiveExtensions::Detail::AsHttpError(error);
    return http == nullptr ? 0 : http->StatusCode();
}

inline std::string NewWorldName() {
    std::random_device random;
    // False at -O3: see FalseWarnings.h.
    NORVALE_FALSE_GCC_CONCAT_WARNINGS_BEGIN
    return "w" + std::to_string(random()) + std::to_string(random());
    NORVALE_FALSE_GCC_CONCAT_WARNINGS_END
}

class GatewayTestFixture : public ::testing::Test {
  protected:
    GatewayTestFixture() {
        Host::NativeComponentSettings settings;
        settings.SecureStore =
            Host::SecureStoreLocation{directory_.Path() / "secure", directory_.Path() / "keys"};
        settings.MachineIdFile = directory_.Path() / "no-machine-id";
        runtime_ = std::make_unique<Engine::ScopedNativeRuntime>(Host::MakeNativeRuntime(settings));
    }

    // The registry as the shared and sign-in modules leave it, with the recording reporter.
    void Register() {
        using DM = DependencyManager;
        DM::Register<LocalStorage, VantaLocalStorage>();
        DM::Register<VantaLocalStorage>();
        DM::Register<ServerEndpoints>();
        DM::RegisterInstance<Web::Client::IWebClient>(
            Web::Client::ReactiveWebClientBuilder::New()
                .WithLogger(std::make_shared<WebClientLogger>())
                .Build());
        DM::RegisterInstance<Errors::ErrorReporter>(
            std::make_shared<RecordingErrorReporter>(reports_));
        repository_ = std::make_shared<VantaUserDetailsRepository>(DM::Resolve<LocalStorage>(),
                                                                   SecureStore());
        DM::RegisterInstance<UserDetailsRepository>(repository_);
        DM::RegisterInstance<UserIdProvider>(repository_);
        DM::RegisterInstance<UserProvider>(repository_);
        DM::Register<Utils::UniqueId::UniqueIdProvider>();
        DM::Register<HttpKestrundApiGateway>();
        DM::Register<IReLoginService, ReLoginService>();
        DM::Register<HttpHalvorsteadApiGateway>();
    }

    std::shared_ptr<Platform::Security::ISecureStorage> SecureStore() const {
        return Platform::Security::SecureStorageFactory::Get();
    }

    // The product-line API's base for this world.
    std::string ProductLineBase() const {
        return "127.0.0.1:" + std::to_string(host_.Backend().Port()) + "/pl/" + world_ + "/api";
    }

    nlohmann::json Control(const std::string& method, const std::string& action,
                           const nlohmann::json& body = nlohmann::json::object()) {
        Engine::HttpRequestOptions options;
        options.method = method;
        options.url = host_.Backend().Url("/control/" + world_ + "/" + action);
        if (method != "GET") options.body = body.dump();
        const auto request = host_.Client().Create(options);
        request->Start();
        EXPECT_TRUE(Norvale::Testing::PumpUntil(host_.Client(), [&] { return request->IsDone(); }));
        return nlohmann::json::parse(request->Text(), nullptr, false);
    }
    void Fault(const nlohmann::json& fault) { Control("POST", "faults", fault); }
    nlohmann::json Journal() { return Control("GET", "journal"); }
    nlohmann::json Accounts() { return Control("GET", "accounts"); }
    // How many requests of `method` to `path` the world received.
    int Count(const std::string& method, const std::string& path) {
        int count = 0;
        for (const auto& entry : Journal()) {
            if (entry["method"] == method && entry["path"] == path) ++count;
        }
        return count;
    }

    // A guest account made on the server and stored on the device, as sign-up leaves it.
    UserDetails StoredGuest() {
        const auto request = host_.Client().Create(
            {.method = "POST",
             .url = "https://" + ProductLineBase() + "/pelluna/guest",
             .body = R"({"language":"en","user_device":{"device":"ANDROID","installation_id":")" +
                     DependencyManager::Resolve<Utils::UniqueId::UniqueIdProvider>()->Get() +
                     "\"}}"});
        request->Start();
        EXPECT_TRUE(Norvale::Testing::PumpUntil(host_.Client(), [&] { return request->IsDone(); }));
        const auto body = nlohmann::json::parse(request->Text());
        std::string cookie;
        for (const auto& header : request->ResponseHeaders()) {
            if (header.name == "Set-Cookie")
                cookie = header.value.substr(0, header.value.find(';'));
        }
        UserDetails details(UserId(body["id"].get<std::int64_t>()), "Racer12345",
                            Functional::Maybe::ToMaybe(body["email"].get<std::string>()), cookie);
        repository_->Set(details);
        return details;
    }

    // The names and values of these headers, in the order the request carried them.
    static std::vector<std::string> Headers(const nlohmann::json& entry,
                                            const std::vector<std::string>& names) {
        std::vector<std::string> found;
        for (const auto& header : entry["headers"]) {
            const std::string name = header[0];
            for (const auto& wanted : names) {
                if (name == wanted) found.push_back(name + "=" + header[1].get<std::string>());
            }
        }
        return found;
    }

    const std::string world_ = NewWorldName();
    Norvale::Testing::NetworkTestHost host_;
    Norvale::Testing::TemporaryDirectory directory_{"gateways"};
    Engine::ScopedPreferences preferences_{
        std::make_shared<Host::SqlitePreferences>(directory_.Path() / "p.db")};
    std::unique_ptr<Engine::ScopedNativeRuntime> runtime_;
    Engine::ScopedHostConfiguration configuration_{Engine::HostConfiguration(
        {{"gameBackendHost",
          "127.0.0.1:" + std::to_string(host_.Backend().Port()) + "/kb/" + world_},
         {"productLineApiBase", ProductLineBase()},
         {"geoIpBase", "https://127.0.0.1:" + std::to_string(host_.Backend().Port())},
         {"gameTag", "TEST_TAG"}})};
    ScopedDependencyRegistry registry_;
    std::vector<Report> reports_;
    std::shared_ptr<VantaUserDetailsRepository> repository_;
};

}  // namespace Norvale::Application::Testing
