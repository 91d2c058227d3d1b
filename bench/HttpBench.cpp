// 200 sequential GETs to the local test back-end: over the reactive web client, driven by the
// frame loop as the game drives it (with the thread-pool hop, and without it), and over the
// host's libcurl client alone, against the floor of a bare libcurl easy handle that reuses its
// connection. The "handshakes" counter is the number of TLS handshakes the server saw per
// 200 requests: connection reuse keeps it at one.

#include "host/http/CurlHttpClient.h"
#include "testing/NetworkTestHost.h"
#include "testing/TestBackend.h"
#include "toolkit/web/ReactiveWebClient.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using Norvale::Testing::TestBackend;

constexpr int RequestsPerRun = 200;

size_t Collect(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

// One GET on `easy`, which keeps its connection between calls.
std::string EasyGet(CURL* easy, const std::string& url) {
    std::string body;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    if (curl_easy_perform(easy) != CURLE_OK) throw std::runtime_error("GET failed: " + url);
    return body;
}

EasyHandle NewEasy(const std::string& caBundle) {
    EasyHandle easy(curl_easy_init(), &curl_easy_cleanup);
    curl_easy_setopt(easy.get(), CURLOPT_CAINFO, caBundle.c_str());
    curl_easy_setopt(easy.get(), CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &Collect);
    return easy;
}

// The TLS handshakes the server saw during the timed part of each run, asked over a connection
// of its own while the timer is paused.
class HandshakeCount {
  public:
    explicit HandshakeCount(const TestBackend& backend)
        : backend_(backend), probe_(NewEasy(backend.CaBundlePath())) {}

    template <class F>
    void During(benchmark::State& state, F&& run) {
        state.PauseTiming();
        const long before = Ask();
        state.ResumeTiming();
        std::forward<F>(run)();
        state.PauseTiming();
        total_ += Ask() - before;
        state.ResumeTiming();
    }
    void Report(benchmark::State& state) const {
        state.counters["handshakes"] = static_cast<double>(total_);
    }

  private:
    long Ask() const {
        return nlohmann::json::parse(EasyGet(probe_.get(), backend_.Url("/stats")))
            .at("handshakes");
    }

    const TestBackend& backend_;
    EasyHandle probe_;
    long total_ = 0;
};

void BM_BareCurlEasyLoop(benchmark::State& state) {
    auto& backend = TestBackend::Shared();
    const EasyHandle easy = NewEasy(backend.CaBundlePath());
    HandshakeCount handshakes(backend);
    const std::string url = backend.Url("/echo/bench");
    for (auto _ : state) {
        handshakes.During(state, [&] {
            for (int i = 0; i < RequestsPerRun; ++i) {
                benchmark::DoNotOptimize(EasyGet(easy.get(), url));
            }
        });
    }
    handshakes.Report(state);
}
BENCHMARK(BM_BareCurlEasyLoop)->Unit(benchmark::kMillisecond)->UseRealTime();

// The host's libcurl client alone, on a reactor of its own, waited on as the real loop waits
// between frames: the floor of the web client's transport.
void BM_HostClientSequentialGets(benchmark::State& state) {
    auto& backend = TestBackend::Shared();
    Norvale::Host::CurlHttpClient client(
        Norvale::Host::CurlHttpSettings{.caBundlePath = backend.CaBundlePath()});
    HandshakeCount handshakes(backend);
    const std::string url = backend.Url("/echo/bench");
    for (auto _ : state) {
        handshakes.During(state, [&] {
            for (int i = 0; i < RequestsPerRun; ++i) {
                const auto request = client.Create({.url = url});
                request->Start();
                // A back-end that stops answering fails the run rather than hanging the suite.
                const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                while (!request->IsDone()) {
                    if (std::chrono::steady_clock::now() >= deadline) {
                        state.SkipWithError("the back-end did not answer");
                        return;
                    }
                    client.WaitForActivity(std::chrono::milliseconds(1));
                }
                if (request->IsNetworkError()) {
                    state.SkipWithError("the exchange failed");
                    return;
                }
                benchmark::DoNotOptimize(request->Text());
            }
        });
    }
    handshakes.Report(state);
}
BENCHMARK(BM_HostClientSequentialGets)->Unit(benchmark::kMillisecond)->UseRealTime();

// Frames run back to back, waiting only as the real loop does between frames (on its reactor, which
// the exchange's socket and the thread pool's hand-back wake): what is measured is the client's own
// cost (request building, the thread-pool hop, the per-frame routine, delivery), not frame pacing.
// With `withoutPoolHop`, the client's asynchronous scheduler is the immediate one: the difference
// to the default is what the thread-pool hop of every request costs on this machine.
void WebClientSequentialGets(benchmark::State& state, bool withoutPoolHop) {
    Norvale::Testing::NetworkTestHost host;
    auto& backend = host.Backend();
    HandshakeCount handshakes(backend);
    const auto client = Norvale::Web::Client::ReactiveWebClient::Create();
    if (withoutPoolHop) client->SetAsyncThreadScheduler(Reactive::Schedulers::Immediate());
    const std::string url = backend.Url("/echo/bench");
    for (auto _ : state) {
        handshakes.During(state, [&] {
            for (int i = 0; i < RequestsPerRun; ++i) {
                bool done = false;
                const auto handle = client->Get(url)->Send().Subscribe(
                    [&](const Norvale::Web::Client::HttpWebResponse& response) {
                        benchmark::DoNotOptimize(response.Body());
                    },
                    [&](std::exception_ptr error) { std::rethrow_exception(error); },
                    [&] { done = true; });
                if (!host.RunUntil([&] { return done; })) {
                    state.SkipWithError("the back-end did not answer");
                    return;
                }
            }
        });
    }
    handshakes.Report(state);
}
void BM_WebClientSequentialGets(benchmark::State& state) {
    WebClientSequentialGets(state, false);
}
BENCHMARK(BM_WebClientSequentialGets)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WebClientSequentialGetsWithoutPoolHop(benchmark::State& state) {
    WebClientSequentialGets(state, true);
}
BENCHMARK(BM_WebClientSequentialGetsWithoutPoolHop)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
