#pragma once
// Pays the amount typed by the tester into the coin balance as the game does (no source, so no
// analytics event; a negative amount spends), then closes the menu. A text that is not a 64-bit
// integer deposits nothing, leaves the menu open and reaches the scene's unhandled-error sink,
// which logs it.

#include "economy/inventory/Core/Actions/CoinActions.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/InputField.h"
#include "progression/debug/DebugMenu.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Norvale::Features::Debug {

class DepositCoinsComponent : public Scene::Component {
  public:
    std::shared_ptr<UI::InputField> input;
    std::shared_ptr<UI::Button> deposit;
    std::shared_ptr<DebugMenu> debugMenu;

    // A decimal 64-bit integer, with an optional sign and white space around it. Throws
    // System::FormatException, quoting the text with its control characters escaped, for any
    // other text (one out of range included).
    static std::int64_t ParseAmount(std::string_view text);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Deposit();

    std::shared_ptr<Inventory::Core::Actions::DepositCoins> depositCoins_;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Debug
