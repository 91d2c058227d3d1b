/*
 * Checks how settings travel from JSON text and overrides into the process-wide lookup.
 * Configurations are built as values, and a scoped object makes one current for a block; the
 * settings are then read back through the same lookup the program uses.
 */
#include "host/config/HostConfigurationFile.h"
#include "platform_if/runtime/Exceptions.h"

#include <gtest/gtest.h>

namespace Norvale::Host {
namespace {

using Engine::HostConfiguration;
using Engine::ScopedHostConfiguration;
namespace Settings = Engine::HostSettings;

TEST(HostConfigurationTest, UnconfiguredSettingsGiveTheirProductionDefaults) {
    ScopedHostConfiguration scoped(HostConfiguration{});
    EXPECT_EQ(Settings::Get(Settings::GameTag), "ENRFOC_RSEHVP_PDVSGQKRK");
    EXPECT_EQ(Settings::Get(Settings::CaBundle), "");
}

// The override of gameBackendHost replaces the file's port 8443 with 9443, while timeoutSeconds
// keeps its file value. A key no one set, "absent", gives the caller's fallback of 7.
TEST(HostConfigurationTest, AFileAndItsOverridesSetTheSettingsTheyName) {
    const auto file = ParseHostConfiguration(
        R"({"gameBackendHost": "127.0.0.1:8443", "timeoutSeconds": 10, "verbose": true})");
    const auto configuration =
        ApplyOverrides(file, {"gameBackendHost=127.0.0.1:9443", "gameTag=", "note=a=b"});
    ScopedHostConfiguration scoped(configuration);
    EXPECT_EQ(Settings::Get(Settings::GameBackendHost), "127.0.0.1:9443");
    EXPECT_EQ(Settings::Get(Settings::GameTag), "");
    EXPECT_EQ(configuration.Text("note", "-"), "a=b");
    EXPECT_EQ(configuration.Integer("timeoutSeconds", 0), 10);
    EXPECT_EQ(configuration.Text("verbose", ""), "true");
    EXPECT_EQ(configuration.Integer("absent", 7), 7);
}

TEST(HostConfigurationTest, MalformedConfigurationsAreRefusedByName) {
    // Covers a wrong top-level type, broken syntax, and null and nested members; the text is
    // printed on failure to tell the cases apart.
    for (const char* text : {"[]", "not json", R"({"a": null})", R"({"a": {"b": 1}})"}) {
        EXPECT_THROW(ParseHostConfiguration(text), System::FormatException) << text;
    }
    EXPECT_THROW(ApplyOverrides(HostConfiguration{}, {"novalue"}), System::ArgumentException);
    EXPECT_THROW(ApplyOverrides(HostConfiguration{}, {"=value"}), System::ArgumentException);
    // The bad number is accepted as text and refused when read as an integer; leading digits
    // aren't enough.
    EXPECT_THROW(HostConfiguration{}.With("port", "84x").Integer("port", 0),
                 System::FormatException);
    EXPECT_THROW(LoadHostConfiguration("/nonexistent/host.json"),
                 System::InvalidOperationException);
}

// Nested scopes must end in reverse order; leaving the inner block makes the outer configuration
// current again.
TEST(HostConfigurationTest, TheScopedConfigurationPutsBackThePreviousOne) {
    ScopedHostConfiguration outer(HostConfiguration{}.With("gameTag", "outer"));
    {
        ScopedHostConfiguration inner(HostConfiguration{}.With("gameTag", "inner"));
        EXPECT_EQ(Settings::Get(Settings::GameTag), "inner");
    }
    EXPECT_EQ(Settings::Get(Settings::GameTag), "outer");
}

}  // namespace
}  // namespace Norvale::Host
