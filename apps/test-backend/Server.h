#pragma once
// The test back-end's HTTPS listener: TLS over Boost.Beast, keep-alive, every request answered
// from the route table.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include <atomic>
#include <functional>
#include <memory>

namespace Norvale::TestBackend {

// Counters a test reads through "/stats" to see what reached the server.
struct ServerStats {
    std::atomic<long> connections{0};
    std::atomic<long> handshakes{0};
    std::atomic<long> failedHandshakes{0};
    std::atomic<long> requests{0};
};

ServerStats& Stats();

class HttpsListener : public std::enable_shared_from_this<HttpsListener> {
  public:
    // What serves an accepted connection; HTTP from the route table unless told otherwise.
    using SessionStarter =
        std::function<void(boost::asio::ip::tcp::socket, boost::asio::ssl::context&)>;

    HttpsListener(boost::asio::io_context& io, boost::asio::ssl::context& tls,
                  const boost::asio::ip::tcp::endpoint& endpoint, SessionStarter starter = {});

    unsigned short Port() const;
    void Start();

  private:
    void Accept();

    boost::asio::io_context& io_;
    boost::asio::ssl::context& tls_;
    boost::asio::ip::tcp::acceptor acceptor_;
    SessionStarter starter_;
};

}  // namespace Norvale::TestBackend
