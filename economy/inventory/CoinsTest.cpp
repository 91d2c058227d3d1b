#include "app/di/DependencyManager.h"
#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "app/shared/metrics/MetricsService.h"
#include "app/shared/storage/VantaLocalStorage.h"
#include "app/shared/storage/VantaUserLocalStorage.h"
#include "economy/inventory/Core/Actions/ConsumeLocalCoins.h"
#include "economy/inventory/Core/Actions/DepositLocalCoins.h"
#include "economy/inventory/Core/Domain/InventoryExceptions.h"
#include "economy/inventory/Core/Services/CoinsRewardsService.h"
#include "economy/inventory/Infrastructure/VantaLocalInventoryRepository.h"
#include "game/race/Core/Domain/Events/GameEndedEvent.h"
#include "host/prefs/SqlitePreferences.h"
#include "progression/ranking/Core/Domain/SeasonCoinReward.h"
#include "testing/InventoryTestSupport.h"
#include "testing/LoggedErrors.h"
#include "testing/MemoryUserDetailsRepository.h"
#include "testing/TemporaryDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace Norvale::Features::Inventory {
namespace {

using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Every step of a deposit, as the collaborators saw it.
struct Journal {
    // Plain text lines let one ElementsAre check both what happened and in which order.
    std::vector<std::string> Steps;
};

// Records the stored text at the moment of the refresh. This proves the write came first: a
// refresh ahead of the write would show the old balance.
class JournalingRefresh final : public Core::Actions::RefreshInventory {
  public:
    JournalingRefresh(Journal& journal, Application::LocalStorage& storage)
        : journal_(journal), storage_(storage) {}
    void Refresh() override {
        // The key is fixed to player 42, whoever is signed in at the time.
        journal_.Steps.push_back("refresh with " + storage_.GetString("user42/LocalInventory"));
    }

  private:
    Journal& journal_;
    Application::LocalStorage& storage_;
};

class JournalingMetrics final : public Metrics::MetricsService {
  public:
    explicit JournalingMetrics(Journal& journal) : journal_(journal) {}
    void LogEvent(const Analytics::EventCategories::EventCategory& category,
                  const std::string& name,
                  const Functional::Maybe::Maybe<Metrics::MetricsProperties>& properties) override {
        // The prefix and the name are joined by an underscore, and each property follows as "
        // key=value", giving for example "log ecn_coins_earned amount=50 source=race".
        std::string line = "log " + category.Prefix + "_" + name;
        for (const auto& [key, value] : properties.OrElse({})) line += " " + key + "=" + value;
        journal_.Steps.push_back(line);
    }
    void LogEvent(const std::string& name,
                  const Functional::Maybe::Maybe<Metrics::MetricsProperties>&) override {
        // An event without a category is journaled by name alone; its properties are dropped.
        journal_.Steps.push_back("log " + name);
    }
    void LogRevenueEvent(const std::string&, double) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    std::int32_t GetDaysSinceJoin() override { return 0; }

  private:
    Journal& journal_;
};

// The player's storage, counting the reads and writes that reach it.
class CountingUserStorage final : public Application::UserLocalStorage {
  public:
    explicit CountingUserStorage(std::shared_ptr<Application::UserLocalStorage> inner)
        : inner_(std::move(inner)) {}
    // Public so that a test can reset the counts between two phases and measure the second on its
    // own.
    int reads = 0;
    int writes = 0;

    void SetFloat(const std::string& key, float value) override {
        ++writes;
        inner_->SetFloat(key, value);
    }
    void SetInt(const std::string& key, std::int32_t value) override {
        ++writes;
        inner_->SetInt(key, value);
    }
    void SetString(const std::string& key, const std::string& value) override {
        ++writes;
        inner_->SetString(key, value);
    }
    bool HasKey(const std::string& key) override {
        // Looking for a key counts as a read, just as fetching its value does.
        ++reads;
        return inner_->HasKey(key);
    }
    float GetFloat(const std::string& key, float defaultValue) override {
        ++reads;
        return inner_->GetFloat(key, defaultValue);
    }
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) override {
        ++reads;
        return inner_->GetInt(key, defaultValue);
    }
    std::string GetString(const std::string& key, const std::string& defaultValue) override {
        ++reads;
        return inner_->GetString(key, defaultValue);
    }
    // Passed on but not counted, so the write count covers changes to keys and not saves.
    void Save() override { inner_->Save(); }
    void DeleteKey(const std::string& key) override {
        ++writes;
        inner_->DeleteKey(key);
    }

