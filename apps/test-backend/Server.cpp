/*
 * Accepts TLS connections and carries each through a chain of asynchronous steps: handshake,
 * header, body, dispatch to the route table, an optional delay, the write, then the next read or a
 * close. Each step's callback holds a shared_ptr to the session, so the session lives while an
 * operation is pending and is destroyed, with its socket, once a step starts no other. The
 * listener hands accepted sockets to the given starter or, without one, to the HTTP session here.
 */
#include "apps/test-backend/Server.h"

#include "apps/test-backend/Routes.h"

#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <optional>

namespace Norvale::TestBackend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

// Renewed for the handshake, each header read and each write. The body and an interim answer get
// no fresh limit: they share the 30 seconds that began with the header read.
constexpr auto IdleTimeout = std::chrono::seconds(30);
constexpr std::size_t BodyLimit = 1 << 20;

// Splits before decoding, so an encoded '&' or '=' stays inside its key or value. "a=1&&b&c=x=y"
// gives (a, 1), (b, empty) and (c, x=y): empty parts are skipped and only the first '=' separates.
std::vector<std::pair<std::string, std::string>> ParseQuery(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> entries;
    while (!text.empty()) {
        const auto amp = text.find('&');
        const auto part = text.substr(0, amp);
        if (!part.empty()) {
            const auto eq = part.find('=');
            entries.emplace_back(
                PercentDecode(part.substr(0, eq)),
                eq == std::string_view::npos ? "" : PercentDecode(part.substr(eq + 1)));
        }
        // Needed before the removal: npos + 1 wraps to 0, which would remove nothing and loop
        // forever.
        if (amp == std::string_view::npos) break;
        text.remove_prefix(amp + 1);
    }
    return entries;
}

Request ToRequest(const http::request<http::string_body>& message) {
    Request request;
    request.method = std::string(message.method_string());
    request.target = std::string(message.target());
    const auto question = request.target.find('?');
    request.path = PercentDecode(std::string_view(request.target).substr(0, question));
    if (question != std::string::npos) {
        request.rawQuery = request.target.substr(question + 1);
        request.query = ParseQuery(request.rawQuery);
    }
    for (const auto& field : message) {
        request.headers.push_back({std::string(field.name_string()), std::string(field.value())});
    }
    request.body = message.body();
    return request;
}

class Session : public std::enable_shared_from_this<Session> {
  public:
    Session(tcp::socket socket, asio::ssl::context& tls)
        : stream_(std::move(socket), tls), timer_(stream_.get_executor()) {}

    void Run() {
        beast::get_lowest_layer(stream_).expires_after(IdleTimeout);
        stream_.async_handshake(
            asio::ssl::stream_base::server,
            [self = shared_from_this()](beast::error_code error) { self->OnHandshake(error); });
    }

  private:
    void OnHandshake(beast::error_code error) {
        if (error) {
            ++Stats().failedHandshakes;
            return;
        }
        ++Stats().handshakes;
        Read();
    }

    void Read() {
        // A parser reads one message, so every round gets a new one with its limit set again.
        // buffer_ is kept because it may already hold the start of the next request.
        parser_.emplace();
        parser_->body_limit(BodyLimit);
        beast::get_lowest_layer(stream_).expires_after(IdleTimeout);
        http::async_read_header(stream_, buffer_, *parser_,
                                [self = shared_from_this()](beast::error_code error, std::size_t) {
                                    self->OnHeader(error);
                                });
    }

    // A client that asked "Expect: 100-continue" waits for the interim answer before it sends
    // the body; anything else reads on at once.
    void OnHeader(beast::error_code error) {
        // OnRead takes header errors too, so a client that leaves between requests is handled in
        // one place.
        if (error) return OnRead(error);
        const auto expect = parser_->get()[http::field::expect];
        if (!beast::iequals(expect, "100-continue")) return ReadBody();
        // Kept in a member because async_write refers to the message until the write completes. 11
        // means HTTP/1.1.
        continue_ = {http::status::continue_, 11};
        http::async_write(stream_, continue_,
                          [self = shared_from_this()](beast::error_code writeError, std::size_t) {
                              if (!writeError) self->ReadBody();
                          });
    }

