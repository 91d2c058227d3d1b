/*
 * Checks LinuxSystemInfo against a temporary directory tree standing in for the root and against
 * the machine the tests run on, then runs the locale-to-culture conversion over a table of inputs.
 */
#include "host/device/LinuxSystemInfo.h"
#include "testing/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Norvale::Host {
namespace {

namespace fs = std::filesystem;

TEST(LinuxSystemInfoTest, ReadsTheMachinesFiles) {
    const Testing::TemporaryDirectory directory("sysroot");
    const fs::path& root = directory.Path();
    fs::create_directories(root / "etc");
    fs::create_directories(root / "sys/devices/virtual/dmi/id");
    fs::create_directories(root / "proc/self");
    std::ofstream(root / "etc/os-release") << "NAME=Debian\nPRETTY_NAME=\"Debian GNU/Linux 12\"\n";
    std::ofstream(root / "sys/devices/virtual/dmi/id/product_name") << "Test Board\n";
    // The length is given because the text holds NUL bytes: 6 + 1 + 6 + 1 + 1 + 1 = 16. Without it
    // the string would end at the first NUL and hold only "client".
    std::ofstream(root / "proc/self/cmdline", std::ios::binary) << std::string(
        "client\0-level\0"
        "3\0",
        16);

    const LinuxSystemInfo info(root);
    EXPECT_EQ(info.Platform(), Engine::RuntimePlatform::Linux);
    // Only the start and the end are compared, because the part between them depends on the
    // running system and not on the root.
    EXPECT_TRUE(info.OperatingSystem().starts_with("Linux "));
    EXPECT_TRUE(info.OperatingSystem().ends_with(" Debian GNU/Linux 12"));
    EXPECT_EQ(info.DeviceModel(), "Test Board");
    EXPECT_EQ(info.CommandLineArguments(), (std::vector<std::string>{"client", "-level", "3"}));
}

TEST(LinuxSystemInfoTest, TheRealMachineGivesItsOwnArguments) {
    const auto arguments = LinuxSystemInfo().CommandLineArguments();
    ASSERT_FALSE(arguments.empty());
    // Holds only while the test program's path contains host_tests, so renaming the program breaks
    // this check.
    EXPECT_NE(arguments.front().find("host_tests"), std::string::npos);
    EXPECT_FALSE(LinuxSystemInfo().DeviceModel().empty());
}

TEST(LinuxSystemInfoTest, NamesTheCultureOfAPosixLocale) {
    // "pt_br" expects the region in upper case, and "de_1" expects the language kept and the
    // region dropped.
    const struct {
        const char* posix;
        const char* culture;
    } cases[] = {
        {"de_DE.UTF-8", "de-DE"},
        {"fr_CA@euro", "fr-CA"},
        {"pt_br", "pt-BR"},
        {"de", "de"},
        {"en_US.ISO-8859-1", "en-US"},
        {"C", ""},
        {"POSIX", ""},
        {"C.UTF-8", ""},
        {"", ""},
        {"_DE", ""},
        {"de_1", "de"},
    };
    for (const auto& c : cases) EXPECT_EQ(CultureNameOfPosixLocale(c.posix), c.culture) << c.posix;
}

}  // namespace
}  // namespace Norvale::Host
