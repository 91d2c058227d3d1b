/*
 * Gathers the three advertising hosts from the host settings; the values fill the struct by
 * position, so they must follow its field order.
 */
#include "platform/ads/config/HostSuppliers.h"

#include "platform_if/config/HostConfiguration.h"

namespace Norvale::XAds::Scripts {

AdHostSettings AdHostSettings::Configured() {
    using namespace Engine::HostSettings;
    return {Get(AdsProductionHost), Get(AdsStagingHost), Get(AdsProxyHost)};
}

}  // namespace Norvale::XAds::Scripts
