#pragma once
// One button of a tab bar: its widget, its badge and the animation state machine whose "Active"
// flag shows it as the current tab. The fields are set by the button's template.

#include "platform_if/animation/Animator.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"
#include "platform_if/scene/Component.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Text.h"

#include <memory>

namespace ViewNavigator::Domain {

class TabBarButton : public Norvale::Scene::Component {
  public:
    static constexpr const char* ActiveFlag = "Active";

    // Shown or hidden by the holders (ranking and customization put badges on their tabs).
    std::shared_ptr<Norvale::Scene::GameObject> Badge;
    std::shared_ptr<Norvale::UI::Label> BadgeText;
    std::shared_ptr<Norvale::UI::Button> DockNavButton;
    std::shared_ptr<Norvale::Animation::Animator> Animator;

    void Activate();
    void Deactivate();
    // One unit per click of DockNavButton.
    Reactive::Observable<Reactive::Unit> OnClick() const;
};

}  // namespace ViewNavigator::Domain
