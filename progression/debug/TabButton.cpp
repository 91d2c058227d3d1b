#include "progression/debug/TabButton.h"

#include "platform_if/scene/Transform.h"
#include "platform_if/ui/Button.h"

namespace Norvale::Features::Debug {

void TabButton::Awake() {
    // The last sibling is drawn last, over the others.
    lifetime_.Add(GetComponent<UI::Button>()->OnClick().AddListener(
        [this] { panel->Transform().SetAsLastSibling(); }));
}

void TabButton::OnDestroy() {
    lifetime_.Dispose();
}

}  // namespace Norvale::Features::Debug
