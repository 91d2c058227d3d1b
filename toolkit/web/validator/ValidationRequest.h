#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Com::Norvale::BlacklistValidator::Domain {

// A phrase to check and the criteria to split it by, in the order added (duplicates kept).
class ValidationRequest {
  public:
    enum class CriteriaType : std::int32_t { Infix = 0, Whitespace = 1, Dash = 2, Underscore = 3 };

    ValidationRequest(std::string phrase, CriteriaType criteriaType);

    // Appends a criterion; gives this same request.
    ValidationRequest& AddCriteria(CriteriaType criteriaType);

    const std::string& GetPhrase() const { return phrase_; }
    // The list itself, shared by the copies of this request.
    const std::vector<CriteriaType>& GetCriteriaTypes() const { return *criteriaTypes_; }

    // Equal phrases and the very same criteria list.
    bool Equals(const ValidationRequest& other) const;
    friend bool operator==(const ValidationRequest& a, const ValidationRequest& b) {
        return a.Equals(b);
    }
    // The phrase's hash times 397, exclusive-or the list's identity hash.
    std::int32_t GetHashCode() const;

    // The criterion's wire name: "infix", "whitespace", "dash" or "underscore".
    static std::string WireName(CriteriaType criteriaType);

  private:
    std::string phrase_;
    std::shared_ptr<std::vector<CriteriaType>> criteriaTypes_;
};

}  // namespace Com::Norvale::BlacklistValidator::Domain
