#pragma once
// The callable values the tagger combines and hands around. Several combined run in order.

#include <functional>
#include <string>

namespace Norvale::Analytics {

class Properties;
struct RevenueProperties;
class UserInfo;

using TagEvent = std::function<void(const std::string& eventKey, const Properties& properties)>;
using RevenueEvent = std::function<void(const RevenueProperties& revenueProperties)>;
// Called with the live user information, never a copy.
using UserUpdateEvent = std::function<void(UserInfo& userInfo)>;

}  // namespace Norvale::Analytics
