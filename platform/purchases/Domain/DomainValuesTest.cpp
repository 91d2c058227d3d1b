#include "platform/purchases/Domain/Errors.h"
#include "platform/purchases/Domain/LocalizedPrice.h"
#include "platform/purchases/Domain/Product.h"
#include "platform/purchases/Domain/Purchasables.h"

#include <gtest/gtest.h>

#include <functional>

namespace Norvale::Platform::Purchases::Domain {
namespace {

using PaymentMethods::ExchangePaymentMethod;
using PaymentMethods::IAPPaymentMethod;

ItemList Items(std::vector<Item> items) {
    return std::make_shared<const std::vector<Item>>(std::move(items));
}

TagList Tags(std::vector<std::string> tags) {
    return std::make_shared<const std::vector<std::string>>(std::move(tags));
}

std::int32_t Fold(std::initializer_list<std::int32_t> hashes) {
    std::uint32_t hash = 0;
    bool first = true;
    for (const auto next : hashes) {
        hash = first ? static_cast<std::uint32_t>(next)
                     : hash * 397u ^ static_cast<std::uint32_t>(next);
        first = false;
    }
    return static_cast<std::int32_t>(hash);
}

std::int32_t Identity(const void* list) {
    return System::GetHashCode(reinterpret_cast<std::uintptr_t>(list));
}

IAPProduct StoreProduct(const ItemList& items, const TagList& tags) {
    IAPProduct product;
    product.BarCode = "b1";
    product.Id = "coins";
    product.Title = "Coins";
    product.Description = "A pile";
    product.Tags = tags;
    product.Items = items;
    product.StoreProductId = "coins_100";
    product.Price = 0.99f;
    product.PriceLocalized = "0,99 €";
    return product;
}

TEST(PurchasesDomainTest, StoreProductsDifferingOnlyInBarcodeOrPriceAreEqualWithOneHash) {
    const auto items = Items({{"coin", 100}});
    const auto tags = Tags({"best"});
    const auto product = StoreProduct(items, tags);
    auto other = product;
    other.BarCode = "b2";
    other.Price = 1.99f;
    EXPECT_TRUE(product == other);
    EXPECT_EQ(product.GetHashCode(), other.GetHashCode());
    EXPECT_EQ(
        product.GetHashCode(),
        Fold({System::GetHashCode(std::string("coins")), System::GetHashCode(std::string("Coins")),
              System::GetHashCode(std::string("A pile")), Identity(tags.get()),
              Identity(items.get()), System::GetHashCode(std::string("coins_100")),
              System::GetHashCode(std::string("0,99 €"))}));

    // Lists compare by identity: equal contents in another list object are another product.
    auto copied = product;
    copied.Items = Items({{"coin", 100}});
    EXPECT_FALSE(product == copied);
    auto localized = product;
    localized.PriceLocalized = "$0.99";
    EXPECT_FALSE(product == localized);
}

TEST(PurchasesDomainTest, ExchangeProductsDifferingInBarcodeDifferAndKindsNeverMeet) {
    const auto items = Items({{"booster", 1}});
    const auto price = Items({{"coin", 50}});
    ExchangeProduct trade;
    trade.BarCode = "b1";
    trade.Id = "booster";
    trade.Items = items;
    trade.ExchangeItems = price;
    auto same = trade;
    EXPECT_TRUE(trade == same);
    EXPECT_EQ(trade.GetHashCode(), same.GetHashCode());
    same.BarCode = "b2";
    EXPECT_FALSE(trade == same);
    auto otherPrice = trade;
    otherPrice.ExchangeItems = Items({{"coin", 50}});
    EXPECT_FALSE(trade == otherPrice);

    IAPProduct store;
    store.BarCode = "b1";
    store.Id = "booster";
    store.Items = items;
    EXPECT_FALSE(trade == store);
    EXPECT_FALSE(store == trade);
    // An absent list counts 0 in the hash.
    ExchangeProduct bare;
    EXPECT_EQ(
        bare.GetHashCode(),
        Fold({System::GetHashCode(std::string()), System::GetHashCode(std::string()),
              System::GetHashCode(std::string()), System::GetHashCode(std::string()), 0, 0, 0}));
}

TEST(PurchasesDomainTest, ProductsCompareTextsAndListObjectsButNotTags) {
    auto methods = std::make_shared<const std::vector<PaymentMethods::PaymentMethodPtr>>(
        std::vector<PaymentMethods::PaymentMethodPtr>{
            std::make_shared<ExchangePaymentMethod>("trade-1", Items({{"coin", 5}})),
            std::make_shared<IAPPaymentMethod>("iap-1", "coins_100", 0.99f),
            std::make_shared<IAPPaymentMethod>("iap-2", "coins_100_b", 1.99f),
            std::make_shared<ExchangePaymentMethod>("trade-2", Items({{"gem", 1}}))});
    Product product{"coins", "Coins", "A pile", Tags({"a"}), Items({{"coin", 100}}), methods};
    auto retagged = product;
    retagged.Tags = Tags({"b"});
    EXPECT_TRUE(product == retagged);
    EXPECT_EQ(product.GetHashCode(), retagged.GetHashCode());
    auto retitled = product;
    retitled.Title = "Gold";
    EXPECT_FALSE(product == retitled);

    EXPECT_EQ(product.GetStoreProductIds(), (std::vector<std::string>{"coins_100", "coins_100_b"}));
    const auto trades = product.GetExchangePaymentMethods();
    ASSERT_EQ(trades.size(), 2u);
    EXPECT_EQ(trades[0]->GetId(), "trade-1");
    EXPECT_EQ(trades[1]->GetPaymentMethodId(), "trade-2");
    EXPECT_EQ(product.GetPaymentMethod("iap-2")->GetType(), "IN_APP_ANDROID");
    try {
        product.GetPaymentMethod("nope");
        ADD_FAILURE() << "no method of that id";
    } catch (const Errors::PaymentMethodNotSupportedException& error) {
        EXPECT_STREQ(error.what(), "PaymentMethod: nope not found.");
    }
}

TEST(PurchasesDomainTest, FailuresCarryTheirExactMessages) {
    const auto methodOf = IAPPaymentMethod("iap-1", "coins_100", 0.99f);
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[] { throw Errors::ProductNotFoundException("coins"); }, "Product: coins was not found."},
        {[] { throw Errors::ProductNotFoundException(); },
         "Exception of type 'Norvale.Platform.Purchases.Domain.Errors.ProductNotFoundException' "
         "was thrown."},
        {[] { throw Errors::IAPProductIdNotRegisteredException("coins_100"); },
         "Store product id coins_100 is not registered "},
        {[] { throw Errors::InvalidPayloadException(); }, "Payload is not supported"},
        {[&] { throw Errors::PaymentMethodNotSupportedException(methodOf); },
         "PaymentMethod: IN_APP_ANDROID not found."},
        {[] { throw Errors::TransactionInProgressException(); },
         "Exception of type "
         "'Norvale.Platform.Purchases.Domain.Errors.TransactionInProgressException' was thrown."},
    };
    for (const auto& [raise, message] : cases) {
        try {
            raise();
            ADD_FAILURE() << message;
        } catch (const System::Exception& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
    const Errors::InvalidPurchaseReceiptException receipt("coins", "0,99 €");
    EXPECT_EQ(receipt.StoreProductId(), "coins");
    EXPECT_EQ(receipt.Price(), "0,99 €");
}

TEST(PurchasesDomainTest, LocalizedPricesCompareBothTexts) {
    const LocalizedPrice euro{"EUR", "0,99 €"};
    EXPECT_EQ(euro, (LocalizedPrice{"EUR", "0,99 €"}));
    EXPECT_NE(euro, (LocalizedPrice{"USD", "0,99 €"}));
    EXPECT_EQ(euro.GetHashCode(), Fold({System::GetHashCode(std::string("EUR")),
                                        System::GetHashCode(std::string("0,99 €"))}));
}

}  // namespace
}  // namespace Norvale::Platform::Purchases::Domain
