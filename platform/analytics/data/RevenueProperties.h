/*
 * Carries one purchase by value, with two optional receipt texts. With and the five-argument
 * constructor take their texts by value and move them into the fields, so the record owns them and
 * shares nothing with the caller. No range is checked on the way in.
 */
#pragma once
// What one purchase reports to the revenue adapters.
//
//   auto revenue = RevenueProperties::With("coins_pack_1", 1, 0.99, Nothing, Nothing);

#include "core/maybe/Maybe.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Norvale::Analytics {

struct RevenueProperties {
    std::string ProductId;
    // The numbers need these initializers: without them a default-made record would hold
    // indeterminate values.
    std::int32_t Quantity = 0;
    double Price = 0;
    // Maybe keeps an absent receipt apart from an empty one.
    Functional::Maybe::Maybe<std::string> Receipt;
    Functional::Maybe::Maybe<std::string> ReceiptSignature;

    RevenueProperties() = default;
    RevenueProperties(std::string productId, std::int32_t quantity, double price,
                      Functional::Maybe::Maybe<std::string> receipt,
                      Functional::Maybe::Maybe<std::string> receiptSignature)
        : ProductId(std::move(productId)),
          Quantity(quantity),
          Price(price),
          Receipt(std::move(receipt)),
          ReceiptSignature(std::move(receiptSignature)) {}

    static RevenueProperties With(std::string productId, std::int32_t quantity, double price,
                                  Functional::Maybe::Maybe<std::string> receipt,
                                  Functional::Maybe::Maybe<std::string> receiptSignature) {
        return RevenueProperties(std::move(productId), quantity, price, std::move(receipt),
                                 std::move(receiptSignature));
    }
};

}  // namespace Norvale::Analytics
