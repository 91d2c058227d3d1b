#pragma once
// The player's A/B campaign, made from its tag: the tag cut at every "-" gives the campaign's id
// (second piece) and segment (third piece); further pieces are ignored.
//
//   Campaign("AB-DISABLE_LEAGUES-DISABLE").Id();   // "DISABLE_LEAGUES"

#include "platform_if/runtime/Exceptions.h"

#include <string>

namespace Norvale::Features::FeatureChecker::Domain {

class CampaignHasNoTagException : public System::ArgumentException {
  public:
    CampaignHasNoTagException() : ArgumentException("Campaign must have a tag value.", "tag") {}
};

class Campaign {
  public:
    // No campaign: what an empty Maybe<Campaign> holds.
    Campaign() = default;
    // Throws CampaignHasNoTagException for an empty tag, System::ArgumentException for a tag of
    // fewer than three pieces.
    explicit Campaign(std::string tag);

    const std::string& Tag() const { return tag_; }
    const std::string& Id() const { return id_; }
    const std::string& Segment() const { return segment_; }

    bool operator==(const Campaign&) const = default;

  private:
    std::string tag_;
    std::string id_;
    std::string segment_;
};

}  // namespace Norvale::Features::FeatureChecker::Domain
