// One info line through the host's console log (written to /dev/null), with no hook, with a hook
// that keeps the message as the on-screen console's does, and with a hook that also reads the
// stack trace's text. The argument is how many frames deeper than the benchmark the line is
// logged: the client logs from some 30 frames down (frame loop, bus, stream operators).

#include "host/log/StandardErrorLog.h"
#include "platform_if/log/ConsoleLog.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class NullConsole {
  public:
    NullConsole()
        : fd_(::open("/dev/null", O_WRONLY | O_CLOEXEC)),
          installed_(Engine::ConsoleLog::BackendSlot(),
                     std::make_shared<Norvale::Host::StandardErrorLog>(fd_)) {}
    ~NullConsole() { ::close(fd_); }

  private:
    int fd_;
    System::ScopedInstall<Engine::ILogBackend> installed_;
};

// Not inlined, so that each level is a frame of its own for the unwinder.
[[gnu::noinline]] void LogAtDepth(int depth) {
    if (depth > 0) {
        LogAtDepth(depth - 1);
        benchmark::ClobberMemory();
        return;
    }
    Engine::ConsoleLog::Info("[ApplicationEventBus] published NewQuestionEvent");
}

void BM_InfoLineWithoutHook(benchmark::State& state) {
    const NullConsole console;
    for (auto _ : state) LogAtDepth(static_cast<int>(state.range(0)));
}
BENCHMARK(BM_InfoLineWithoutHook)->Arg(0)->Arg(30);

void BM_InfoLineWithConsoleHook(benchmark::State& state) {
    const NullConsole console;
    std::vector<Engine::LogMessage> kept;
    kept.reserve(1);
    auto hook = Engine::ConsoleLog::Subscribe([&kept](const Engine::LogMessage& message) {
        kept.clear();
        kept.push_back(message);
    });
    for (auto _ : state) LogAtDepth(static_cast<int>(state.range(0)));
}
BENCHMARK(BM_InfoLineWithConsoleHook)->Arg(0)->Arg(30);

// What every line cost before traces were kept as addresses: the text made at once.
void BM_InfoLineWithHookReadingTheTrace(benchmark::State& state) {
    const NullConsole console;
    std::size_t length = 0;
    auto hook = Engine::ConsoleLog::Subscribe([&length](const Engine::LogMessage& message) {
        length += message.StackTrace.Text().size();
    });
    for (auto _ : state) LogAtDepth(static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(length);
}
BENCHMARK(BM_InfoLineWithHookReadingTheTrace)->Arg(0)->Arg(30);

}  // namespace
