/*
 * Carries the outcome of a validation, a verdict plus the words reported with it, as a value that
 * cannot be changed through its public methods except by assignment.
 */
#pragma once

#include <string>
#include <vector>

namespace Com::Norvale::BlacklistValidator::Domain {

class ValidationResult {
  public:
    ValidationResult(bool isValid, std::vector<std::string> blacklistedWords)
        : isValid_(isValid), blacklistedWords_(std::move(blacklistedWords)) {}

    bool IsValid() const { return isValid_; }
    const std::vector<std::string>& GetBlacklistedWords() const { return blacklistedWords_; }

    // "[ValidationResult isValid='True' blacklistedWords='a, b']"
    std::string ToString() const;

    // Compares the flag and then the words in order, so the same words in another order are
    // unequal.
    friend bool operator==(const ValidationResult&, const ValidationResult&) = default;

  private:
    bool isValid_;
    std::vector<std::string> blacklistedWords_;
};

}  // namespace Com::Norvale::BlacklistValidator::Domain
