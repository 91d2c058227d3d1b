/*
 * Checks the request, the result and the two static or const helpers that need no network: the
 * JSON body, the URL and the reading of answers. No test posts anything or subscribes to a stream,
 * so the fail-open path and the timeout are not exercised here.
 */
#include "platform_if/runtime/Exceptions.h"
#include "toolkit/web/validator/BlacklistWordValidatorWWWClient.h"
#include "toolkit/web/validator/PlatformBlacklistWordValidator.h"
#include "toolkit/web/validator/ValidationRequest.h"
#include "toolkit/web/validator/ValidationResult.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Com::Norvale {
namespace {

using BlacklistValidator::Domain::ValidationRequest;
using BlacklistValidator::Domain::ValidationResult;
using Criteria = ValidationRequest::CriteriaType;
using Infrastructure::BlacklistWordValidatorWWWClient;
using Infrastructure::PlatformBlacklistWordValidator;

TEST(ValidationRequestTest, KeepsCriteriaInOrderAndComparesByPhraseAndListIdentity) {
    ValidationRequest request("Ñandú 東京", Criteria::Whitespace);
    // Chained on purpose: each call returns the request itself, and the repeated Dash must survive
    // as a second entry.
    ValidationRequest& same = request.AddCriteria(Criteria::Dash).AddCriteria(Criteria::Dash);
    EXPECT_EQ(&same, &request);
    EXPECT_EQ(request.GetCriteriaTypes(),
              (std::vector<Criteria>{Criteria::Whitespace, Criteria::Dash, Criteria::Dash}));

    // The copy shares the list pointer, which is what makes it equal and gives it the same hash.
    const ValidationRequest copy = request;
    const ValidationRequest lookalike("Ñandú 東京", Criteria::Whitespace);
    EXPECT_EQ(copy, request);
    EXPECT_EQ(copy.GetHashCode(), request.GetHashCode());
    // Phrase and criterion match, yet each constructor call allocates its own list, so the two are
    // unequal.
    EXPECT_FALSE(lookalike == ValidationRequest("Ñandú 東京", Criteria::Whitespace));

    // Both sides are parsed first, so spacing and member order in the body do not matter.
    EXPECT_EQ(nlohmann::json::parse(BlacklistWordValidatorWWWClient::Body(request)),
              nlohmann::json::parse(
                  R"({"phrase": "Ñandú 東京", "criteria": ["whitespace", "dash", "dash"]})"));
    EXPECT_EQ(ValidationRequest::WireName(Criteria::Infix), "infix");
    EXPECT_EQ(ValidationRequest::WireName(Criteria::Underscore), "underscore");
}

TEST(ValidationResultTest, ToStringNamesTheFlagAndTheWords) {
    EXPECT_EQ(ValidationResult(true, {}).ToString(),
              "[ValidationResult isValid='True' blacklistedWords='']");
    EXPECT_EQ(ValidationResult(false, {"cheat", "scam"}).ToString(),
              "[ValidationResult isValid='False' blacklistedWords='cheat, scam']");
}

TEST(PlatformBlacklistWordValidatorTest, TheUrlIsTheTemplateLowerCased) {
    // A null client is enough here because ValidationUrl reads only the two stored strings and its
    // argument; Validate would dereference it.
    const PlatformBlacklistWordValidator validator(nullptr, "https://Platform.Example/API", "QMW");
    EXPECT_EQ(validator.ValidationUrl("EN_en"),
              "https://platform.example/api/games/qmw/phrases/en_en/validate");
}

TEST(PlatformBlacklistWordValidatorTest, AnswersAreReadByTheirTextForm) {
    // Covers the defaults for missing members, a boolean given as a string in another case or with
    // blanks around it, and an unknown member that is ignored.
    const struct {
        const char* answer;
        bool valid;
        std::vector<std::string> words;
    } cases[] = {
        {R"({})", false, {}},
        {R"({"valid": true})", true, {}},
        {R"({"valid": "TRUE"})", true, {}},
        {R"({"valid": " false "})", false, {}},
        {R"({"valid": false, "blacklisted": ["cheat", "scam"]})", false, {"cheat", "scam"}},
        {R"({"blacklisted": ["x"], "other": 1})", false, {"x"}},
    };
    for (const auto& c : cases) {
        const auto result = PlatformBlacklistWordValidator::ReadAnswer(c.answer);
        // The answer is streamed into the message so that a failure in the loop shows which case
        // broke.
        EXPECT_EQ(result.IsValid(), c.valid) << c.answer;
        EXPECT_EQ(result.GetBlacklistedWords(), c.words) << c.answer;
    }
    // These fail at different steps: a bare word does not parse, [] is no object, 1, null and
    // "yes" are no booleans, and a lone string is no list. All must surface as the same exception
    // type.
    for (const char* bad : {"", "[]", "valid", R"({"valid": 1})", R"({"valid": null})",
                            R"({"valid": "yes"})", R"({"blacklisted": "cheat"})"}) {
        EXPECT_THROW(PlatformBlacklistWordValidator::ReadAnswer(bad), System::FormatException)
            << bad;
    }
}

}  // namespace
}  // namespace Com::Norvale
