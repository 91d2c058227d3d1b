/*
 * Tests the profile pictures at two levels. The loopback fixture sends real requests to a local
 * backend and decodes the answers, with RunToEnd collecting a stream's values, completion and
 * error. The cache fixture uses no network: a scripted gateway hands out subjects, and the tests
 * decide when and in which order the provider gets its pictures.
 */
#include "app/di/DependencyManager.h"
#include "app/features/facebook/FacebookModule.h"
#include "app/features/facebook/HttpFacebookAvatarProvider.h"
#include "app/features/facebook/HttpFacebookProfilePhotoGateway.h"
#include "host/graphics/PngJpegImageDecoder.h"
#include "platform_if/config/HostConfiguration.h"
#include "platform_if/graphics/ImageConversion.h"
#include "platform_if/rx/Subject.h"
#include "testing/GatewayTestSupport.h"
#include "testing/NetworkTestHost.h"
#include "toolkit/web/ReactiveWebClientBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Facebook {
namespace {

using Application::DependencyManager;
using Application::SocialId;
using Application::Testing::RunToEnd;
using Engine::Texture2DPtr;

// The member order matters: the configuration needs the host's address, and both it and the
// decoder are in place before the gateway is built. Destruction runs in reverse, so the host goes
// last.
class SocialAvatarsOverLoopback : public ::testing::Test {
  protected:
    Norvale::Testing::NetworkTestHost host_;
    Engine::ScopedHostConfiguration configuration_{
        Engine::HostConfiguration().With(std::string(Engine::HostSettings::SocialGraphEndpoint.Key),
                                         host_.Backend().Url("/graph/"))};
    Engine::ScopedImageDecoder decoder_{std::make_shared<Host::PngJpegImageDecoder>(4096)};
    Application::ScopedDependencyRegistry registry_;
    HttpFacebookProfilePhotoGateway gateway_{Web::Client::ReactiveWebClientBuilder::New().Build()};
};

TEST_F(SocialAvatarsOverLoopback, PngAndJpegAnswersDecodeToPicturesOfTheirSize) {
    const auto png = RunToEnd(host_, gateway_.GetProfilePicture("10001"));
    ASSERT_EQ(png.Values.size(), 1u);
    EXPECT_TRUE(png.Completed);
    EXPECT_EQ(png.Values[0]->Width(), 3);
    EXPECT_EQ(png.Values[0]->Height(), 2);
    // At four bytes a pixel, index 4 begins the second pixel and 5 is the byte after its red, so a
    // wrong pixel size or channel order shows here.
    EXPECT_EQ(png.Values[0]->Pixels()[4], 40);  // red of the second pixel
    EXPECT_EQ(png.Values[0]->Pixels()[5], 200);

    // An id that starts with "jpeg" is answered with a 4 x 3 JPEG instead of the 3 x 2 PNG, so the
    // size tells which one came.
    const auto jpeg = RunToEnd(host_, gateway_.GetProfilePicture("jpeg-10002"));
    ASSERT_EQ(jpeg.Values.size(), 1u);
    EXPECT_EQ(jpeg.Values[0]->Width(), 4);
    EXPECT_EQ(jpeg.Values[0]->Height(), 3);
}

// Both failures have to look like a completed stream without a value, not like an error.
TEST_F(SocialAvatarsOverLoopback, ErrorStatusesAndUndecodableAnswersCompleteEmpty) {
    for (const std::string id : {"missing", "broken"}) {
        const auto outcome = RunToEnd(host_, gateway_.GetProfilePicture(id));
        EXPECT_TRUE(outcome.Values.empty()) << id;
        EXPECT_TRUE(outcome.Completed) << id;
        EXPECT_EQ(outcome.Error, nullptr) << id;
    }
}

TEST_F(SocialAvatarsOverLoopback, AnIdWithPathCharactersStaysOneSegment) {
    // The route answers only a target of exactly one id segment, and a JPEG only when the decoded
    // id starts with "jpeg": a picture of 4 x 3 proves that the id arrived whole.
    const auto outcome = RunToEnd(host_, gateway_.GetProfilePicture("jpeg/../x?y=1#z/.."));
    ASSERT_EQ(outcome.Values.size(), 1u);
    EXPECT_EQ(outcome.Values[0]->Width(), 4);
    // Sent plain, ".." would mean the parent path; getting a picture shows that it arrived as an
    // id.
    const auto dots = RunToEnd(host_, gateway_.GetProfilePicture(".."));
    ASSERT_EQ(dots.Values.size(), 1u);
}

TEST_F(SocialAvatarsOverLoopback, TheUrlEncodesTheIdAsOneSegment) {
    // The configured endpoint ends in a slash and this base does not, so the cases also check that
    // exactly one slash comes before the id.
    const std::string base = host_.Backend().Url("/graph");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"10001", "/10001/picture"},
        {"a/b", "/a%2Fb/picture"},
        {"..", "/%2E%2E/picture"},
        {"x?y#z", "/x%3Fy%23z/picture"},
    };
    for (const auto& [id, path] : cases) {
        EXPECT_EQ(HttpFacebookProfilePhotoGateway::PictureUrl(id), base + path) << id;
    }
}

