#pragma once
// The request methods of the web client; the member name is what the request log prints.

#include <string>

namespace Norvale::Web::Client::Methods {

enum class HttpMethod { Get = 0, Delete = 1, Post = 2, Put = 3, Patch = 4 };

// "Get", "Delete", "Post", "Put", "Patch".
std::string ToString(HttpMethod method);

}  // namespace Norvale::Web::Client::Methods
