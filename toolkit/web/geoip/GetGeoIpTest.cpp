/*
 * Drives GetGeoIp against a test back-end and FreeGeoIpDTO on literal JSON. Await subscribes, runs
 * the host's frames until the stream ends and returns what arrived; Base builds the address, with
 * an optional behavior segment that selects how the back-end replies. Several tests rest on one
 * difference: a kept answer arrives inside Subscribe, while a request needs frames to run, so a
 * check straight after Subscribe tells which path was taken.
 */
#include "platform_if/http/ObservableWww.h"
#include "platform_if/runtime/Exceptions.h"
#include "testing/NetworkTestHost.h"
#include "toolkit/web/geoip/FreeGeoIpDTO.h"
#include "toolkit/web/geoip/GetGeoIp.h"

#include <gtest/gtest.h>

namespace Commons::Infrastucture::GeoIpLocation {
namespace {

using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;

class GetGeoIpTest : public testing::Test {
  protected:
    struct Outcome {
        std::vector<GeoIpInformation> values;
        std::exception_ptr error;
        bool completed = false;
    };

    Outcome Await(const Reactive::Observable<GeoIpInformation>& stream) {
        // The outcome is shared with the three handlers, which stay subscribed after Await has
        // returned its copy.
        auto outcome = std::make_shared<Outcome>();
        handles_.push_back(stream.Subscribe(
            [outcome](const GeoIpInformation& value) { outcome->values.push_back(value); },
            [outcome](std::exception_ptr error) { outcome->error = error; },
            [outcome] { outcome->completed = true; }));
        // An error ends the wait as well as completion, so failing streams can be awaited too. A
        // stream that does neither fails the test here.
        EXPECT_TRUE(host_.RunUntil([&] { return outcome->completed || outcome->error; }));
        return *outcome;
    }

    std::string Base(const std::string& behavior = "") const {
        return host_.Backend().Url(behavior.empty() ? "" : "/behavior/" + behavior);
    }

    // Subscriptions are ended while host_ still exists, since members are destroyed only after
    // TearDown.
    void TearDown() override {
        for (const auto& handle : handles_) handle->Dispose();
    }

