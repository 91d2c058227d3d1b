// The headless client as an operator runs it: what a bad host configuration or command line
// gives, and a stop on every screen of the main road.

#include "host/resources/FileResourceStore.h"
#include "testing/ClientProcess.h"
#include "testing/RaceTestHost.h"
#include "testing/TemporaryDirectory.h"
#include "testing/TestBackend.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace Norvale::Testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

class ClientProcessTest : public ::testing::Test {
  protected:
    ClientProcessTest() {
        const auto base = "127.0.0.1:" + std::to_string(backend_.Port());
        const nlohmann::json settings = {
            {"gameBackendHost", base + "/kb/" + world_},
            {"socketHost", "127.0.0.1:" + std::to_string(backend_.WssPort())},
            {"productLineApiBase", base + "/pl/" + world_ + "/api"},
            {"platformApiBase", "https://" + base + "/pf/" + world_},
            {"geoIpBase", "https://" + base},
            {"caBundle", backend_.CaBundlePath()},
            {"dataDirectory", (directory_.Path() / "data").string()},
            {"assetsDirectory", Host::FileResourceStore::DefaultAssetsDirectory().string()},
        };
        std::ofstream(config_) << settings.dump();
    }

    std::vector<std::string> Run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"--config", config_.string()});
        return arguments;
    }
    // The same, on a data directory of its own: a player of their own.
    std::vector<std::string> RunAsNewPlayer(const std::string& player,
                                            std::vector<std::string> arguments) {
        arguments.push_back("dataDirectory=" + (directory_.Path() / player).string());
        return Run(std::move(arguments));
    }

    TestBackend& backend_ = TestBackend::Shared();
    const std::string world_ = "client-process";
    TemporaryDirectory directory_{"client"};
    const fs::path config_ = directory_.Path() / "client.json";
};

TEST_F(ClientProcessTest, ABadSettingOrArgumentIsOneLineNamingItAndExitStatusTwo) {
    const auto notPem = directory_.Path() / "not.pem";
    std::ofstream(notPem) << "not a certificate\n";
    const auto aFile = directory_.Path() / "a-file";
    std::ofstream(aFile) << "x";
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"caBundle=" + (directory_.Path() / "missing.pem").string()}, "[caBundle]"},
        {{"caBundle=" + notPem.string()}, "[caBundle]"},
        {{"maxResponseBytes=abc"}, "[maxResponseBytes]"},
        {{"maxResponseBytes=99999999999999999999"}, "[maxResponseBytes]"},
        {{"maxResponseBytes=-5"}, "[maxResponseBytes]"},
        {{"maxImageDimension=1e9x"}, "[maxImageDimension]"},
        {{"maxImageDimension=1000000000"}, "[maxImageDimension]"},
        {{"dataDirectory=" + (aFile / "data").string()}, "[dataDirectory]"},
        {{"preferencesFile=" + (aFile / "p.db").string()}, "[preferencesFile]"},
        {{"assetsDirectory=" + (directory_.Path() / "no-assets").string()}, "[assetsDirectory]"},
        {{"--run-for", "nan"}, "--run-for"},
        {{"--run-for", "inf"}, "--run-for"},
        {{"--run-for", "1e300"}, "--run-for"},
        {{"--run-for", "-1"}, "--run-for"},
        {{"--run-for", "5x"}, "--run-for"},
    };
    for (const auto& [arguments, named] : cases) {
        SCOPED_TRACE(arguments.back());
        ClientProcess client(Run(arguments));
        EXPECT_EQ(client.Wait(), 2);
        ASSERT_THAT(client.Lines(), ::testing::SizeIs(1));
        EXPECT_THAT(client.Lines().front(), HasSubstr(named));
    }
}

TEST_F(ClientProcessTest, ASecondClientOnTheSameDataDirectoryIsRefusedAtStartWithOneLine) {
    ClientProcess first(Run({"--run-for", "60"}));
    ASSERT_TRUE(first.WaitForLine("Client started"));

    ClientProcess second(Run({"--run-for", "60"}));
    EXPECT_EQ(second.Wait(), 2);
    ASSERT_THAT(second.Lines(), ::testing::SizeIs(1));
    EXPECT_THAT(second.Lines().front(), HasSubstr("another client is using it"));
    EXPECT_THAT(second.Lines().front(), HasSubstr((directory_.Path() / "data").string()));

    first.Signal(SIGINT);
    EXPECT_EQ(first.Wait(), 0);
}

TEST_F(ClientProcessTest, AStopOnEveryScreenOfTheMainRoadEndsCleanly) {
#if defined(__SANITIZE_ADDRESS__)
    // Five clients race in real time against a paced room; an instrumented client is too slow
    // for the room's pace, so the screens it is stopped on are not the ones the test names.
    GTEST_SKIP() << "runs in the uninstrumented build";
#endif
    RaceRoomControl room(backend_);
    // A short race in real time, still leaving the autopilot time to answer.
    room.Race({{"paced", true},
               {"opponents", 2},
               {"rounds", 2},
               {"joinEveryMillis", 100},
               {"countdownMillis", 500},
               {"answerWindowMillis", 4000},
               {"afterStatusMillis", 500}});
    // Each screen is told by the line the client writes once it shows.
    const std::vector<std::pair<std::string, std::string>> screens = {
        {"sign-in", "Client started"},
        {"home", "published Authenticated"},
        {"race", "[Autopilot] answering"},
        {"round result", "[Autopilot] round result:"},
        {"round reward", "[Autopilot] balance before the race:"},
    };
    // All at once, each a player of its own, stopped in the order their screens come.
    std::vector<std::unique_ptr<ClientProcess>> clients;
    for (const auto& [screen, line] : screens) {
        clients.push_back(std::make_unique<ClientProcess>(
            RunAsNewPlayer(screen, {"--autopilot", "--run-for", "300"})));
    }
    for (std::size_t i = 0; i < screens.size(); ++i) {
        SCOPED_TRACE(screens[i].first);
        ASSERT_TRUE(clients[i]->WaitForLine(screens[i].second, std::chrono::seconds(120)));
        clients[i]->Signal(SIGINT);
    }
    for (std::size_t i = 0; i < screens.size(); ++i) {
        SCOPED_TRACE(screens[i].first);
        EXPECT_EQ(clients[i]->Wait(), 0);
        EXPECT_THAT(clients[i]->Lines(), ::testing::Contains(HasSubstr("Client stopped")));
        EXPECT_THAT(clients[i]->Lines(), Not(::testing::Contains(HasSubstr("terminate called"))));
    }
    room.Reset();
}

}  // namespace
}  // namespace Norvale::Testing
