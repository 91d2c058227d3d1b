/*
 * Asks the shared view provider for the screen by its ViewId, the name its template is registered
 * under in RoundRewardTemplates.cpp.
 */
#include "game/results/RoundRewardScreenProvider.h"

#include "app/shared/ui/views/ViewProvider.h"

namespace Norvale::Features::Gameplay::RoundReward::RoundRewardScreenProvider {

std::shared_ptr<VantaRoundRewardScreen> View() {
    return Application::SharedUI::ViewProvider::GetOrInstantiate<VantaRoundRewardScreen>(
        VantaRoundRewardScreen::ViewId);
}

}  // namespace Norvale::Features::Gameplay::RoundReward::RoundRewardScreenProvider
