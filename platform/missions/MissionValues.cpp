/*
 * Builds a mission event, replacing a null parameter map with a new empty one so readers need no
 * check.
 */
#include "platform/missions/MissionValues.h"

namespace Norvale::Platform::Missions::Domain {

MissionEvent::MissionEvent(std::string id, ParametersPtr missionParameters)
    : id_(std::move(id)),
      missionParameters_(missionParameters ? std::move(missionParameters)
                                           : std::make_shared<const Parameters>()) {}

}  // namespace Norvale::Platform::Missions::Domain
