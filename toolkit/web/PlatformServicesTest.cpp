/*
 * Checks that a second With changes what Instance returns while the first record, still held by
 * the test, keeps its own values.
 */
#include "toolkit/web/PlatformServices.h"

#include <gtest/gtest.h>

namespace Norvale::Platform {
namespace {

TEST(PlatformServicesTest, WithReplacesTheInstanceButNotEarlierRecords) {
    System::ScopedInstall keep(PlatformServices::Slot());
    EXPECT_EQ(PlatformServices::Instance(), nullptr);
    const auto client = Web::Client::ReactiveWebClient::Create();
    const auto first = PlatformServices::With("https://a", "QMV", client);
    EXPECT_EQ(PlatformServices::Instance(), first);
    // A null web client is accepted; both calls differ in address and code, so mixed-up records
    // would show.
    const auto second = PlatformServices::With("https://b", "QMW", nullptr);
    EXPECT_EQ(PlatformServices::Instance(), second);
    EXPECT_EQ(first->ApiUrl(), "https://a");
    EXPECT_EQ(first->GameId(), "QMV");
    EXPECT_EQ(first->WebClient(), client);
    EXPECT_EQ(second->ApiUrl(), "https://b");
}

}  // namespace
}  // namespace Norvale::Platform
