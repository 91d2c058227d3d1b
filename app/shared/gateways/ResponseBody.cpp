/*
 * Turns the absent value the response gives for a non-object root into an exception, so callers
 * never handle a missing object.
 */
#include "app/shared/gateways/ResponseBody.h"

#include "platform_if/runtime/Exceptions.h"

namespace Norvale::Application::ResponseBody {

Json::JsonObject AsObject(const Web::Client::HttpWebResponse& response) {
    return response.BodyAsJsonObject().OrElseThrow(
        [] { return System::FormatException("The answer's body is not a JSON object."); });
}

}  // namespace Norvale::Application::ResponseBody
