/*
 * Drives the scripted store through its listener interface on a frame loop stepped by hand, and
 * checks what the listener was told and in which order. Each test fills the catalogue, calls
 * Start, and then makes requests through the controller that the listener received on
 * initialization. Callbacks arrive in a later frame, so RunFrames has to stand between a request
 * and the check of its outcome. The listener's journal is not cleared within a test, so its
 * indexes count from the first callback.
 */
#include "host/loop/ScopedFrameLoop.h"
#include "host/store/ScriptedInAppStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Norvale::Host {
namespace {

using namespace Engine::Purchasing;

// Journals every callback; answers purchases with a result of the test's choice.
class RecordingListener final : public IStoreListener {
  public:
    void OnInitializeFailed(InitializationFailureReason reason) override {
        lines.push_back("failed " + std::string(ToString(reason)));
    }
    // The returned answer decides what the store does next: Pending leaves the purchase in
    // Unconfirmed, Complete takes it out.
    PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) override {
        lines.push_back("purchase " + purchase.PurchasedProduct->Id);
        receipts.push_back(purchase.PurchasedProduct->Receipt);
        return answer;
    }
    void OnPurchaseFailed(const ProductPtr& product, PurchaseFailureReason reason) override {
        lines.push_back("refused " + product->Id + " " + std::string(ToString(reason)));
    }
    // The controller stays null until a start succeeds, and a later failed start leaves the
    // earlier one in place.
    void OnInitialized(std::shared_ptr<IStoreController> made,
                       std::shared_ptr<IExtensionProvider>) override {
        lines.push_back("initialized");
        controller = std::move(made);
    }

    std::vector<std::string> lines;
    std::vector<std::string> receipts;
    PurchaseProcessingResult answer = PurchaseProcessingResult::Pending;
    std::shared_ptr<IStoreController> controller;
};

class ScriptedInAppStoreTest : public testing::Test {
  protected:
    // Configures the same three products whatever the store sells. No test adds "unsold" to the
    // catalogue, so it is always configured but not sold.
    void Start() {
        ConfigurationBuilder configuration;
        configuration.AddProduct("coins", ProductType::Consumable)
            .AddProduct("gems", ProductType::Consumable)
            .AddProduct("unsold", ProductType::Consumable);
        // Compared by count, not with zero, because a second Start in the same test finds earlier
        // lines in the journal.
        const auto before = listener_->lines.size();
        store_->Initialize(listener_, configuration);
        // Answered later, never inside the call.
        EXPECT_EQ(listener_->lines.size(), before);
        loop_->RunFrames(1, std::chrono::milliseconds(16));
    }

    // Declared first, so the loop exists before the store is made and is destroyed after the
    // fixture lets go of it.
    ScopedFrameLoop loop_;
    std::shared_ptr<ScriptedInAppStore> store_ = std::make_shared<ScriptedInAppStore>();
    std::shared_ptr<RecordingListener> listener_ = std::make_shared<RecordingListener>();
};

TEST_F(ScriptedInAppStoreTest, StartsLaterWithTheConfiguredProductsItSells) {
    store_->AddProduct({.Id = "coins",
                        .StoreSpecificId = "com.game.coins",
                        .LocalizedPrice = "0,99 €",
                        .IsoCurrency = "EUR"});
    // Sold but not available: it is still listed among the products, whereas "unsold" is missing
    // altogether.
    store_->AddProduct({.Id = "gems", .Available = false});
    Start();
    ASSERT_EQ(listener_->lines, (std::vector<std::string>{"initialized"}));
    const auto products = listener_->controller->AllProducts();
    // Three products are configured and two of them sold. This must be an ASSERT, since the
    // indexing below needs both.
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0]->StoreSpecificId, "com.game.coins");
    EXPECT_EQ(products[0]->LocalizedPriceString, "0,99 €");
    EXPECT_EQ(products[0]->IsoCurrencyCode, "EUR");
    EXPECT_TRUE(products[0]->AvailableToPurchase);
    EXPECT_FALSE(products[1]->AvailableToPurchase);
    EXPECT_EQ(listener_->controller->WithId("unsold"), nullptr);

    store_->SetInitializationFailure(InitializationFailureReason::NoProductsAvailable);
    Start();
    EXPECT_EQ(listener_->lines.back(), "failed NoProductsAvailable");
}

