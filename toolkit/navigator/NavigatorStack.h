#pragma once
// A whole stack of views, bottom first, handed to Navigator::SetStack.

#include "toolkit/navigator/View.h"

#include <memory>
#include <utility>
#include <vector>

namespace Norvale::ViewNavigator::Domain {

class NavigatorStack {
  public:
    explicit NavigatorStack(std::vector<std::shared_ptr<::ViewNavigator::Domain::View>> views)
        : views_(std::move(views)) {}

    const std::vector<std::shared_ptr<::ViewNavigator::Domain::View>>& Views() const {
        return views_;
    }

  private:
    std::vector<std::shared_ptr<::ViewNavigator::Domain::View>> views_;
};

}  // namespace Norvale::ViewNavigator::Domain
