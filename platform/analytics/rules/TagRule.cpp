/*
 * Builds the rule kinds on one list holder that never has a null list, because the constructor and
 * SetTags both pass through Checked; Lists can therefore dereference it untested.
 */
#include "platform/analytics/rules/TagRule.h"

#include "platform_if/runtime/Exceptions.h"

#include <algorithm>
#include <utility>

namespace Norvale::Analytics {
namespace {

TagList Checked(TagList tags) {
    if (!tags) throw System::ArgumentNullException("tags");
    return tags;
}

// The copy cuts the tie to the caller's vector, so later changes there do not reach the rule.
TagList CopyOf(const std::vector<std::string>& tags) {
    return std::make_shared<std::vector<std::string>>(tags);
}

}  // namespace

namespace Detail {

TagListRule::TagListRule(TagList tags) : tags_(Checked(std::move(tags))) {}

void TagListRule::SetTags(TagList tags) {
    tags_ = Checked(std::move(tags));
}

// A linear search, run for each key asked; an empty list finds nothing.
bool TagListRule::Lists(std::string_view eventKey) const {
    return std::ranges::find(*tags_, eventKey) != tags_->end();
}

}  // namespace Detail

AcceptOnly::AcceptOnly(const std::vector<std::string>& tags) : TagListRule(CopyOf(tags)) {}

AcceptRule::AcceptRule(TagList tags) : TagListRule(std::move(tags)) {}

RejectOnly::RejectOnly(const std::vector<std::string>& tags) : TagListRule(CopyOf(tags)) {}

CustomRule::CustomRule(ShouldTagEvent shouldTagEvent)
    : TagListRule(CopyOf({})), shouldTagEvent_(std::move(shouldTagEvent)) {
    if (!shouldTagEvent_) throw System::ArgumentNullException("shouldTagEvent");
}

}  // namespace Norvale::Analytics
