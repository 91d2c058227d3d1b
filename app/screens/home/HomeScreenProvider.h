#pragma once
// The home screen, made once and cached under the view id "HomeScreen", and its presenter.

#include "app/screens/home/HomeScreen.h"
#include "app/screens/home/HomeScreenPresenter.h"
#include "toolkit/navigator/TabBar.h"

#include <memory>

namespace Norvale::Features::Home::HomeScreenProvider {

inline constexpr const char* ViewId = "HomeScreen";

std::shared_ptr<::ViewNavigator::Domain::TabBar> View();
std::unique_ptr<HomeScreenPresenter> Presenter(HomeScreen& homeScreen);

}  // namespace Norvale::Features::Home::HomeScreenProvider
