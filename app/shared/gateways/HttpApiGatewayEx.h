#pragma once
// The login cookie on a request, from the stored account as it is at the call.

#include "app/shared/account/UserDetailsRepository.h"
#include "toolkit/web/IHttpWebRequest.h"

namespace Norvale::Application::HttpApiGatewayEx {

// With a stored account, the request with "Cookie" set to its login cookie, otherwise the request
// unchanged.
Web::Client::HttpWebRequestPtr PutCookieIfHavingOne(const Web::Client::HttpWebRequestPtr& request,
                                                    const UserDetailsRepository& account);

}  // namespace Norvale::Application::HttpApiGatewayEx
