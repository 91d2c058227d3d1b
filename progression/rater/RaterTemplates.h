#pragma once
// The rating prompt's stored template, "PreRatePopup": a panel with the title and the message,
// and the like, dislike, close and remind-me-later buttons, the close one an icon, the others
// labelled in the current language.

#include "platform_if/scene/World.h"
#include "progression/rater/VantaPreRaterPopup.h"

namespace Norvale::Features::Rater {

// Views are made from the template of their view id.
inline constexpr const char* PreRaterPopupTemplate = VantaPreRaterPopup::ViewId;

void RegisterRaterTemplates(Scene::World& world);

}  // namespace Norvale::Features::Rater
