#pragma once
// The platform's parameter service: POST base + "/games/<game>/users/<user>/parameters-value"
// with {"version", "platform", "country", "tag"}; the answer, one flat JSON object, becomes one
// configuration per member. An error status fails with UnableToSyncConfigurationsException; the
// answer is observed on the given scheduler (the thread pool when none is given).

#include "platform/remoteconfig/IRemoteConfigurations.h"
#include "platform_if/rx/Scheduler.h"
#include "toolkit/web/ReactiveWebClient.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Norvale::Platform::RemoteConfigurations::Infrastructure {

class PlatformRemoteConfigurations final : public Domain::IRemoteConfigurations {
  public:
    static constexpr const char* ParametersValuePath =
        "/games/:gameId/users/:userId/parameters-value";

    PlatformRemoteConfigurations(std::string baseUrl, std::string gameId,
                                 std::shared_ptr<Web::Client::IWebClient> webClient,
                                 Reactive::SchedulerPtr scheduler = nullptr);

    Reactive::Observable<std::vector<Domain::Configuration>> GetClientValues(
        const std::string& userId, Domain::PlatformType platform, const std::string& version,
        const std::string& country, const std::string& tag) const override;

    // The answer's members as configurations, values as text: a string as it is, true and false
    // as "True" and "False", integers in decimal digits, other numbers in the device culture, a
    // nested object or array as its compact JSON text, null as "". Throws the JSON reader's
    // failure for a body that is not one JSON object.
    static std::vector<Domain::Configuration> ReadAnswer(std::string_view body);

    // The game's parameters: a few hundred short values at most.
    static constexpr std::size_t MaxAnswerBytes = 1024 * 1024;

  private:
    std::string baseUrl_;
    std::string gameId_;
    std::shared_ptr<Web::Client::IWebClient> webClient_;
    Reactive::SchedulerPtr scheduler_;
};

}  // namespace Norvale::Platform::RemoteConfigurations::Infrastructure
