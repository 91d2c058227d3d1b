// The headless client as an operator runs it: what a bad host configuration or command line
// gives, and a stop on every screen of the main road.

#include "host/resources/FileResourceStore.h"
#include "testing/ClientProcess.h"
#include "testing/TemporaryDirectory.h"
#include "testing/TestBackend.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <fstream>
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

}  // namespace
}  // namespace Norvale::Testing
