/*
 * Tests the caching, refreshing and lowering of the inventory with a scripted gateway, a local
 * store in memory and a real event bus. Subscribe records what each subscriber receives, in order,
 * and gateway_->Reads tells whether a value came from the cache or from a new read. The starting
 * inventory is 3 boosters from the gateway and 150 coins from the local store.
 */
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "economy/inventory/Core/Actions/GetInventory.h"
#include "economy/inventory/Core/Services/UserInventoryService.h"
#include "testing/InventoryTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

namespace Norvale::Features::Inventory {
namespace {

using Application::ConsumeInventoryItemEvent;
using Application::UserInventory;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Items is public so that a test can change the stored coins directly, without going through the
// service.
class MemoryLocalInventory final : public Core::Services::LocalInventoryRepository {
  public:
    Core::Domain::InventoryItems Items;
    Core::Domain::InventoryItems Get() override { return Items; }
    void Set(const Core::Domain::InventoryItems& items) override { Items = items; }
};

// An inventory as "item=amount" pairs in order.
std::vector<std::string> Entries(const UserInventory& inventory) {
    std::vector<std::string> entries;
    for (const auto& [item, amount] : inventory.Items())
        entries.push_back(item + "=" + std::to_string(amount));
    return entries;
}

class UserInventoryServiceTest : public ::testing::Test {
  protected:
    UserInventoryServiceTest() { local_->Items.Add("coin", 150); }
    ~UserInventoryServiceTest() override {
        // The callbacks write into seen_, so they are ended before the members are destroyed.
        for (const auto& subscription : subscriptions_) subscription->Dispose();
    }

    std::vector<UserInventory>& Subscribe() {
        // seen_ is a deque because adding at its end leaves references to earlier elements valid.
        // The callback and the tests keep such references while further subscribers are added; a
        // vector could move its elements and break them.
        auto& seen = seen_.emplace_back();
        subscriptions_.push_back(getInventory_.GetUserInventory().Subscribe(
            [&seen](const UserInventory& inventory) { seen.push_back(inventory); }));
        return seen;
    }
    void Consume(const std::string& item, std::int32_t quantity) {
        // Published on the bus, so the subscription made in the service's constructor is tested
        // along with the lowering.
        bus_->Publish(ConsumeInventoryItemEvent::Topic, ConsumeInventoryItemEvent{item, quantity});
    }

    std::shared_ptr<Testing::ScriptedInventoryGateway> gateway_ =
        std::make_shared<Testing::ScriptedInventoryGateway>();
    std::shared_ptr<MemoryLocalInventory> local_ = std::make_shared<MemoryLocalInventory>();
    std::shared_ptr<Application::VantaApplicationEventBus> bus_ =
        std::make_shared<Application::VantaApplicationEventBus>();
    // Members are built in the order they are declared, so the service must follow the gateway,
    // the store and the bus, and getInventory_ must follow the service.
    std::shared_ptr<Core::Services::UserInventoryService> service_ =
        std::make_shared<Core::Services::UserInventoryService>(gateway_, local_, bus_);
    Core::Actions::GetInventory getInventory_{service_};
    std::deque<std::vector<UserInventory>> seen_;
    std::vector<Reactive::DisposablePtr> subscriptions_;
};

TEST_F(UserInventoryServiceTest, TheFirstReadMergesServerThenLocalItemsAndIsCached) {
    EXPECT_FALSE(getInventory_.GetLastKnownUserInventory().HasValue());
    const auto& first = Subscribe();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_THAT(Entries(first[0]), ElementsAre("right_answers=3", "coin=150"));
    EXPECT_EQ(getInventory_.GetLastKnownUserInventory().Value(), first[0]);

    const auto& second = Subscribe();
    EXPECT_EQ(gateway_->Reads, 1) << "the cache answers at once";
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0], first[0]);
}

TEST_F(UserInventoryServiceTest, ARefreshReadsAgainAndPushesToEverySubscriber) {
    const auto& first = Subscribe();
    const auto& second = Subscribe();
    gateway_->Boosters = 5;
    // Both sources change before the one refresh, so the pushed value shows that the server and
    // the local store were each read again.
    local_->Items.Set("coin", 90);
    service_->Refresh();
    EXPECT_EQ(gateway_->Reads, 2);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_THAT(Entries(first[1]), ElementsAre("right_answers=5", "coin=90"));
    EXPECT_EQ(getInventory_.GetLastKnownUserInventory().Value(), first[1]);
}

TEST_F(UserInventoryServiceTest, AFailedRefreshLeavesNoCacheAndPushesNothing) {
    const auto& seen = Subscribe();
    gateway_->Failing = true;
    // Refresh empties the cache before it reads, and the failed read does not fill it again. The
    // subscriber keeps the one value it already had.
    service_->Refresh();
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_FALSE(getInventory_.GetLastKnownUserInventory().HasValue());
}

TEST_F(UserInventoryServiceTest, AConsumptionLowersTheCacheWithoutAServerRead) {
    const auto& seen = Subscribe();
    Consume("right_answers", 1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_THAT(Entries(seen[1]), ElementsAre("right_answers=2", "coin=150"));
    Consume("lives", 1);
    ASSERT_EQ(seen.size(), 3u) << "an absent item changes nothing, but is pushed";
    EXPECT_EQ(seen[2], seen[1]);
    // The first event left 2 of the 3 boosters, so taking 5 more gives -3: the amount is not
    // stopped at zero.
    Consume("right_answers", 5);
    EXPECT_THAT(Entries(seen[3]), ElementsAre("right_answers=-3", "coin=150"));
    // Still the first read: the three consumptions worked on the cache alone.
    EXPECT_EQ(gateway_->Reads, 1);
}

TEST_F(UserInventoryServiceTest, AConsumptionBeforeAnyReadHasNothingToLower) {
    Consume("right_answers", 1);
    EXPECT_FALSE(getInventory_.GetLastKnownUserInventory().HasValue());
    // The earlier event is dropped, not saved for later, so this first read shows the full 3
    // boosters and not 2.
    const auto& seen = Subscribe();
    EXPECT_THAT(Entries(seen.at(0)), ElementsAre("right_answers=3", "coin=150"));
}

}  // namespace
}  // namespace Norvale::Features::Inventory
