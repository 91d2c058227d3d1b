/*
 * Checks how a naming rule changes both directions of record conversion, and how reader settings
 * reach a typed array. One record is written and read under the two resolvers, with the default
 * naming alongside for contrast. The array test then passes date handling and a nesting bound
 * through FromJson.
 */
#include "core/json/ContractResolvers.h"
#include "core/json/JsonArray.h"
#include "core/json/JsonExceptions.h"
#include "core/json/JsonRecord.h"

#include <gtest/gtest.h>

#include <map>

namespace Norvale::Json {
namespace {

using ContractResolvers::DefaultContractResolver;
using ContractResolvers::LowercaseContractResolver;

// Covers the three sources of a JSON name: the declared member name, a name the record sets for
// itself, and the keys of a dictionary.
struct KartDTO {
    std::int64_t KartId = 0;
    std::string DisplayName;
    std::map<std::string, int> StatBoosts;
};
NORVALE_JSON_RECORD(KartDTO, KartId, (DisplayName, "ShownName"), StatBoosts)

TEST(LowercaseContractResolverTest, LowerCasesWholeNamesOfMembersAndKeys) {
    const LowercaseContractResolver lower;
    EXPECT_EQ(lower.ResolvePropertyName("URLValue"), "urlvalue");
    // Only the Z changes; the bytes of the last letter lie outside A to Z.
    EXPECT_EQ(lower.ResolvePropertyName("Zoë"), "zoë");

    const KartDTO kart{7, "Bolt", {{"TopSpeed", 2}}};
    EXPECT_EQ(WriteText(Encode(kart, {.Naming = &lower})),
              R"({"kartid":7,"shownname":"Bolt","statboosts":{"topspeed":2}})");
    EXPECT_EQ(WriteText(Encode(kart)),
              R"({"kartId":7,"shownName":"Bolt","statBoosts":{"topSpeed":2}})");

    // With unknown members as errors, the read succeeds only if both lower-case names match a
    // member. StatBoosts is absent from the text, which is not an error.
    const auto read = Decode<KartDTO>(ParseText(R"({"kartid":9,"shownname":"Dash"})"),
                                      {.UnknownMembers = MemberHandling::Error, .Naming = &lower});
    EXPECT_EQ(read.KartId, 9);
    EXPECT_EQ(read.DisplayName, "Dash");
}

TEST(DefaultContractResolverTest, WritesNamesAndKeysAsDeclaredAndReadsThemInAnyCase) {
    const DefaultContractResolver asDeclared;
    const KartDTO kart{7, "Bolt", {{"topSpeed", 2}, {"Grip", 1}}};
    // Grip comes first because std::map orders its keys by byte value, where capitals precede
    // lower-case letters.
    EXPECT_EQ(WriteText(Encode(kart, {.Naming = &asDeclared})),
              R"({"KartId":7,"ShownName":"Bolt","StatBoosts":{"Grip":1,"topSpeed":2}})");

    const auto read =
        Decode<KartDTO>(ParseText(R"({"kartid":9,"SHOWNNAME":"Dash"})"), {.Naming = &asDeclared});
    EXPECT_EQ(read.KartId, 9);
    EXPECT_EQ(read.DisplayName, "Dash");
}

TEST(JsonArrayFromJsonTest, TheCallersReaderSettingsApply) {
    const std::string text = R"(["2024-03-01T10:00:00Z","lap 3"])";
    const auto plain = JsonArray<std::string>::FromJson(text);
    EXPECT_EQ(plain.GetArrayNode()->At(0).Kind(), JsonKind::String);

    const auto dated =
        JsonArray<std::string>::FromJson(text, {.Dates = DateParseHandling::DateTime});
    EXPECT_EQ(dated.GetArrayNode()->At(0).Kind(), JsonKind::Date);
    EXPECT_EQ(dated.GetArrayNode()->At(1).Kind(), JsonKind::String);

    // The bound counts nested arrays: two levels pass at MaxDepth 2, a third throws.
    EXPECT_NO_THROW(JsonArray<int>::FromJson("[[1]]", {.MaxDepth = 2}));
    EXPECT_THROW(JsonArray<int>::FromJson("[[[1]]]", {.MaxDepth = 2}), JsonReaderException);
    EXPECT_THROW(JsonArray<int>::FromJson("{}", {}), JsonReaderException);
}

}  // namespace
}  // namespace Norvale::Json
