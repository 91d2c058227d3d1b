#pragma once
// Opens the settings popup over the current screen, as the header and the pencil button do.

namespace Norvale::Gameplay::Hud {

// Pushes the settings popup on the registry's navigator as an overlay with a 0.3 s popup
// transition.
void PushSettingsPopup();

}  // namespace Norvale::Gameplay::Hud
