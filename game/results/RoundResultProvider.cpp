/*
 * Creates the result screen from its template and turns a failed creation into an exception, so
 * callers can use the returned pointer without a null check.
 */
#include "game/results/RoundResultProvider.h"

#include "app/shared/ui/views/ViewProvider.h"
#include "platform_if/runtime/Exceptions.h"

#include <string>

namespace Norvale::Features::Gameplay::RoundResult::RoundResultProvider {

std::shared_ptr<VantaRoundResultScreen> View() {
    auto screen = Application::SharedUI::ViewProvider::InstantiateView<VantaRoundResultScreen>(
        VantaRoundResultScreen::ViewId);
    // Stops here so that a null never reaches the caller's SetGameEnded.
    if (screen == nullptr) {
        throw System::InvalidCastException("The template of the view \"" +
                                           std::string(VantaRoundResultScreen::ViewId) +
                                           "\" has no round result screen on its root.");
    }
    return screen;
}

}  // namespace Norvale::Features::Gameplay::RoundResult::RoundResultProvider
