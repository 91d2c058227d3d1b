/*
 * Turns account operations into JSON requests on the shared gateway and their answers into values.
 * Each call builds a body record, encodes it with Body and sends it. The two sign-in steps then
 * pass through ReportHttpErrors, which reports a failure and ends the stream empty, while the user
 * name update leaves its errors to the caller.
 */
#include "app/auth/HttpAuthenticationGateway.h"

#include "app/auth/AuthenticationRequests.h"
#include "app/auth/RegisterGuestResponseDTO.h"
#include "app/shared/errors/ErrorReporterEx.h"
#include "core/json/JsonText.h"

namespace Norvale::Application {
namespace {

using Web::Client::HttpWebResponse;

template <class T>
std::string Body(const T& record) {
    return Json::WriteText(Json::Encode(record));
}

std::string UserPath(const UserId& userId) {
    return "/users/" + userId.ToString();
}

}  // namespace

HttpAuthenticationGateway::HttpAuthenticationGateway(
    std::shared_ptr<HttpHalvorsteadApiGateway> gateway,
    std::shared_ptr<Utils::UniqueId::UniqueIdProvider> uniqueIdProvider,
    std::shared_ptr<Errors::ErrorReporter> errorReporter)
    : gateway_(std::move(gateway)),
      errorReporter_(std::move(errorReporter)),
      installationId_(uniqueIdProvider->Get()) {}

Reactive::Observable<UserDetails> HttpAuthenticationGateway::RegisterGuestUser(
    const Functional::Maybe::Maybe<std::string>& pushNotificationsId) {
    RegisterDeviceRequestDTO device;
    // Device keeps its default of "ANDROID"; the installation id has no default and must be set
    // before ToUserDevice copies both.
    device.InstallationId = installationId_;
    device.NotificationId = pushNotificationsId;
    const RegisterGuestRequestDTO body{"en", device.ToUserDevice()};
    // The answer is parsed inside the stream, ahead of the reporting step, so an answer that
    // cannot be parsed is reported too.
    auto account =
        gateway_->Post("/pelluna/guest", Body(body)).Select([](const HttpWebResponse& response) {
            return RegisterGuestResponseDTO::FromResponse(response).ToUserDetails();
        });
    return std::move(account) | Errors::ErrorReporterEx::ReportHttpErrors(errorReporter_);
}

Reactive::Observable<Reactive::Unit> HttpAuthenticationGateway::RegisterUserCountry(
    const UserId& userId, const std::string& countryCode) {
    // The answer's content is dropped; a unit tells the caller that the PUT succeeded.
    auto done = gateway_->Put(UserPath(userId), Body(RegisterUserCountryDTO{countryCode}))
                    .AsUnitObservable();
    return std::move(done) | Errors::ErrorReporterEx::ReportHttpErrors(errorReporter_);
}

Reactive::Observable<Reactive::Unit> HttpAuthenticationGateway::UpdateUsername(
    const std::string& username, const UserId& userId) {
    const UpdateUsernameRequestDTO body{username, {"ANDROID", installationId_}};
    return gateway_->Put(UserPath(userId), Body(body)).AsUnitObservable();
}

}  // namespace Norvale::Application
