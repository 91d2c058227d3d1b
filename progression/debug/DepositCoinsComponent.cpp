/*
 * Turns the typed text into a coin amount and executes the deposit when the button is clicked.
 * Awake resolves the action before it subscribes, so a click always finds it in place. Deposit
 * parses first; a refused text is reported and ends the attempt with the menu still open.
 */
#include "progression/debug/DepositCoinsComponent.h"

#include "app/di/DependencyManager.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/scene/World.h"
#include "toolkit/web/RequestLog.h"

#include <charconv>
#include <exception>
#include <string>

namespace Norvale::Features::Debug {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::int64_t DepositCoinsComponent::ParseAmount(std::string_view text) {
    std::string_view digits = text;
    while (!digits.empty() && IsSpace(digits.front())) digits.remove_prefix(1);
    while (!digits.empty() && IsSpace(digits.back())) digits.remove_suffix(1);
    // from_chars takes a minus sign but no plus sign.
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
    std::int64_t amount = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), amount);
    // from_chars stops at the first character it cannot use without calling that an error: "12a"
    // yields 12 with the end before the "a", so the end must be compared too.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        throw System::FormatException("The coins to deposit are not a 64-bit integer: \"" +
                                      Web::Client::RequestLog::EscapeControls(text) + "\"");
    }
    return amount;
}

void DepositCoinsComponent::Awake() {
    depositCoins_ =
        Application::DependencyManager::Resolve<Inventory::Core::Actions::DepositCoins>();
    lifetime_.Add(deposit->OnClick().AddListener([this] { Deposit(); }));
}

void DepositCoinsComponent::Deposit() {
    std::int64_t amount = 0;
    try {
        amount = ParseAmount(input->Text());
    } catch (const System::FormatException&) {
        World().ReportError(std::current_exception());
        return;
    }
    // The menu closes only after Execute has returned.
    depositCoins_->Execute(amount, Functional::Maybe::Nothing);
    debugMenu->ToggleMenu();
}

void DepositCoinsComponent::OnDestroy() {
    lifetime_.Dispose();
}

}  // namespace Norvale::Features::Debug
