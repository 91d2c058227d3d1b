#pragma once
// The league help popup: its content and its close button are the template's own.

#include "toolkit/navigator/VantaView.h"

namespace Norvale::Features::Leagues::VantaDelivery {

class VantaLeaguesHelpPopup final : public ::ViewNavigator::Infrastructure::Behaviours::VantaView {
};

}  // namespace Norvale::Features::Leagues::VantaDelivery
