#pragma once
// The login cookie on a request, from the stored account as it is at the call.

#include "toolkit/web/IHttpWebRequest.h"

namespace Norvale::Application::HttpApiGatewayEx {

// Resolves UserDetailsRepository from the registry at every call; with a stored account, the
// request with "Cookie" set to its login cookie, otherwise the request unchanged.
Web::Client::HttpWebRequestPtr PutCookieIfHavingOne(const Web::Client::HttpWebRequestPtr& request);

}  // namespace Norvale::Application::HttpApiGatewayEx
