// A request in the real client, on the host's real clock: the frame loop paced at its frame rate
// and waiting on its reactor between frames, the host's libcurl client on that reactor, the web
// client with its thread-pool hop. The server here answers only when the test says, from inside a
// frame, so the frame in which the network is done is known whatever the machine's load, and the
// test counts the frames the client takes beyond it.

#include "host/http/CurlHttpClient.h"
#include "host/http/HttpFramePump.h"
#include "host/http/ReachabilitySwitch.h"
#include "host/loop/FrameLoop.h"
#include "platform_if/http/Http.h"
#include "platform_if/http/Reachability.h"
#include "platform_if/runtime/ProcessSlot.h"
#include "testing/TestBackend.h"
#include "toolkit/web/ReactiveWebClient.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace Norvale::Web::Client {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

// An HTTPS server on loopback, with the test back-end's certificate, that keeps one connection
// and answers each request only once the test allows it.
class HeldAnswerServer {
  public:
    HeldAnswerServer() : tls_(asio::ssl::context::tls_server), acceptor_(io_) {
        const auto certs =
            std::filesystem::path(Testing::TestBackend::Shared().CaBundlePath()).parent_path();
        tls_.use_certificate_chain_file((certs / "server.pem").string());
        tls_.use_private_key_file((certs / "server.key").string(), asio::ssl::context::pem);
        const tcp::endpoint loopback(asio::ip::make_address("127.0.0.1"), 0);
        acceptor_.open(loopback.protocol());
        acceptor_.bind(loopback);
        acceptor_.listen();
        thread_ = std::thread([this] { Serve(); });
    }

    ~HeldAnswerServer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            // Ends a blocked accept or read.
            ::shutdown(acceptor_.native_handle(), SHUT_RDWR);
            if (socket_ != nullptr) ::shutdown(socket_->native_handle(), SHUT_RDWR);
        }
        changed_.notify_all();
        thread_.join();
    }

    std::string Url() const {
        return "https://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()) + "/";
    }

    // Whether a request is waiting for its answer.
    bool RequestWaiting() {
        std::lock_guard lock(mutex_);
        return arrived_ > allowed_;
    }

    // Answers the waiting request and returns once the answer is written: its bytes are then in
    // the client's socket.
    void Answer() {
        std::unique_lock lock(mutex_);
        ++allowed_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return written_ == allowed_ || stopping_; });
    }

  private:
    void Serve() {
        boost::system::error_code error;
        tcp::socket accepted = acceptor_.accept(error);
        if (error) return;
        // The answer goes out when written, not held back for the acknowledgement of the
        // handshake's last bytes.
        accepted.set_option(tcp::no_delay(true), error);
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            socket_ = &accepted;
        }
        asio::ssl::stream<tcp::socket&> stream(accepted, tls_);
        stream.handshake(asio::ssl::stream_base::server, error);
        asio::streambuf request;
        while (!error) {
            const std::size_t length = asio::read_until(stream, request, "\r\n\r\n", error);
            if (error) break;
            request.consume(length);
            std::unique_lock lock(mutex_);
            const int mine = ++arrived_;
            changed_.wait(lock, [&] { return allowed_ >= mine || stopping_; });
            if (stopping_) break;
            lock.unlock();
            asio::write(stream, asio::buffer(std::string_view(Response)), error);
            lock.lock();
            written_ = mine;
            changed_.notify_all();
        }
        std::lock_guard lock(mutex_);
        socket_ = nullptr;
        stopping_ = true;
        changed_.notify_all();
    }

    static constexpr const char* Response =
        "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 2\r\n\r\nok";

    asio::io_context io_;
    asio::ssl::context tls_;
    tcp::acceptor acceptor_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    tcp::socket* socket_ = nullptr;
    int arrived_ = 0;
    int allowed_ = 0;
    int written_ = 0;
    bool stopping_ = false;
};

// The real client's platform, as far as a request needs it.
class RealClockClient {
  public:
    RealClockClient()
        : loop_(Host::FrameLoop::CreateReal()),
          installedLoop_(Platform::FrameLoopSlot(), loop_),
          http_(std::make_shared<Host::CurlHttpClient>(
              Host::CurlHttpSettings{.caBundlePath = Testing::TestBackend::Shared().CaBundlePath()},
              loop_->SharedReactor())),
          pump_(Host::PollHttpEveryFrame(*loop_)) {}
    ~RealClockClient() { pump_->Dispose(); }

    Host::FrameLoop& Loop() const { return *loop_; }

  private:
    std::shared_ptr<Host::FrameLoop> loop_;
    System::ScopedInstall<Platform::IFrameLoop> installedLoop_;
    Engine::ScopedHttpClient http_;
    Engine::ScopedReachability reachability_{std::make_shared<Host::ReachabilitySwitch>()};
    Reactive::DisposablePtr pump_;
};

TEST(VantaWebRequestService, ARequestCostsAtMostOneFrameBeyondTheNetworkOnTheRealClock) {
    constexpr int Requests = 5;
    for (const bool poolHop : {true, false}) {
        SCOPED_TRACE(poolHop ? "thread-pool hop" : "immediate scheduler");
        HeldAnswerServer server;
        RealClockClient platform;
        auto& loop = platform.Loop();
        const auto client = ReactiveWebClient::Create();
        if (!poolHop) client->SetAsyncThreadScheduler(Reactive::Schedulers::Immediate());

        struct Exchange {
            std::int64_t answeredFrame = -1;
            std::int64_t deliveredFrame = -1;
        };
        std::vector<Exchange> exchanges;
        exchanges.reserve(Requests);
        Reactive::DisposablePtr request;
        std::exception_ptr failure;
        bool timedOut = false;
        const auto frame = [&] { return loop.Time().FrameCount(); };
        auto driver = loop.AddUpdateHook([&] {
            if (failure || timedOut) return loop.RequestStop();
            if (!exchanges.empty() && exchanges.back().deliveredFrame < 0) {
                if (exchanges.back().answeredFrame < 0 && server.RequestWaiting()) {
                    server.Answer();
                    exchanges.back().answeredFrame = frame();
                }
                return;
            }
            if (exchanges.size() == Requests) return loop.RequestStop();
            exchanges.emplace_back();
            request =
                client->Get(server.Url())
                    ->Send()
                    .Subscribe(
                        [&](const HttpWebResponse&) { exchanges.back().deliveredFrame = frame(); },
                        [&](std::exception_ptr error) { failure = error; }, [] {});
        });
        // A bound on a run that goes wrong, never reached by one that goes right.
        const auto watchdog = loop.MainThreadScheduler()->Schedule(
            [&] {
                timedOut = true;
                loop.RequestStop();
            },
            std::chrono::seconds(30));
        loop.Run();

        ASSERT_FALSE(timedOut);
        ASSERT_FALSE(failure);
        ASSERT_EQ(exchanges.size(), static_cast<std::size_t>(Requests));
        for (const auto& exchange : exchanges) {
            ASSERT_GE(exchange.answeredFrame, 0);
            // Answered in frame A: the reactor reads the answer by the start of frame A + 1, the
            // send routine finds it done in that frame's update, and the subscriber has it when
            // the frame ends.
            EXPECT_LE(exchange.deliveredFrame, exchange.answeredFrame + 1)
                << "answered in frame " << exchange.answeredFrame;
        }
    }
}

}  // namespace
}  // namespace Norvale::Web::Client
