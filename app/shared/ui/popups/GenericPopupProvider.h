#pragma once
// - `GenericPopupProvider::View(title, text, onAccept)` makes a new `VantaGenericPopup` each call;
//   accepting dismisses it, then runs the action; it destroys itself 1 s after it disappears.
//   Template buttons: `OpenPopup` (`SetPopupName`), `OpenScreen` (`SetScreenName`), `ClosePopup`.

#include "app/shared/ui/popups/VantaGenericPopup.h"

#include <functional>
#include <memory>
#include <string>

namespace Norvale::Application::SharedUI::GenericPopupProvider {

// The view id of the generic popup in the view settings.
inline constexpr const char* ViewId = "GenericPopup";

// A new generic popup under the views canvas, set up with the texts and the accept action (a
// null one does nothing); every call makes a new popup. Throws System::ArgumentException when the
// view settings or the scene have no template for it.
std::shared_ptr<VantaGenericPopup> View(const std::string& title, const std::string& description,
                                        std::function<void()> onAccept = nullptr);

}  // namespace Norvale::Application::SharedUI::GenericPopupProvider
