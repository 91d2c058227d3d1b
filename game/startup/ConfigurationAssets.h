#pragma once
// The configuration assets the start scene carries (car configurations, league table, driver
// figures), loaded by name and registered at their step of start-up, in the order start-up
// registers them: the car configurations and their provider, the league table and its provider,
// the driver figures; then the cars' stored templates, made from the car configurations and the
// driver figures, in the current scene world.

namespace Norvale::Application {

void RegisterConfigurationAssets();

}  // namespace Norvale::Application
