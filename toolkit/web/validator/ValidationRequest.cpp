/*
 * Holds a phrase with a criteria list that copies share through a pointer. Equality and hash both
 * use the list's identity, so they stay in step with each other.
 */
#include "toolkit/web/validator/ValidationRequest.h"

#include "platform_if/runtime/Exceptions.h"
#include "platform_if/runtime/Object.h"

namespace Com::Norvale::BlacklistValidator::Domain {

// The vector is built from a count and a value: one element, the given criterion.
ValidationRequest::ValidationRequest(std::string phrase, CriteriaType criteriaType)
    : phrase_(std::move(phrase)),
      criteriaTypes_(std::make_shared<std::vector<CriteriaType>>(1, criteriaType)) {}

// The list is shared, so a criterion added through one copy shows up in the others.
ValidationRequest& ValidationRequest::AddCriteria(CriteriaType criteriaType) {
    criteriaTypes_->push_back(criteriaType);
    return *this;
}

bool ValidationRequest::Equals(const ValidationRequest& other) const {
    return phrase_ == other.phrase_ && criteriaTypes_ == other.criteriaTypes_;
}

std::int32_t ValidationRequest::GetHashCode() const {
    const auto phraseHash = static_cast<std::uint32_t>(System::GetHashCode(phrase_));
    const auto listHash = static_cast<std::uint32_t>(System::GetHashCode(criteriaTypes_));
    // Unsigned arithmetic lets the product wrap; signed overflow would be undefined.
    return static_cast<std::int32_t>((phraseHash * 397u) ^ listHash);
}

std::string ValidationRequest::WireName(CriteriaType criteriaType) {
    switch (criteriaType) {
        case CriteriaType::Infix:
            return "infix";
        case CriteriaType::Whitespace:
            return "whitespace";
        case CriteriaType::Dash:
            return "dash";
        case CriteriaType::Underscore:
            return "underscore";
    }
    // Reached only by a number cast to the enum without a matching enumerator, such as 4.
    throw System::ArgumentOutOfRangeException("criteriaType");
}

}  // namespace Com::Norvale::BlacklistValidator::Domain
