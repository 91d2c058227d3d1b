#pragma once
// Looks a view id up in the view settings. The asset is loaded on each call, not cached.
//
//   auto home = ViewSettingsProvider::GetViewTemplate("HomeScreen")
//                   .Select([&](const std::string& t) { return world.Instantiate<HomeScreen>(t,
//                   parent); });

#include "core/maybe/Maybe.h"

#include <string>

namespace ViewNavigator::Infrastructure::Services::ViewSettingsProvider {

// The template of the first entry whose view name equals `viewName` exactly, or Nothing.
Functional::Maybe::Maybe<std::string> GetViewTemplate(const std::string& viewName);

}  // namespace ViewNavigator::Infrastructure::Services::ViewSettingsProvider
