/*
 * Turns a request method into its name, or into its number when no case matches.
 */
#include "toolkit/web/HttpMethod.h"

namespace Norvale::Web::Client::Methods {

std::string ToString(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "Get";
        case HttpMethod::Delete:
            return "Delete";
        case HttpMethod::Post:
            return "Post";
        case HttpMethod::Put:
            return "Put";
        case HttpMethod::Patch:
            return "Patch";
    }
    // Reached by a value cast from outside the enumerators: 7 gives "7".
    return std::to_string(static_cast<int>(method));
}

}  // namespace Norvale::Web::Client::Methods
