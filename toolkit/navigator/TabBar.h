#pragma once
// A screen that holds several tabs, each with its own navigator, and a row of tab buttons. One tab
// is shown at a time; a tap on a button cross-fades to its tab in 0.35 s. The holder sets the
// tabs' root screen templates and the button templates (one of each per tab, in tab order) and the
// default tab before the tab bar loads; each load builds the tabs anew from the templates, and
// each unload destroys them.
//
// Screens pushed inside a tab go on that tab's navigator; popping a tab's root pops the tab bar
// itself from the navigator that holds it. Overlays over the tab bar reach the current tab only.

#include "toolkit/navigator/FadeTransition.h"
#include "toolkit/navigator/Navigator.h"
#include "toolkit/navigator/TabBarButton.h"
#include "toolkit/navigator/VantaView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ViewNavigator::Domain {

class TabBar : public ::ViewNavigator::Infrastructure::Behaviours::VantaView {
  public:
    static constexpr float CrossFadeDuration = 0.35f;

    // Parent of the tabs' navigators, and of the tab buttons.
    std::shared_ptr<Norvale::Scene::GameObject> viewContainer;
    std::shared_ptr<Norvale::Scene::GameObject> tabBarButtonsContainer;
    // The tab shown first.
    int defaultTab = 0;
    // Names of the templates of the tabs' root screens, and of their buttons, in tab order.
    std::vector<std::string> tabViews;
    std::vector<std::string> tabBarButtonTemplates;

    // Shows the tab at `index`; nothing when it is already the current tab. The current tab
    // changes when the cross-fade ends; a switch asked for meanwhile starts then, from that tab
    // (the latest request wins). Throws ArgumentOutOfRangeException outside the tabs.
    void NavigateToIndex(int index);
    // Throws System::Exception for an index outside the tabs.
    std::shared_ptr<Package::ViewNavigator::Domain::Navigator> GetNavigatorFromTab(int index) const;

    const std::vector<std::shared_ptr<TabBarButton>>& TabBarButtons() const {
        return tabBarButtons_;
    }

  protected:
    // Throws System::Exception when the numbers of buttons and views differ, or when the default
    // tab has no button; the navigators and buttons made until then stay.
    void DidLoad() override;
    void DidAppear() override;
    void WillDisappear() override;
    void DidShowOverlay() override;
    void DidDismissOverlay() override;
    void DidUnload() override;

  private:
    using NavigatorHandle = std::shared_ptr<Package::ViewNavigator::Domain::Navigator>;

    void CreateInnerNavigators();
    void CreateButtons();
    void MarkCurrent(const std::shared_ptr<TabBarButton>& button);
    void CheckIndex(int index) const;

    std::vector<NavigatorHandle> innerNavigators_;
    std::vector<std::shared_ptr<TabBarButton>> tabBarButtons_;
    std::shared_ptr<Package::ViewNavigator::Domain::FadeTransition> transition_ =
        std::make_shared<Package::ViewNavigator::Domain::FadeTransition>(CrossFadeDuration);
    NavigatorHandle currentInnerNavigator_;
    std::shared_ptr<TabBarButton> currentTabBarButton_;
    bool switching_ = false;
    std::optional<int> pendingIndex_;
};

}  // namespace ViewNavigator::Domain
