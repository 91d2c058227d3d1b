/*
 * Builds an inner navigator and a button for each tab, shows one tab at a time and passes the
 * bar's appear, disappear and overlay events on to it. DidLoad must succeed first, as it makes the
 * two lists equally long, and tab and button are then paired by index. DidAppear wires clicks to
 * NavigateToIndex, which runs one transition at a time and replaces currentInnerNavigator_ only
 * when that ends. DidUnload takes down all tabs, not just the current one.
 */
#include "toolkit/navigator/TabBar.h"

#include "platform_if/log/ConsoleLog.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/scene/World.h"
#include "toolkit/navigator/ViewNavigatorUtilities.h"

#include <string>
#include <utility>

namespace ViewNavigator::Domain {

namespace {

using Package::ViewNavigator::Domain::Navigator;

void SetActive(const std::shared_ptr<Navigator>& navigator, bool active) {
    if (auto object = navigator->GameObject()) object->SetActive(active);
}

}  // namespace

void TabBar::DidLoad() {
    CreateInnerNavigators();
    CreateButtons();
    // Later code uses one index for both lists, so three views with two buttons must stop here.
    if (innerNavigators_.size() != tabBarButtons_.size()) {
        throw System::Exception(
            "The number of TabBar Buttons and Views defer. Quantity of TabBar Buttons must be "
            "exactly the same to Views.");
    }
    // With three buttons 0 to 2 pass and 3 throws. A bar without tabs throws for any value, so the
    // element accesses below stay in range.
    if (defaultTab < 0 || static_cast<std::size_t>(defaultTab) >= tabBarButtons_.size()) {
        throw System::Exception(
            "The Default Tab is greater than the number of TabBar Buttons you have. Please set "
            "DefaultTab variable to a lower number.");
    }
    // Every tab is loaded up front but hidden; the default one is made visible afterwards and gets
    // its DoAppear only in DidAppear.
    for (const auto& navigator : innerNavigators_) {
        navigator->SetIsVisible(false);
        navigator->DoLoadInnerViews();
        navigator->DoLoad();
    }
    currentInnerNavigator_ = innerNavigators_[static_cast<std::size_t>(defaultTab)];
    currentInnerNavigator_->SetIsVisible(true);
    SetActive(currentInnerNavigator_, true);
    MarkCurrent(tabBarButtons_[static_cast<std::size_t>(defaultTab)]);
}

void TabBar::CreateInnerNavigators() {
    // Reset before anything here can throw, so a failed load leaves null for the checks in the
    // life-cycle methods.
    currentInnerNavigator_ = nullptr;
    innerNavigators_.clear();
    Norvale::Scene::World& world = World();
    const auto canvas =
        ::ViewNavigator::Utilities::ViewNavigatorUtilities::GetOrInstantiateCanvas();
    Norvale::Scene::RectTransform* parent =
        viewContainer != nullptr ? viewContainer->GetRectTransform() : nullptr;
    for (const std::string& templateName : tabViews) {
        auto view = world.Instantiate(templateName, &canvas->Transform())->GetComponent<View>();
        if (view == nullptr) {
            throw System::Exception("The tab template " + templateName + " holds no view");
        }
        // The tab bar made the root screen, so the tab bar's unload is its end.
        view->DoOnUnLoad([](View& unloaded) {
            if (auto object = unloaded.GameObject()) Norvale::Scene::Destroy(*object);
        });
        auto navigator =
            Navigator::Create(view, parent, "", nullptr, nullptr, nullptr, nullptr, canvas);
        navigator->SetNavigator(Navigator());
        innerNavigators_.push_back(std::move(navigator));
    }
}

void TabBar::CreateButtons() {
    tabBarButtons_.clear();
    currentTabBarButton_ = nullptr;
    Norvale::Scene::World& world = World();
    Norvale::Scene::Transform* parent =
        tabBarButtonsContainer != nullptr ? &tabBarButtonsContainer->Transform() : nullptr;
    // Buttons are made in template order, so button 1 belongs to tab 1. A throw midway keeps those
    // already made in the list, where DidUnload finds them.
    for (const std::string& templateName : tabBarButtonTemplates) {
        auto button = world.Instantiate(templateName, parent)->GetComponent<TabBarButton>();
        if (button == nullptr) {
            throw System::Exception("The tab button template " + templateName +
                                    " holds no TabBarButton");
        }
        tabBarButtons_.push_back(std::move(button));
    }
}

// Deactivating first matters when the button is already the current one: it ends up active either
// way.
void TabBar::MarkCurrent(const std::shared_ptr<TabBarButton>& button) {
    if (currentTabBarButton_ != nullptr) currentTabBarButton_->Deactivate();
    currentTabBarButton_ = button;
    currentTabBarButton_->Activate();
}

void TabBar::DidAppear() {
    // Click handlers hold the bar weakly, so they neither keep it alive nor act once it is gone.
    const std::weak_ptr<TabBar> self = std::static_pointer_cast<TabBar>(shared_from_this());
    // Both bounds count after a failed load: if the third of three templates threw, only two
    // buttons exist.
    for (std::size_t index = 0;
         index < tabBarButtonTemplates.size() && index < tabBarButtons_.size(); ++index) {
        RegisterLifeCycleSubscriptions(
            tabBarButtons_[index]->OnClick().Subscribe([self, index](Reactive::Unit) {
                if (auto alive = self.lock()) alive->NavigateToIndex(static_cast<int>(index));
            }));
    }
    // A tab bar whose load failed has no current tab; it still leaves the stack cleanly.
    if (currentInnerNavigator_ != nullptr) currentInnerNavigator_->DoAppear();
    if (currentTabBarButton_ != nullptr) currentTabBarButton_->Activate();
}

void TabBar::WillDisappear() {
    if (currentInnerNavigator_ != nullptr) currentInnerNavigator_->DoDisappear();
}

void TabBar::DidShowOverlay() {
    if (currentInnerNavigator_ != nullptr) currentInnerNavigator_->DoShownOverlay();
}

void TabBar::DidDismissOverlay() {
    if (currentInnerNavigator_ != nullptr) currentInnerNavigator_->DoDismissedOverlay();
}

void TabBar::DidUnload() {
    // DidLoad loaded all tabs, so all are unloaded, shown or not; the buttons are destroyed
    // directly below.
    for (const auto& navigator : innerNavigators_) navigator->DoUnload();
    for (const auto& button : tabBarButtons_) {
        if (auto object = button->GameObject()) Norvale::Scene::Destroy(*object);
    }
}

void TabBar::CheckIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= innerNavigators_.size()) {
        throw System::ArgumentOutOfRangeException("index");
    }
}