  private:
    std::shared_ptr<Application::UserLocalStorage> inner_;
};

class CoinsTest : public ::testing::Test {
  protected:
    CoinsTest() {
        // The account must be set before the first balance call, because the repository works per
        // player. The id 42 is what makes the key "user42/LocalInventory".
        account_->Set(Application::UserDetails(Application::UserId(42), "Racer", Nothing, "sid=1"));
        // The deposit action resolves the metrics service from the registry at the time it logs,
        // so registering it here is enough and no constructor takes it.
        Application::DependencyManager::RegisterInstance<Metrics::MetricsService>(
            std::make_shared<JournalingMetrics>(journal_));
        // Journals the signed amount and then the new total: a payment of 200 that leaves 100
        // appears as "publish -200 100".
        subscription_ =
            bus_->Get<Application::CoinsDepositedEvent>(Application::CoinsDepositedEvent::Topic)
                .Subscribe([this](const Application::CoinsDepositedEvent& event) {
                    journal_.Steps.push_back("publish " + std::to_string(event.Deposit) + " " +
                                             std::to_string(event.NewTotal));
                });
    }
    // The handler holds a bare pointer to the fixture, so the subscription ends before the members
    // are destroyed.
    ~CoinsTest() override { subscription_->Dispose(); }

    // The raw JSON, read past the repository, so that a value held in memory cannot pass for a
    // stored one.
    std::string Stored() { return storage_->GetString("user42/LocalInventory"); }

    // Member order matters from here on: each member is built from those above it and destroyed
    // before them. The directory comes first because the preferences file lies inside it.
    Norvale::Testing::TemporaryDirectory directory_{"coins"};
    Engine::ScopedPreferences preferences_{
        std::make_shared<Host::SqlitePreferences>(directory_.Path() / "p.db")};
    Application::ScopedDependencyRegistry registry_;
    Journal journal_;
    std::shared_ptr<Application::VantaLocalStorage> storage_ =
        std::make_shared<Application::VantaLocalStorage>();
    std::shared_ptr<Norvale::Testing::MemoryUserDetailsRepository> account_ =
        std::make_shared<Norvale::Testing::MemoryUserDetailsRepository>();
    std::shared_ptr<Infrastructure::VantaLocalInventoryRepository> local_ =
        std::make_shared<Infrastructure::VantaLocalInventoryRepository>(
            std::make_shared<Application::VantaUserLocalStorage>(storage_, account_), account_);
    std::shared_ptr<Application::VantaApplicationEventBus> bus_ =
        std::make_shared<Application::VantaApplicationEventBus>();
    // The refresh keeps references to the journal and the storage, so both must be declared above
    // this member.
    std::shared_ptr<Core::Actions::DepositLocalCoins> coins_ =
        std::make_shared<Core::Actions::DepositLocalCoins>(
            local_, std::make_shared<JournalingRefresh>(journal_, *storage_), bus_);
    // One object serves as both the balance and the deposit side, so a payment is checked against
    // the same balance it then reduces.
    Core::Actions::ConsumeLocalCoins pay_{coins_, coins_};
    Reactive::DisposablePtr subscription_;
};

// 100 + 50 = 150. The refresh line already shows 150, and the log line precedes the published
// event.
TEST_F(CoinsTest, ANewPlayerHas100AndADepositStoresRefreshesLogsAndPublishesInThatOrder) {
    EXPECT_EQ(coins_->Execute(), 100);
    coins_->Execute(50, ToMaybe(std::string("race")));
    EXPECT_EQ(Stored(), R"({"coin":150})");
    EXPECT_THAT(journal_.Steps,
                ElementsAre(R"(refresh with {"coin":150})",
                            "log ecn_coins_earned amount=50 source=race", "publish 50 150"));
    EXPECT_EQ(coins_->Execute(), 150);
}

// Covers the two separate reasons for not logging: an amount of 0 although a source is given, and
// no source although the amount is 500. The stored balance goes from 100 to 100 and then to 600.
TEST_F(CoinsTest, ADepositOfZeroOrWithoutSourceIsStoredAndPublishedButNotLogged) {
    coins_->Execute(0, ToMaybe(std::string("end_season_reward")));
    coins_->Execute(500, Nothing);
    EXPECT_EQ(Stored(), R"({"coin":600})");
    EXPECT_THAT(journal_.Steps, ElementsAre(R"(refresh with {"coin":100})", "publish 0 100",
                                            R"(refresh with {"coin":600})", "publish 500 600"));
}

