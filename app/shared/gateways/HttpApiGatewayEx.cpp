#include "app/shared/gateways/HttpApiGatewayEx.h"

#include "app/di/DependencyManager.h"
#include "app/shared/account/UserDetailsRepository.h"

namespace Norvale::Application::HttpApiGatewayEx {

Web::Client::HttpWebRequestPtr PutCookieIfHavingOne(const Web::Client::HttpWebRequestPtr& request) {
    const auto account = DependencyManager::Resolve<UserDetailsRepository>()->Get();
    if (!account.HasValue()) return request;
    return request->PutHeaders("Cookie", account.Value().LoginCookie());
}

}  // namespace Norvale::Application::HttpApiGatewayEx