void TabBar::NavigateToIndex(int index) {
    // Checked before queueing, so a bad index throws to its caller and not later out of the
    // transition's completion.
    CheckIndex(index);
    // One cross-fade at a time: a switch asked for while one runs waits for its end (the latest
    // request wins), so that no tab is left shown behind the current one.
    if (switching_) {
        // Requests for tab 1 and then tab 2 during a switch leave only 2 to follow.
        pendingIndex_ = index;
        return;
    }
    const auto target = innerNavigators_[static_cast<std::size_t>(index)];
    // Must come after the switching_ test: until a switch ends the current navigator is still the
    // old tab, and a request to go back to it has to be queued, not ignored.
    if (target == currentInnerNavigator_) return;
    // The button changes at once, while currentInnerNavigator_ follows when the transition
    // completes.
    MarkCurrent(tabBarButtons_[static_cast<std::size_t>(index)]);
    const auto current = currentInnerNavigator_;
    const auto self = std::static_pointer_cast<TabBar>(shared_from_this());
    // Set before In, since a transition that completes inside the call would otherwise have its
    // reset overwritten and block later switches.
    switching_ = true;
    transition_->In(
        current->GameObject(), target->GameObject(),
        [current, target] {
            // The target is activated at the start so it can be seen coming in; the old tab stays
            // active until the end.
            SetActive(target, true);
            current->DoDisappear();
            current->SetIsVisible(false);
        },
        [self, current, target] {
            SetActive(current, false);
            target->DoAppear();
            self->currentInnerNavigator_ = target;
            target->SetIsVisible(true);
            // Must be cleared before the pending request runs, or NavigateToIndex would only queue
            // it again.
            self->switching_ = false;
            // The exchange empties the slot, so a request runs once. If it names the tab just
            // shown, NavigateToIndex returns without a transition.
            if (const auto pending = std::exchange(self->pendingIndex_, std::nullopt)) {
                self->NavigateToIndex(*pending);
            }
        });
}

// Gives any tab's navigator, shown or not. A bad index throws System::Exception here, not the
// ArgumentOutOfRangeException of NavigateToIndex.
std::shared_ptr<Package::ViewNavigator::Domain::Navigator> TabBar::GetNavigatorFromTab(
    int index) const {
    Engine::ConsoleLog::Info(std::to_string(innerNavigators_.size()));
    if (index < 0 || static_cast<std::size_t>(index) >= innerNavigators_.size()) {
        throw System::Exception("Index " + std::to_string(index) +
                                " is greater than the number of TabBar Buttons");
    }
    return innerNavigators_[static_cast<std::size_t>(index)];
}

}  // namespace ViewNavigator::Domain
