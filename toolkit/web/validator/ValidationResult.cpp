/*
 * Renders a result as one line of text, the form the validator writes to the console log.
 */
#include "toolkit/web/validator/ValidationResult.h"

namespace Com::Norvale::BlacklistValidator::Domain {

std::string ValidationResult::ToString() const {
    std::string words;
    for (std::size_t i = 0; i < blacklistedWords_.size(); ++i) {
        // The separator goes before each word but the first, so none trails.
        if (i > 0) words += ", ";
        words += blacklistedWords_[i];
    }
    return std::string("[ValidationResult isValid='") + (isValid_ ? "True" : "False") +
           "' blacklistedWords='" + words + "']";
}

}  // namespace Com::Norvale::BlacklistValidator::Domain
