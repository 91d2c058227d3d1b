#pragma once

#include <functional>
#include <string>

namespace Norvale::Application::SharedUI {

// A popup of a title, a text and one accept button.
class GenericPopup {
  public:
    virtual ~GenericPopup() = default;
    // A null `onAccept` does nothing.
    virtual void Setup(const std::string& title, const std::string& description,
                       std::function<void()> onAccept) = 0;
};

}  // namespace Norvale::Application::SharedUI
