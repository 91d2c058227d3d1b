/*
 * Lists the kinds of build that ClientEnvironment tells apart.
 */
#pragma once

namespace Norvale::Application {

// ClientEnvironment.cpp pastes NORVALE_BUILD_TYPE after "BuildType::", so these spellings must
// match the build's setting.
enum class BuildType { Production = 0, ReleaseCandidate = 1, Development = 2 };

}  // namespace Norvale::Application
