/*
 * Reads the account once, then sets its login cookie on the request or hands the same request
 * back; a failure of that read reaches the caller.
 */
#include "app/shared/gateways/HttpApiGatewayEx.h"

namespace Norvale::Application::HttpApiGatewayEx {

Web::Client::HttpWebRequestPtr PutCookieIfHavingOne(const Web::Client::HttpWebRequestPtr& request,
                                                    const UserDetailsRepository& repository) {
    const auto account = repository.Get();
    if (!account.HasValue()) return request;
    return request->PutHeaders("Cookie", account.Value().LoginCookie());
}

}  // namespace Norvale::Application::HttpApiGatewayEx
