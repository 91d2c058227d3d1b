// "/bytes/2048" answers that many bytes; "?chunked=1" sends them without a length, as a stream
// whose end the client cannot know beforehand.

#include "apps/test-backend/Routes.h"

#include <charconv>

namespace Norvale::TestBackend {
namespace {

const RouteRegistration bytes{"GET", "/bytes/:count", [](const Request& request) {
                                  const std::string& text = request.pathParams.at("count");
                                  std::size_t count = 0;
                                  std::from_chars(text.data(), text.data() + text.size(), count);
                                  Response response = Response::Text(200, std::string(count, 'x'));
                                  response.chunked = request.QueryValue("chunked") == "1";
                                  return response;
                              }};

}  // namespace
}  // namespace Norvale::TestBackend