    Norvale::Testing::NetworkTestHost host_;
    std::vector<Reactive::DisposablePtr> handles_;
};

// The lookup is a temporary that is gone before the answer arrives, so this also exercises the
// shared cache cell.
TEST_F(GetGeoIpTest, ReadsEveryMemberOfTheAnswer) {
    const auto outcome = Await(GetGeoIp(Base()).Execute());
    ASSERT_EQ(outcome.values.size(), 1u);
    EXPECT_TRUE(outcome.completed);
    const auto& where = outcome.values[0];
    EXPECT_EQ(where.Ip, ToMaybe(std::string("127.0.0.1")));
    EXPECT_EQ(where.CountryCode, ToMaybe(std::string("ES")));
    EXPECT_EQ(where.CountryName, ToMaybe(std::string("Spain")));
    EXPECT_EQ(where.RegionCode, ToMaybe(std::string("MD")));
    EXPECT_EQ(where.RegionName, ToMaybe(std::string("Madrid")));
    EXPECT_EQ(where.City, ToMaybe(std::string("Madrid")));
    EXPECT_EQ(where.ZipCode, ToMaybe(std::string("28001")));
    EXPECT_EQ(where.TimeZone, ToMaybe(std::string("Europe/Madrid")));
    // Numbers in the answer are kept as their JSON text.
    EXPECT_EQ(where.Latitude, ToMaybe(std::string("40.4165")));
    // The sign is part of the kept text.
    EXPECT_EQ(where.Longitude, ToMaybe(std::string("-3.7026")));
    EXPECT_EQ(where.MetroCode, ToMaybe(std::string("0")));
}

TEST_F(GetGeoIpTest, ASecondExecuteYieldsTheKeptAnswerWithoutARequest) {
    const GetGeoIp lookup(Base());
    // This first lookup fills the cache; without its success the second half would test nothing.
    ASSERT_EQ(Await(lookup.Execute()).values.size(), 1u);

    std::vector<GeoIpInformation> again;
    bool completed = false;
    // Await is not used here because it runs frames, which would hide whether the answer came at
    // once.
    auto handle = lookup.Execute().Subscribe(
        [&](const GeoIpInformation& value) { again.push_back(value); },
        [](std::exception_ptr) { ADD_FAILURE(); }, [&] { completed = true; });

    // Delivered within the subscription: no frame ran, so nothing was sent.
    ASSERT_EQ(again.size(), 1u);
    EXPECT_TRUE(completed);
    // A request started by the second Execute would be counted as in flight.
    EXPECT_EQ(host_.Client().InFlight(), 0);
    EXPECT_EQ(again[0].CountryCode, ToMaybe(std::string("ES")));
}

// One missing member does not spoil the answer: the city beside it is still read.
TEST_F(GetGeoIpTest, AnAnswerWithoutCountryCodeLeavesItAbsent) {
    const auto outcome = Await(GetGeoIp(Base("no-country")).Execute());
    ASSERT_EQ(outcome.values.size(), 1u);
    EXPECT_EQ(outcome.values[0].CountryCode, Nothing);
    EXPECT_EQ(outcome.values[0].City, ToMaybe(std::string("Madrid")));
}

// The first two behaviors fail in the exchange itself and surface as WwwErrorException. The other
// two deliver a text that FromJson rejects: one does not parse, the other parses to an array.
TEST_F(GetGeoIpTest, FailuresFailTheStreamAndKeepNothing) {
    const struct {
        const char* behavior;
        bool fromTheWebSource;
    } cases[] = {{"error", true}, {"drop", true}, {"not-json", false}, {"array", false}};
    for (const auto& c : cases) {
        // Each case has its own lookup, so no cache carries over from one behavior to the next.
        const GetGeoIp lookup(Base(c.behavior));
        const auto outcome = Await(lookup.Execute());
        ASSERT_TRUE(outcome.error) << c.behavior;
        EXPECT_TRUE(outcome.values.empty());
        if (c.fromTheWebSource) {
            EXPECT_THROW(std::rethrow_exception(outcome.error), Reactive::WwwErrorException)
                << c.behavior;
        } else {
            EXPECT_THROW(std::rethrow_exception(outcome.error), System::FormatException)
                << c.behavior;
        }
        // Nothing was kept: the next Execute asks again (and needs frames to answer).
        bool delivered = false;
        // The same lookup is asked again, as only its own cache could hold something from the
        // failed attempt.
        auto handle = lookup.Execute().Subscribe([&](const GeoIpInformation&) { delivered = true; },
                                                 [](std::exception_ptr) {});
        EXPECT_FALSE(delivered) << c.behavior;
        // The repeated request is dropped unanswered; only the lack of an immediate value matters.
        handle->Dispose();
    }
}

// Both subscriptions use one stream, made while the cache was empty.
TEST_F(GetGeoIpTest, EachSubscriptionOfAColdStreamSendsItsOwnRequest) {
    const GetGeoIp lookup(Base());
    const auto stream = lookup.Execute();
    std::vector<Reactive::DisposablePtr> handles;
    for (int i = 0; i < 2; ++i) handles.push_back(stream.Subscribe([](const GeoIpInformation&) {}));
    // Two exchanges open at the same moment show that neither subscription waits for or shares the
    // other's.
    EXPECT_TRUE(host_.RunUntil([&] { return host_.Client().InFlight() == 2; }));
    for (const auto& handle : handles) handle->Dispose();
}

// Null, an object and an array all become Nothing, while the number 501 is kept as "501". The
// unknown member "extra" is ignored.
TEST(FreeGeoIpDTOTest, NullAndNonTextMembersAreAbsent) {
    const auto dto = FreeGeoIpDTO::FromJson(
        R"({"ip": null, "city": {"name": "x"}, "zip_code": ["1"], "metro_code": 501, "extra": 1})");
    EXPECT_EQ(dto.ip, Nothing);
    EXPECT_EQ(dto.city, Nothing);
    EXPECT_EQ(dto.zip_code, Nothing);
    EXPECT_EQ(dto.metro_code, ToMaybe(std::string("501")));
    // An empty text is not valid JSON, so it throws rather than giving a DTO with no members.
    EXPECT_THROW(FreeGeoIpDTO::FromJson(""), System::FormatException);
}

}  // namespace
}  // namespace Commons::Infrastucture::GeoIpLocation
