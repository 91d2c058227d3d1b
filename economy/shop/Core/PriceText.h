#pragma once
// The price of a purchase as the shop's analytics events write it.

#include <string>

namespace Norvale::Features::Shop::Core {

// The float's general format with at most seven significant digits ("0.99", "1234568",
// "1E+07").
std::string PriceText(float price);

}  // namespace Norvale::Features::Shop::Core
