/*
 * At a click, hands the gateway an exception made without throwing it, then toggles the menu. The
 * listener captures this, so OnDestroy has to end it through lifetime_.
 */
#include "progression/debug/CloseSocketComponent.h"

#include "app/di/DependencyManager.h"
#include "platform_if/runtime/Exceptions.h"

#include <exception>

namespace Norvale::Features::Debug {

void CloseSocketComponent::Awake() {
    gateway_ = Application::DependencyManager::Resolve<Gameplay::Core::Services::GameplayGateway>();
    lifetime_.Add(button->OnClick().AddListener([this] { CloseSocket(); }));
}

void CloseSocketComponent::CloseSocket() {
    gateway_->Disconnect(std::make_exception_ptr(System::Exception(Reason)));
    debugMenu->ToggleMenu();
}

void CloseSocketComponent::OnDestroy() {
    lifetime_.Dispose();
}

}  // namespace Norvale::Features::Debug
