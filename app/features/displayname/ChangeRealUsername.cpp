/*
 * Turns a rename into one gateway call, passing the new name as it stands together with the user
 * id taken from the account details.
 */
#include "app/features/displayname/ChangeRealUsername.h"

namespace Norvale::Features::DisplayName {

ChangeRealUsername::ChangeRealUsername(std::shared_ptr<Application::AuthenticationGateway> gateway)
    : gateway_(std::move(gateway)) {}

Reactive::Observable<Reactive::Unit> ChangeRealUsername::Change(
    const std::string& newName, const Application::UserDetails& details) {
    return gateway_->UpdateUsername(newName, details.UserId());
}

}  // namespace Norvale::Features::DisplayName
