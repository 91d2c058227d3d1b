// The platform's parameter values: POST
// "/pf/<world>/games/<game>/users/<user>/parameters-value" answers the world's scripted answer
// (at first {}) under the route name "parameters-value" (see scripted/ScriptedAnswers.h).

#include "apps/test-backend/scripted/ScriptedAnswers.h"

namespace Norvale::TestBackend {
namespace {

const RouteRegistration parametersValue{
    "POST", "/pf/:world/games/:game/users/:user/parameters-value", [](const Request& request) {
        return Scripted::Serve("parameters-value", request.pathParams.at("world"), "{}", request);
    }};

}  // namespace
}  // namespace Norvale::TestBackend
