#pragma once
// The player's country as the game sends it: the region part of the device locale.

#include <string>

namespace Norvale::Utils::DeviceInformation {

// The locale's part after the first "-" ("pt-BR" gives "BR"); when the locale has no "-", the
// device's region; "" when neither is known.
std::string GetCountry();

}  // namespace Norvale::Utils::DeviceInformation
