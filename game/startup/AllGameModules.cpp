#include "game/startup/AllGameModules.h"

#include "economy/inventory/InventoryModule.h"
#include "progression/metrics/MetricsModule.h"

namespace Norvale::Application {

void AddAllGameModules(GameModuleCatalog& catalog) {
    AddApplicationModules(catalog);
    catalog.Add<Features::Metrics::MetricsModule>().Add<Features::Inventory::InventoryModule>();
}

}  // namespace Norvale::Application