    void ReadBody() {
        http::async_read(stream_, buffer_, *parser_,
                         [self = shared_from_this()](beast::error_code error, std::size_t) {
                             self->OnRead(error);
                         });
    }

    void OnRead(beast::error_code error) {
        if (error == http::error::end_of_stream) return Close();
        if (error) return;
        // Counted before dispatch, so a handler that reads the counters finds its own request
        // included.
        ++Stats().requests;
        const auto message = parser_->release();
        keepAlive_ = message.keep_alive();
        Response answer = Routes::Instance().Dispatch(ToRequest(message));
        if (answer.drop) {
            beast::get_lowest_layer(stream_).socket().close();
            return;
        }
        if (answer.delay.count() > 0) {
            beast::get_lowest_layer(stream_).expires_never();
            timer_.expires_after(answer.delay);
            timer_.async_wait([self = shared_from_this(),
                               answer = std::move(answer)](beast::error_code waitError) mutable {
                if (!waitError) self->Write(std::move(answer));
            });
            return;
        }
        Write(std::move(answer));
    }

    void Write(Response answer) {
        // Clears the headers and body that the previous answer on this connection left behind.
        response_ = {};
        response_.version(11);
        response_.result(static_cast<unsigned>(answer.status));
        // insert keeps repeated names, so two Set-Cookie headers both go out; set would keep just
        // the last.
        for (const auto& header : answer.headers) response_.insert(header.name, header.value);
        response_.body() = std::move(answer.body);
        response_.keep_alive(keepAlive_);
        if (answer.chunked) {
            response_.chunked(true);
        } else if (answer.status == 204) {
            // A 204 has no body by definition and carries no Content-Length either.
            response_.body().clear();
        } else {
            response_.prepare_payload();
        }
        beast::get_lowest_layer(stream_).expires_after(IdleTimeout);
        http::async_write(stream_, response_,
                          [self = shared_from_this()](beast::error_code error, std::size_t) {
                              if (error) return;
                              if (self->keepAlive_) {
                                  self->Read();
                              } else {
                                  self->Close();
                              }
                          });
    }

    void Close() {
        // Waits at most five seconds for the client's part of the TLS shutdown; the result is
        // ignored since nothing follows it.
        beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(5));
        stream_.async_shutdown([self = shared_from_this()](beast::error_code) {});
    }

    beast::ssl_stream<beast::tcp_stream> stream_;
    asio::steady_timer timer_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::string_body> response_;
    http::response<http::empty_body> continue_;
    bool keepAlive_ = true;
};

}  // namespace

ServerStats& Stats() {
    static ServerStats stats;
    return stats;
}

// Binds and listens at once, so Port works before Start and clients can already queue. A failure
// leaves as an exception. With port 0 the system picks a free port, which Port reports.
HttpsListener::HttpsListener(asio::io_context& io, asio::ssl::context& tls,
                             const tcp::endpoint& endpoint, SessionStarter starter)
    : io_(io), tls_(tls), acceptor_(io), starter_(std::move(starter)) {
    acceptor_.open(endpoint.protocol());
    acceptor_.set_option(asio::socket_base::reuse_address(true));
    acceptor_.bind(endpoint);
    acceptor_.listen(asio::socket_base::max_listen_connections);
}

unsigned short HttpsListener::Port() const {
    return acceptor_.local_endpoint().port();
}

void HttpsListener::Start() {
    Accept();
}

void HttpsListener::Accept() {
    // One strand per connection keeps a session's callbacks, its timer's included, from
    // overlapping even if several threads run the io_context.
    acceptor_.async_accept(
        asio::make_strand(io_),
        [self = shared_from_this()](beast::error_code error, tcp::socket socket) {
            if (!error) {
                ++Stats().connections;
                // Passing error keeps a failed option from throwing; the connection is served all
                // the same.
                socket.set_option(tcp::no_delay(true), error);
                if (self->starter_) {
                    self->starter_(std::move(socket), self->tls_);
                } else {
                    std::make_shared<Session>(std::move(socket), self->tls_)->Run();
                }
            }
            self->Accept();
        });
}

}  // namespace Norvale::TestBackend
