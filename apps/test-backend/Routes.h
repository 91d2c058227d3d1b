#pragma once
// The test back-end's route table. Each file under routes/ adds its own routes at start-up with
// a RouteRegistration at namespace scope; handlers run one at a time on the server's one thread,
// so the state a route file keeps for itself needs no lock.
//
//   const RouteRegistration echo{"*", "/echo/*", [](const Request& request) { ... }};

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Norvale::TestBackend {

struct Header {
    std::string name;
    std::string value;
};

struct Request {
    std::string method;
    // The target as sent, path and query.
    std::string target;
    // The path, percent-decoded.
    std::string path;
    // Query entries in order, percent-decoded; the raw query text is kept too.
    std::vector<std::pair<std::string, std::string>> query;
    std::string rawQuery;
    std::vector<Header> headers;
    std::string body;
    // Values of the ":name" segments of the matched route.
    std::map<std::string, std::string> pathParams;

    std::optional<std::string> QueryValue(const std::string& key) const;
    std::optional<std::string> HeaderValue(const std::string& name) const;
};

struct Response {
    int status = 200;
    std::vector<Header> headers;
    std::string body;
    // Time to wait before answering.
    std::chrono::milliseconds delay{0};
    // Close the connection without answering.
    bool drop = false;
    // Send the body in chunks, with no Content-Length.
    bool chunked = false;

    static Response Json(int status, std::string body);
    static Response Text(int status, std::string body);
};

using Handler = std::function<Response(const Request&)>;

class Routes {
  public:
    static Routes& Instance();

    // `pattern` is a path whose segments may be ":name" (one segment) and whose last segment
    // may be "*" (the rest of the path); `method` "*" matches every method.
    void Add(std::string method, const std::string& pattern, Handler handler);

    // 404 when no route matches.
    Response Dispatch(Request request) const;

  private:
    struct Route {
        std::string method;
        std::vector<std::string> segments;
        Handler handler;
    };
    std::vector<Route> routes_;
};

struct RouteRegistration {
    RouteRegistration(std::string method, const std::string& pattern, Handler handler) {
        Routes::Instance().Add(std::move(method), pattern, std::move(handler));
    }
};

std::string PercentDecode(std::string_view text);

}  // namespace Norvale::TestBackend