TEST_F(CoinsTest, PaymentsMayTakeTheWholeBalanceAndNoMore) {
    // The payment is refused when the balance is below the amount; 100 is not below 100, so it
    // passes and leaves 0.
    pay_.Execute(100, "car_claim");
    EXPECT_EQ(coins_->Execute(), 0);
    journal_.Steps.clear();
    // With 0 left, even 1 is too much. The check comes before the deposit, so nothing is
    // refreshed, logged or published.
    EXPECT_THROW(pay_.Execute(1, "car_claim"), Core::Domain::NotEnoughCoinsException);
    EXPECT_THAT(journal_.Steps, IsEmpty());
    EXPECT_EQ(Stored(), R"({"coin":0})");

    // 0 + 300 - 200 = 100. The log carries the absolute amount 200 under "coins_spent", while the
    // event keeps the sign.
    coins_->Execute(300, Nothing);
    journal_.Steps.clear();
    pay_.Execute(200, "car_claim");
    EXPECT_THAT(journal_.Steps,
                ElementsAre(R"(refresh with {"coin":100})",
                            "log ecn_coins_spent amount=200 source=car_claim", "publish -200 100"));
}

// 100 - 250 = -150: the balance check belongs to the payment action, and a direct deposit bypasses
// it.
TEST_F(CoinsTest, ANegativeDepositHasNoFloor) {
    coins_->Execute(-250, Nothing);
    EXPECT_EQ(coins_->Execute(), -150);
}

TEST_F(CoinsTest, ADepositBeyondTheRangeChangesNothing) {
    // Added to the initial 100, this lands exactly on the largest 64-bit value, which is still
    // accepted. One more coin overflows.
    coins_->Execute(std::numeric_limits<std::int64_t>::max() - 100, Nothing);
    journal_.Steps.clear();
    EXPECT_THROW(coins_->Execute(1, Nothing), System::ArgumentOutOfRangeException);
    EXPECT_THAT(journal_.Steps, IsEmpty());
    // The smallest value is never above the balance, so the payment passes that check and is
    // refused because its negation does not fit 64 bits.
    EXPECT_THROW(pay_.Execute(std::numeric_limits<std::int64_t>::min(), "x"),
                 System::ArgumentOutOfRangeException);
}

// Seven significant digits are the limit: 9999999 is written in full, while 10000000 needs eight
// and turns to an exponent with its trailing zeros dropped. 12345678 is rounded to 1.234568E+07.
// The smallest 64-bit value works too, because the sign is removed after the conversion to float.
TEST_F(CoinsTest, TheLoggedAmountIsTheFloatsGeneralFormat) {
    const std::vector<std::pair<std::int64_t, std::string>> cases{
        {30, "30"},
        {-200, "200"},
        {9999999, "9999999"},
        {10000000, "1E+07"},
        {12345678, "1.234568E+07"},
        {1, "1"},
        {std::numeric_limits<std::int64_t>::min(), "9.223372E+18"}};
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(Core::Actions::DepositLocalCoins::LoggedAmount(amount), text) << amount;
    }
}

TEST_F(CoinsTest, WithoutAMetricsServiceTheDepositIsStillAnnounced) {
    // Drops the metrics registration made by the fixture, so resolving the service fails during
    // logging.
    Application::DependencyManager::Clear();
    const auto errors = Norvale::Testing::ErrorsLoggedDuring(
        [&] { coins_->Execute(10, ToMaybe(std::string("race"))); });
    // The failure is reported once and goes no further: the journal lacks a log line but still has
    // the refresh and the event.
    EXPECT_THAT(errors, SizeIs(1));
    EXPECT_THAT(journal_.Steps, ElementsAre(R"(refresh with {"coin":110})", "publish 10 110"));
}

TEST_F(CoinsTest, AnUnreadableLocalInventoryFailsAndIsNeverOverwritten) {
    // Covers text that is not JSON, JSON that is not an object, an amount held as a string, a
    // fraction and two integers out of range. The last one is just one above the largest 64-bit
    // value.
    for (const std::string stored :
         {"not json", "[1,2]", R"({"coin":"12"})", R"({"coin":1.5})",
          R"({"coin":99999999999999999999})", R"({"coin":9223372036854775808})"}) {
        SCOPED_TRACE(stored);
        // Written straight to the storage, past the repository, which then meets the text as its
        // stored data.
        storage_->SetString("user42/LocalInventory", stored);
        EXPECT_THROW(coins_->Execute(), System::FormatException);
        // A deposit has to read the balance first, so it fails before it reaches its write and the
        // stored text stays as it was.
        EXPECT_THROW(coins_->Execute(10, Nothing), System::FormatException);
        EXPECT_EQ(Stored(), stored);
    }
    EXPECT_THAT(journal_.Steps, IsEmpty());
}