TEST_F(SocialAvatarsOverLoopback, TheModuleRegistersTheGatewayAndTheProvider) {
    // The gateway is built over a web client, which the module does not register, so one is
    // supplied before anything is resolved.
    DependencyManager::RegisterInstance<Web::Client::IWebClient>(
        Web::Client::ReactiveWebClientBuilder::New().Build());
    FacebookModule().Initialize();
    EXPECT_NE(std::dynamic_pointer_cast<HttpFacebookProfilePhotoGateway>(
                  DependencyManager::Resolve<FacebookProfilePhotoGateway>()),
              nullptr);
    const auto provider = DependencyManager::Resolve<SocialAvatarProvider>();
    EXPECT_NE(std::dynamic_pointer_cast<HttpFacebookAvatarProvider>(provider), nullptr);
    // Fetching through the resolved provider shows that the two registrations work together,
    // beyond having the right types.
    const auto outcome = RunToEnd(host_, provider->Get(SocialId("10003")));
    EXPECT_EQ(outcome.Values.size(), 1u);
}

// A gateway whose answers the test gives, one subject per request, in request order.
class ScriptedGateway final : public FacebookProfilePhotoGateway {
  public:
    explicit ScriptedGateway(
        std::vector<std::shared_ptr<Reactive::Subject<Texture2DPtr>>>& requests)
        : requests_(requests) {}
    Reactive::Observable<Texture2DPtr> GetProfilePicture(const std::string&) override {
        auto subject = std::make_shared<Reactive::Subject<Texture2DPtr>>();
        // Recorded at the call, not at subscription, so the list's size counts how often the
        // provider asked the gateway.
        requests_.push_back(subject);
        return subject->AsObservable();
    }

  private:
    // The list belongs to the fixture, so a test can still reach the subjects once the gateway is
    // inside the provider.
    std::vector<std::shared_ptr<Reactive::Subject<Texture2DPtr>>>& requests_;
};

class AvatarCache : public ::testing::Test {
  protected:
    static Texture2DPtr Picture(int width) { return std::make_shared<Engine::Texture2D>(width, 1); }

    // Declared before the provider, whose gateway keeps a reference to it.
    std::vector<std::shared_ptr<Reactive::Subject<Texture2DPtr>>> requests_;
    HttpFacebookAvatarProvider provider_{std::make_shared<ScriptedGateway>(requests_)};
};

TEST_F(AvatarCache, ASecondRequestAfterTheFirstEndedIsAnsweredFromMemory) {
    Texture2DPtr first;
    provider_.Get(SocialId("7")).Subscribe([&](const Texture2DPtr& t) { first = t; });
    const auto picture = Picture(5);
    requests_.at(0)->OnNext(picture);
    requests_.at(0)->OnCompleted();
    ASSERT_EQ(first, picture);

    Texture2DPtr second;
    bool completed = false;
    provider_.Get(SocialId("7"))
        .Subscribe([&](const Texture2DPtr& t) { second = t; }, [](std::exception_ptr) {},
                   [&] { completed = true; });
    // Still one request: the second answer came from memory, with the same texture object, and it
    // completes like a download.
    EXPECT_EQ(requests_.size(), 1u);
    EXPECT_EQ(second, picture);
    EXPECT_TRUE(completed);
}

TEST_F(AvatarCache, AFailedDownloadKeepsNothingSoTheNextRequestDownloads) {
    provider_.Get(SocialId("8")).Subscribe([](const Texture2DPtr&) {});
    // Completing without a picture is how the gateway reports a failure.
    requests_.at(0)->OnCompleted();
    provider_.Get(SocialId("8")).Subscribe([](const Texture2DPtr&) {});
    EXPECT_EQ(requests_.size(), 2u);
}

TEST_F(AvatarCache, TwoEarlyRequestsBothDownloadAndTheLaterAnswerIsKept) {
    provider_.Get(SocialId("9")).Subscribe([](const Texture2DPtr&) {});
    provider_.Get(SocialId("9")).Subscribe([](const Texture2DPtr&) {});
    ASSERT_EQ(requests_.size(), 2u);
    const auto early = Picture(1);
    const auto late = Picture(2);
    // The answers come in reverse: the second request gets its picture first, then the first
    // request gets `late`. The last arrival replaces the kept picture, whatever the order of
    // asking. Neither stream has completed, so a picture is kept as soon as it arrives.
    requests_[1]->OnNext(early);
    requests_[0]->OnNext(late);

    Texture2DPtr cached;
    provider_.Get(SocialId("9")).Subscribe([&](const Texture2DPtr& t) { cached = t; });
    // The count stays at 2, so the third call was answered from memory.
    EXPECT_EQ(requests_.size(), 2u);
    EXPECT_EQ(cached, late);
}

}  // namespace
}  // namespace Norvale::Features::Facebook