TEST_F(ScriptedInAppStoreTest, ApprovedPurchasesCarryAGooglePlayReceiptAndWaitForConfirmation) {
    store_->AddProduct({.Id = "coins"});
    store_->AddProduct({.Id = "gems", .Available = false});
    Start();
    const auto coins = listener_->controller->WithId("coins");
    listener_->controller->InitiatePurchase(coins);
    // The one line is "initialized": the purchase is not answered inside the call.
    EXPECT_EQ(listener_->lines.size(), 1u);
    loop_->RunFrames(1, std::chrono::milliseconds(16));
    ASSERT_EQ(listener_->lines.back(), "purchase coins");
    // The receipt nests JSON as strings: Payload is a string holding an object, whose json field
    // is again a string, hence three parses.
    const auto receipt = nlohmann::json::parse(listener_->receipts.back());
    EXPECT_EQ(receipt["Store"], "GooglePlay");
    const auto payload = nlohmann::json::parse(receipt["Payload"].get<std::string>());
    EXPECT_EQ(nlohmann::json::parse(payload["json"].get<std::string>())["productId"], "coins");
    EXPECT_TRUE(payload["signature"].is_string());
    EXPECT_EQ(store_->Unconfirmed(), (std::vector<std::string>{"coins"}));

    // Kept pending: the same product cannot be bought again until it is confirmed.
    listener_->controller->InitiatePurchase(coins);
    listener_->controller->InitiatePurchase(listener_->controller->WithId("gems"));
    loop_->RunFrames(1, std::chrono::milliseconds(16));
    // Both requests were answered in one frame, in the order made. Indexes 0 and 1 hold
    // "initialized" and "purchase coins".
    EXPECT_EQ(listener_->lines[2], "refused coins ExistingPurchasePending");
    EXPECT_EQ(listener_->lines[3], "refused gems ProductUnavailable");
    // Takes effect at once, with no frame run before the check, and frees coins for the next
    // purchase.
    listener_->controller->ConfirmPendingPurchase(coins);
    EXPECT_TRUE(store_->Unconfirmed().empty());

    store_->FailPurchases(PurchaseFailureReason::PaymentDeclined);
    listener_->controller->InitiatePurchase(coins);
    loop_->RunFrames(1, std::chrono::milliseconds(16));
    EXPECT_EQ(listener_->lines.back(), "refused coins PaymentDeclined");
}

TEST_F(ScriptedInAppStoreTest, UnconfirmedPurchasesComeAgainAtStartUntilTheListenerIsDone) {
    store_->AddProduct({.Id = "coins"});
    store_->AddUnconfirmedPurchase("coins");
    store_->AddUnconfirmedPurchase("unsold");
    Start();
    loop_->RunFrames(1, std::chrono::milliseconds(16));
    // Only configured products the store sells are delivered.
    EXPECT_EQ(listener_->lines, (std::vector<std::string>{"initialized", "purchase coins"}));
    // The first delivery was answered Pending, so coins is still unconfirmed and can be delivered
    // again with this new answer.
    listener_->answer = PurchaseProcessingResult::Complete;
    store_->RedeliverUnconfirmed();
    loop_->RunFrames(1, std::chrono::milliseconds(16));
    // "unsold" was never delivered, so no answer could remove it.
    EXPECT_EQ(store_->Unconfirmed(), (std::vector<std::string>{"unsold"}));
    EXPECT_EQ(store_->Calls().back(), "ProcessPurchase coins Complete");
}

}  // namespace
}  // namespace Norvale::Host
