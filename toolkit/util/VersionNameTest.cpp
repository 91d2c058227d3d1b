/*
 * Checks the fallback text, a save followed by a read, and the version found through the default
 * store. The fixture moves into a temporary directory because Save writes relative to the working
 * directory; the last test does without it.
 */
#include "host/resources/FileResourceStore.h"
#include "platform_if/resources/Resources.h"
#include "testing/TemporaryDirectory.h"
#include "toolkit/util/VersionName.h"

#include <gtest/gtest.h>

namespace Norvale {
namespace {

namespace fs = std::filesystem;

class VersionNameTest : public testing::Test {
  protected:
    void SetUp() override {
        previous_ = fs::current_path();
        fs::current_path(root_);
    }
    // Runs before the members are destroyed, so the process has left the directory by then.
    void TearDown() override { fs::current_path(previous_); }

    // Must be declared before root_, which is initialised from it.
    const Testing::TemporaryDirectory directory_{"version"};
    const fs::path root_ = directory_.Path();
    fs::path previous_;
};

TEST_F(VersionNameTest, WithoutTheResourceThereIsNoVersion) {
    const Engine::ScopedResourceStore store(
        std::make_shared<Host::FileResourceStore>(root_ / "assets"));
    EXPECT_EQ(VersionName().Get(), "no version");
}

TEST_F(VersionNameTest, SaveWritesTheResourceThatIsReadBack) {
    const Engine::ScopedResourceStore store(
        std::make_shared<Host::FileResourceStore>(root_ / "assets"));
    EXPECT_EQ(VersionName::Path(), "assets/");

    VersionName::Save("1.4.0 (build 7)");
    EXPECT_EQ(VersionName().Get(), "1.4.0 (build 7)");
    // Shorter than the first text: without truncation the file would read "1.4.1 (build 7)".
    VersionName::Save("1.4.1");
    EXPECT_EQ(VersionName().Get(), "1.4.1");
}

TEST(VersionNameAssetTest, TheProjectShipsAVersion) {
    const Engine::ScopedResourceStore store(std::make_shared<Host::FileResourceStore>());
    EXPECT_NE(VersionName().Get(), "no version");
}

}  // namespace
}  // namespace Norvale
