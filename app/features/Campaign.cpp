/*
 * Cuts a campaign's id and segment out of its tag on construction, and throws when the tag has too
 * few pieces.
 */
#include "app/features/Campaign.h"

#include <vector>

namespace Norvale::Features::FeatureChecker::Domain {

Campaign::Campaign(std::string tag) : tag_(std::move(tag)) {
    if (tag_.empty()) throw CampaignHasNoTagException();
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // "AB-X-Y-Z" gives "AB", "X" and "Y", then stops. "AB-X" ends after two pieces and is refused
    // below, while "AB-X-" passes with an empty segment.
    while (pieces.size() < 3) {
        const auto end = tag_.find('-', start);
        pieces.push_back(tag_.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (pieces.size() < 3) {
        throw System::ArgumentException(
            "Campaign tag [" + tag_ + "] must have three pieces separated by \"-\".", "tag");
    }
    id_ = std::move(pieces[1]);
    segment_ = std::move(pieces[2]);
}

}  // namespace Norvale::Features::FeatureChecker::Domain