TEST_F(CoinsTest, EachPlayerHasTheirOwnBalance) {
    coins_->Execute(10, Nothing);
    account_->Set(Application::UserDetails(Application::UserId(7), "Other", Nothing, "sid=2"));
    // Player 7 has made no deposit and gets the default 100, not the 110 of player 42.
    EXPECT_EQ(coins_->Execute(), 100);
    EXPECT_EQ(storage_->GetString("user7/LocalInventory"), "");
}

TEST_F(CoinsTest, ADepositIsOneStoreWriteAndTheBalanceAfterItIsReadFromMemory) {
    // A second repository over the same storage, with the counter between them. The fixture's own
    // repository is not used here, so it cannot affect the counts.
    const auto counted = std::make_shared<CountingUserStorage>(
        std::make_shared<Application::VantaUserLocalStorage>(storage_, account_));
    const auto local =
        std::make_shared<Infrastructure::VantaLocalInventoryRepository>(counted, account_);
    const auto coins = std::make_shared<Core::Actions::DepositLocalCoins>(
        local, std::make_shared<JournalingRefresh>(journal_, *storage_), bus_);
    coins->Execute(10, Nothing);
    EXPECT_EQ(counted->reads, 1) << "the first deposit reads the stored items once";

    // From here on the items are already in memory: 110 + 50 = 160 takes one write and no read,
    // and neither does the balance query after it.
    counted->reads = counted->writes = 0;
    coins->Execute(50, ToMaybe(std::string("race")));
    EXPECT_EQ(coins->Execute(), 160);
    EXPECT_EQ(counted->reads, 0);
    EXPECT_EQ(counted->writes, 1);
    EXPECT_EQ(Stored(), R"({"coin":160})");

    // Another player's items are read from their own key, and the first player's again after.
    account_->Set(Application::UserDetails(Application::UserId(7), "Other", Nothing, "sid=2"));
    EXPECT_EQ(coins->Execute(), 100);
    account_->Set(Application::UserDetails(Application::UserId(42), "Racer", Nothing, "sid=1"));
    EXPECT_EQ(coins->Execute(), 160);
    // One read for each change of player. Going back to player 42 reads the store again, so the
    // repository does not keep the earlier player's items in memory.
    EXPECT_EQ(counted->reads, 2);
}

TEST_F(CoinsTest, RacesPayTenCoinsPerCorrectAnswerAndSeasonsByTier) {
    using Core::Services::CoinsRewardsService;
    using Ranking::Core::Domain::CoinsForEndingSeason;
    using Ranking::Core::Domain::RankingTier;
    EXPECT_EQ(CoinsRewardsService::RewardForTotalCorrectQuestions(7), 70);
    EXPECT_EQ(CoinsRewardsService::RewardForTotalCorrectQuestions(0), 0);
    EXPECT_EQ(CoinsRewardsService::RewardForTotalCorrectQuestions(-1), 0);
    EXPECT_EQ(CoinsForEndingSeason(RankingTier::Gold), 300);
    EXPECT_EQ(CoinsForEndingSeason(RankingTier::Silver), 150);
    EXPECT_EQ(CoinsForEndingSeason(RankingTier::Bronze), 50);
    EXPECT_EQ(CoinsForEndingSeason(RankingTier::Stone), 0);

    CoinsRewardsService rewards(coins_, bus_);
    rewards.StartListening();
    // The repeated call must not add a second subscription, or the race below would be paid twice
    // and end at 240 instead of 170.
    rewards.StartListening();
    using Gameplay::Core::Domain::Events::GameEndedEvent;
    GameEndedEvent none;
    // An event with its reward left unset must bring no deposit, so it leaves no line in the
    // journal.
    bus_->Publish(GameEndedEvent::Topic, none);
    GameEndedEvent seven;
    seven.TotalCoinsReward = 70;
    bus_->Publish(GameEndedEvent::Topic, seven);
    // Stone pays 0, yet the deposit still runs: it refreshes and publishes "0 170", and only the
    // log is skipped.
    rewards.OnEndSeason(CoinsForEndingSeason(RankingTier::Stone));
    EXPECT_THAT(
        journal_.Steps,
        ElementsAre(R"(refresh with {"coin":170})", "log ecn_coins_earned amount=70 source=race",
                    "publish 70 170", R"(refresh with {"coin":170})", "publish 0 170"));
}

}  // namespace
}  // namespace Norvale::Features::Inventory
