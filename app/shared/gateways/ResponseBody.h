#pragma once
// The body of a back-end answer read as the JSON object every game answer is.

#include "core/json/JsonObject.h"
#include "toolkit/web/HttpWebResponse.h"

namespace Norvale::Application::ResponseBody {

// Throws the JSON reader's failure for a body that is not JSON, System::FormatException for one
// whose root is not an object.
Json::JsonObject AsObject(const Web::Client::HttpWebResponse& response);

}  // namespace Norvale::Application::ResponseBody
