#pragma once
// One set of home tabs, a settings asset: the tab opened first, the tabs' root screen templates in
// tab order, and one button template per tab in the same order.
//
//   auto tabs = Engine::Resources::Load<TabBarConfiguration>("Home/Tabs/Default");

#include "core/json/JsonRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvale::Features::Home {

struct TabBarConfiguration {
    std::int32_t InitialTab = 0;
    std::vector<std::string> DefaultTabViews;
    std::vector<std::string> TabButtonTemplates;
};
NORVALE_JSON_RECORD(TabBarConfiguration, InitialTab, DefaultTabViews, TabButtonTemplates)

}  // namespace Norvale::Features::Home
