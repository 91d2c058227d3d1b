// The headless client: loads the host configuration, installs the platform, builds the start
// scene and runs frames on the real clock until SIGINT or SIGTERM, or until a set time has passed.
// Built twice (apps/CMakeLists.txt): "client", the testers' build with the debug menu, and
// "client-production", the Production build without it (ClientBuild.h).
//
//   client [--config FILE] [--run-for SECONDS] [--autopilot] [key=value ...]
//
// "--autopilot" plays as a player would: play on the dashboard, then an answer at each question
// (Autopilot.h), for the demo.
//
// The log goes to standard error. Exit status: 0 after a clean stop; 1 when preference changes
// could not be stored by the time it stopped; 2 for a bad command line or configuration, or a
// platform that cannot start (a data directory or preferences database that cannot be used),
// each told in one line.

#include "app/startup/MainScene.h"
#include "apps/client/Autopilot.h"
#include "apps/client/ClientBuild.h"
#include "game/startup/AllGameModules.h"
#include "game/startup/ConfigurationAssets.h"
#include "game/startup/GameSceneObjects.h"
#include "game/startup/GameTemplates.h"
#include "host/app/ClientPlatform.h"
#include "host/config/HostConfigurationFile.h"
#include "platform_if/log/ConsoleLog.h"

#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

struct CommandLine {
    std::optional<std::string> configFile;
    std::optional<double> runForSeconds;
    bool autopilot = false;
    std::vector<std::string> overrides;
};

// A command line of the wrong form, answered with the usage too.
struct UsageError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// The longest running time taken: a year.
constexpr double kLongestRunSeconds = 365.0 * 24 * 3600;

double ParseRunFor(const std::string& text) {
    std::size_t used = 0;
    double seconds = 0;
    try {
        seconds = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size() || !std::isfinite(seconds)) {
        throw std::invalid_argument("--run-for is not a number of seconds: " + text);
    }
    if (seconds <= 0 || seconds > kLongestRunSeconds) {
        throw std::invalid_argument("--run-for must be above 0 and at most a year (" +
                                    std::to_string(static_cast<long long>(kLongestRunSeconds)) +
                                    " seconds): " + text);
    }
    return seconds;
}

CommandLine Parse(int argc, char** argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw UsageError(argument + " needs a value");
            return argv[++i];
        };
        if (argument == "--config") {
            line.configFile = value();
        } else if (argument == "--run-for") {
            line.runForSeconds = ParseRunFor(value());
        } else if (argument == "--autopilot") {
            line.autopilot = true;
        } else if (argument.find('=') != std::string::npos) {
            line.overrides.push_back(argument);
        } else {
            throw UsageError("unknown argument: " + argument);
        }
    }
    return line;
}

// SIGINT and SIGTERM are taken by one thread that asks the loop to stop; the frame loop itself
// never sees a signal. After a stop on a signal, that thread is done: the destructor's wake-up
// goes unnoticed and stays pending, blocked, until the process ends.
class StopOnSignal {
  public:
    StopOnSignal() {
        sigemptyset(&signals_);
        sigaddset(&signals_, SIGINT);
        sigaddset(&signals_, SIGTERM);
        // How the destructor wakes the waiter when no signal came.
        sigaddset(&signals_, SIGUSR1);
        pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
    }
    void Start(Norvale::Host::FrameLoop& loop) {
        waiter_ = std::thread([this, &loop] {
            int received = 0;
            sigwait(&signals_, &received);
            if (received == SIGUSR1) return;
            Engine::ConsoleLog::Info(std::string("Stopping on ") +
                                     (received == SIGINT ? "SIGINT" : "SIGTERM"));
            loop.RequestStop();
        });
    }
    ~StopOnSignal() {
        if (!waiter_.joinable()) return;
        pthread_kill(waiter_.native_handle(), SIGUSR1);
        waiter_.join();
    }

  private:
    sigset_t signals_;
    std::thread waiter_;
};

}  // namespace

int main(int argc, char** argv) {
    StopOnSignal stopOnSignal;
    CommandLine line;
    Engine::HostConfiguration configuration;
    try {
        line = Parse(argc, argv);
        if (line.configFile) configuration = Norvale::Host::LoadHostConfiguration(*line.configFile);
        configuration = Norvale::Host::ApplyOverrides(configuration, line.overrides);
    } catch (const UsageError& error) {
        std::fprintf(stderr,
                     "client: %s\nusage: client [--config FILE] [--run-for SECONDS] [--autopilot] "
                     "[key=value ...]\n",
                     error.what());
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "client: %s\n", error.what());
        return 2;
    }

    std::optional<Norvale::Host::ClientPlatform> platform;
    try {
        platform.emplace(std::move(configuration), Norvale::Host::FrameLoop::CreateReal());
        auto& world = platform->Scene().World();
        Norvale::Application::GameModuleCatalog modules;
        Norvale::Application::AddAllGameModules(modules);
        Norvale::Application::RegisterMainScene(
            world, std::move(modules), Norvale::Application::RegisterConfigurationAssets,
            [](Norvale::Scene::World& scene) {
                Norvale::Application::AddGameSceneObjects(scene);
                Norvale::Client::AddBuildSceneObjects(scene);
            });
        Norvale::Application::RegisterGameTemplates(world);
        Norvale::Client::RegisterBuildTemplates(world);
        world.LoadScene(Norvale::Application::MainSceneName);
    } catch (const std::exception& error) {
        platform.reset();
        std::fprintf(stderr, "client: %s\n", error.what());
        return 2;
    }
    auto& loop = platform->Loop();
    auto& world = platform->Scene().World();
    stopOnSignal.Start(loop);
    Reactive::DisposablePtr deadline;
    if (line.runForSeconds) {
        deadline = loop.MainThreadScheduler()->Schedule(
            [&loop] {
                Engine::ConsoleLog::Info("Stopping: the set running time is over");
                loop.RequestStop();
            },
            std::chrono::duration_cast<Reactive::Duration>(
                std::chrono::duration<double>(*line.runForSeconds)));
    }
    Engine::ConsoleLog::Info("Client started");
    std::optional<Norvale::Client::Autopilot> autopilot;
    if (line.autopilot) autopilot.emplace(world, loop);
    loop.Run();
    autopilot.reset();
    world.SendApplicationQuit();
    world.Shutdown();
    if (!platform->StorePendingPreferences()) {
        Engine::ConsoleLog::Error("Client stopped with preference changes that were not stored");
        return 1;
    }
    Engine::ConsoleLog::Info("Client stopped");
    return 0;
}
