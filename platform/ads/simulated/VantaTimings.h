#pragma once

#include <chrono>

namespace Norvale::XAds::Scripts {

// How long a simulated advertisement takes to load.
inline constexpr std::chrono::seconds SimulatedLoadTime{1};
// How long after a skip a simulated full-screen advertisement reports Canceled.
inline constexpr std::chrono::seconds SimulatedCancelDelay{2};

}  // namespace Norvale::XAds::Scripts
