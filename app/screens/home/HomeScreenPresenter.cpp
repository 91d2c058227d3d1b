/*
 * Turns two bus topics into calls on the screen, subscribing when the screen raises its enabled
 * event and not at construction.
 */
#include "app/screens/home/HomeScreenPresenter.h"

#include "app/shared/bus/ApplicationEvents.h"

namespace Norvale::Features::Home {

HomeScreenPresenter::HomeScreenPresenter(HomeScreen& homeScreen,
                                         std::shared_ptr<Application::ApplicationEventBus> eventBus)
    : homeScreen_(homeScreen), eventBus_(std::move(eventBus)) {
    lifetime_.Add(homeScreen_.OnEnabled().AddListener([this] { OnEnabled(); }));
}

HomeScreenPresenter::~HomeScreenPresenter() {
    // The enabled listener goes first, so no new subscription can start while the bus ones are
    // being ended; all of them capture `this`.
    lifetime_.Dispose();
    disposables_->Dispose();
}

void HomeScreenPresenter::OnEnabled() {
    disposables_->Add(eventBus_->Get(Application::StartGameEvent::Topic).Subscribe([this](auto&&) {
        homeScreen_.HideTabBar();
    }));
    disposables_->Add(
        eventBus_->Get(Application::ReturnToHomeEvent::Topic).Subscribe([this](auto&&) {
            homeScreen_.ShowTabBar();
        }));
}

}  // namespace Norvale::Features::Home
