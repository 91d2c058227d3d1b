/*
 * Makes one copy of a template under the object and switches it on and off. Show and Hide first
 * call MakeInstance, so they also work before Awake has run.
 */
#include "app/shared/ui/visuals/SimpleVfx.h"

#include "platform_if/log/ConsoleLog.h"
#include "platform_if/scene/World.h"

namespace Norvale::Application::SharedUI {

void SimpleVfx::Awake() {
    MakeInstance();
}

void SimpleVfx::OnEnable() {
    if (autoplay_) {
        Show();
    } else {
        Hide();
    }
}

void SimpleVfx::OnDisable() {
    Hide();
}

void SimpleVfx::Show() {
    MakeInstance();
    if (const auto instance = Instance()) {
        instance->SetActive(false);
        instance->SetActive(true);
    }
}

void SimpleVfx::Hide() {
    MakeInstance();
    if (const auto instance = Instance()) instance->SetActive(false);
}

void SimpleVfx::MakeInstance() {
    if (made_) return;
    // Set before the template is checked: a missing template is logged once and not looked for
    // again, even if another name is set later.
    made_ = true;
    if (vfxTemplate_.empty() || !World().HasTemplate(vfxTemplate_)) {
        Engine::ConsoleLog::Error(GameObject()->Name());
        return;
    }
    instance_ = World().Instantiate(vfxTemplate_, &Transform());
}

}  // namespace Norvale::Application::SharedUI
