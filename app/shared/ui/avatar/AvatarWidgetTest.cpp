/*
 * Checks which default picture a user id gets, how a picture list is read from an asset, and how
 * the avatar widget moves between default, social and made-up pictures. The widget tests share a
 * fixture that puts a widget in a scene and registers a scripted picture provider and a metrics
 * recorder, so a test fills in a user, pushes an answer when it likes and reads the shown texture
 * name. Social answers arrive synchronously, while made-up pictures load on worker threads and
 * need frames to be stepped.
 */
#include "app/di/DependencyManager.h"
#include "app/shared/ui/avatar/SocialAvatarProvider.h"
#include "app/shared/ui/avatar/VantaUserAvatarWidget.h"
#include "host/graphics/ImageTextureStore.h"
#include "host/graphics/PngJpegImageDecoder.h"
#include "host/resources/FileResourceStore.h"
#include "host/scene/SceneHost.h"
#include "platform_if/graphics/ImageConversion.h"
#include "platform_if/graphics/Textures.h"
#include "platform_if/resources/Resources.h"
#include "platform_if/rx/Subject.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/Transform.h"
#include "platform_if/scene/World.h"
#include "testing/LoggedErrors.h"
#include "testing/RecordingMetricsService.h"
#include "testing/ShippedAvatars.h"
#include "testing/TemporaryDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Norvale::Application::SharedUI {
namespace {

using Engine::Texture2DPtr;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The names Default0, Default1 and so on carry the index, so a widget test can tell from the shown
// name which picture was picked.
std::vector<Texture2DPtr> Pictures(int count) {
    std::vector<Texture2DPtr> pictures;
    for (int i = 0; i < count; ++i) {
        pictures.push_back(std::make_shared<Engine::Texture2D>(1, 1));
        pictures.back()->SetName("Default" + std::to_string(i));
    }
    return pictures;
}

TEST(DefaultAvatarsTest, TheLow32BitsOfTheIdPickThePicture) {
    const DefaultAvatars avatars(Pictures(10));
    // With ten pictures the index is the last decimal digit of the signed low half: 27 gives 7,
    // and 2^32 + 10 loses its upper half and gives 10 % 10 = 0.
    const std::vector<std::pair<std::int64_t, std::size_t>> cases{
        {27, 7},
        {(std::int64_t{1} << 32) + 10, 0},
        {0, 0},
        {-3, 3},                        // a negative remainder counts by its size
        {0xFFFFFFFFLL, 1},              // low 32 bits -1
        {std::int64_t{0x80000000}, 8},  // INT32_MIN remainder 10 is -8
    };
    for (const auto& [id, index] : cases) {
        EXPECT_EQ(DefaultAvatars::IndexFor(id, 10), index) << id;
        EXPECT_EQ(avatars.GetDefaultAvatar(id), avatars.Avatars()[index]) << id;
    }
    EXPECT_EQ(DefaultAvatars({}).GetDefaultAvatar(27), nullptr);
}

TEST(DefaultAvatarsTest, TheShippedListLoadsEveryPicture) {
    const auto avatars = Norvale::Testing::ShippedAvatars();
    ASSERT_EQ(avatars->Avatars().size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(avatars->Avatars()[i]->Name(),
                  Norvale::Testing::ShippedAvatarName(static_cast<std::int64_t>(i)));
        EXPECT_EQ(avatars->Avatars()[i]->Width(), 128);
        EXPECT_EQ(avatars->Avatars()[i]->Height(), 128);
    }
}

// One good picture stands among three bad entries, so the test shows that a bad entry is skipped
// without ending the load and that errors come in list order.
TEST(DefaultAvatarsTest, PicturesThatCannotBeLoadedAreLeftOutAndLogged) {
    const Norvale::Testing::TemporaryDirectory root("avatars");
    std::filesystem::create_directories(root.Path() / "Settings");
    std::filesystem::create_directories(root.Path() / "Pictures");
    std::filesystem::copy_file(
        Host::FileResourceStore::DefaultAssetsDirectory() / "Avatars/Default/avatar_01.png",
        root.Path() / "Pictures/one.png");
    std::ofstream(root.Path() / "Pictures/broken.png") << "not a picture";
    std::ofstream(root.Path() / "Settings/DefaultAvatars.json")
        << R"({"avatars": ["Pictures/missing", "../Pictures/one", "Pictures/broken", "Pictures/one"]})";
    std::ofstream(root.Path() / "Settings/Malformed.json") << R"({"avatars": 3})";
    // FromAsset reads through whichever stores are installed, so these scoped objects must live
    // until the last FromAsset call below.
    const Engine::ScopedResourceStore resources{
        std::make_shared<Host::FileResourceStore>(root.Path())};
    const Engine::ScopedImageDecoder decoder{std::make_shared<Host::PngJpegImageDecoder>(1024)};
    const Engine::ScopedTextureStore textures{std::make_shared<Host::ImageTextureStore>()};

    std::shared_ptr<DefaultAvatars> avatars;
    EXPECT_THAT(
        Norvale::Testing::ErrorsLoggedDuring([&] { avatars = DefaultAvatars::FromAsset(); }),
        ElementsAre("The default avatar \"Pictures/missing\" could not be loaded.",
                    "The default avatar \"../Pictures/one\" could not be loaded.",
                    "The default avatar \"Pictures/broken\" could not be loaded."));
    ASSERT_EQ(avatars->Avatars().size(), 1u);
    EXPECT_EQ(avatars->GetDefaultAvatar(27)->Name(), "Pictures/one");

    // A list that is absent or malformed still yields a DefaultAvatars object, just an empty one,
    // so callers need no null check on the result.
    EXPECT_THAT(Norvale::Testing::ErrorsLoggedDuring(
                    [&] { avatars = DefaultAvatars::FromAsset("Settings/Absent"); }),
                ElementsAre("There is no default avatar list \"Settings/Absent\"."));
    EXPECT_TRUE(avatars->Avatars().empty());
    EXPECT_THAT(Norvale::Testing::ErrorsLoggedDuring(
                    [&] { avatars = DefaultAvatars::FromAsset("Settings/Malformed"); }),
                ElementsAre(HasSubstr("Settings/Malformed")));
    EXPECT_TRUE(avatars->Avatars().empty());
}

// Hands out one subject per social id, created on the first request. The map belongs to the
// fixture, so a test can push a picture through the same subject the widget subscribed to, and an
// empty map proves that nothing was requested.
class ScriptedAvatars final : public Features::Facebook::SocialAvatarProvider {
  public:
    explicit ScriptedAvatars(
        std::map<std::string, std::shared_ptr<Reactive::Subject<Texture2DPtr>>>& answers)
        : answers_(answers) {}
    Reactive::Observable<Texture2DPtr> Get(const SocialId& socialId) override {
        auto& subject = answers_[socialId.FacebookId()];
        if (!subject) subject = std::make_shared<Reactive::Subject<Texture2DPtr>>();
        return subject->AsObservable();
    }

  private:
    std::map<std::string, std::shared_ptr<Reactive::Subject<Texture2DPtr>>>& answers_;
};

// Every name it is asked for, and a picture for the names it holds.
class RecordingTextureStore final : public Engine::ITextureStore {
  public:
    explicit RecordingTextureStore(std::map<std::string, Texture2DPtr, std::less<>> textures)
        : textures_(std::move(textures)) {}
    Texture2DPtr Load(std::string_view name) const override {
        // Background loads call this on worker threads while the test thread polls Asked, so both
        // take the lock. The name is recorded before the lookup, so a missing picture counts as
        // asked for too.
        std::lock_guard lock(mutex_);
        asked_.emplace_back(name);
        const auto found = textures_.find(name);
        return found == textures_.end() ? nullptr : found->second;
    }
    std::vector<std::string> Asked() const {
        std::lock_guard lock(mutex_);
        return asked_;
    }

  private:
    std::map<std::string, Texture2DPtr, std::less<>> textures_;
    mutable std::mutex mutex_;
    mutable std::vector<std::string> asked_;
};

class AvatarWidgetTest : public ::testing::Test {
  protected:
    // Registers the services before a test fills the widget, since the widget resolves them when
    // it needs them. The Avatar object sits under Canvas, which gives the path Canvas/Avatar that
    // the metric test expects.
    AvatarWidgetTest() {
        DependencyManager::RegisterInstance<Features::Facebook::SocialAvatarProvider>(
            std::make_shared<ScriptedAvatars>(answers_));
        DependencyManager::RegisterInstance<Features::Metrics::MetricsService>(metrics_);
        auto canvas = world_.CreateUIObject("Canvas");
        auto object = world_.CreateUIObject("Avatar");
        object->Transform().SetParent(&canvas->Transform());
        widget_ = object->AddComponent<VantaUserAvatarWidget>();
        widget_->SetAvatarImage(object->AddComponent<UI::RawImage>());
        widget_->SetDefaultAvatars(defaults_);
    }

    const std::string& Shown() const { return widget_->AvatarImage()->Texture(); }

    // Steps frames until `done`, for at most 5 s of wall time: the loads run on worker threads.
    bool RunUntil(const std::function<bool()>& done) {
        // The condition is checked before the deadline, so one that already holds returns true
        // without running a frame.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            host_.RunFrames(1, 0.016f);
            std::this_thread::yield();
        }
        return true;
    }

    // Members are built in this order: world_ refers into host_, and the constructor body needs
    // the answers, metrics and default pictures ready.
    Host::ScopedSceneHost host_;
    Scene::World& world_ = host_.World();
    ScopedDependencyRegistry registry_;
    std::map<std::string, std::shared_ptr<Reactive::Subject<Texture2DPtr>>> answers_;
    std::shared_ptr<Norvale::Testing::RecordingMetricsService> metrics_ =
        std::make_shared<Norvale::Testing::RecordingMetricsService>();
    std::shared_ptr<DefaultAvatars> defaults_ = std::make_shared<DefaultAvatars>(Pictures(10));
    std::shared_ptr<VantaUserAvatarWidget> widget_;
};

TEST_F(AvatarWidgetTest, AUserWithoutSocialIdKeepsTheDefaultPicture) {
    widget_->Populate(User(UserId(27), Functional::Maybe::Nothing, "Racer"));
    EXPECT_EQ(Shown(), "Default7");
    EXPECT_TRUE(answers_.empty());
}

TEST_F(AvatarWidgetTest, TheSocialPictureReplacesTheDefaultWhenItArrives) {
    widget_->Populate(User(UserId(21), Functional::Maybe::ToMaybe(SocialId("fb-1")), "Racer"));
    EXPECT_EQ(Shown(), "Default1");
    auto picture = std::make_shared<Engine::Texture2D>(2, 2);
    picture->SetName("fb-1-picture");
    // at() throws unless the widget has asked for fb-1, and OnNext reaches the widget before it
    // returns, so no frame has to run.
    answers_.at("fb-1")->OnNext(picture);
    EXPECT_EQ(Shown(), "fb-1-picture");
    EXPECT_EQ(widget_->AvatarImage()->Picture(), picture);
}

TEST_F(AvatarWidgetTest, APictureArrivingAfterDisableOrForAnEarlierUserIsNotShown) {
    widget_->Populate(User(UserId(22), Functional::Maybe::ToMaybe(SocialId("fb-2")), "A"));
    widget_->Populate(User(UserId(23), Functional::Maybe::ToMaybe(SocialId("fb-3")), "B"));
    // The second Populate dropped the subscription to fb-2, so this picture finds no listener and
    // the default of id 23, index 3, stays.
    answers_.at("fb-2")->OnNext(std::make_shared<Engine::Texture2D>(2, 2));
    EXPECT_EQ(Shown(), "Default3");

    // Deactivating the object runs OnDisable, which drops the fb-3 subscription before its picture
    // comes.
    widget_->GameObject()->SetActive(false);
    answers_.at("fb-3")->OnNext(std::make_shared<Engine::Texture2D>(2, 2));
    EXPECT_EQ(Shown(), "Default3");
}

TEST_F(AvatarWidgetTest, AMissingImageIsReportedAsAMetricEachTime) {
    widget_->SetAvatarImage(nullptr);
    widget_->Populate(User(UserId(5), Functional::Maybe::Nothing, "A"));
    widget_->Populate(User(UserId(6), Functional::Maybe::Nothing, "B"));
    // Without a social id a Populate sets the picture once, so two calls give exactly two events;
    // repeats are not merged.
    ASSERT_EQ(metrics_->Events().size(), 2u);
    const auto& event = metrics_->Events()[0];
    EXPECT_EQ(event.Name, "tec_avatar_error");
    ASSERT_TRUE(event.Properties.HasValue());
    const Features::Metrics::MetricsProperties expected{
        {"details", "VantaUserAvatarWidget.avatarImage was null on Avatar"},
        {"path", "Canvas/Avatar"},
    };
    EXPECT_EQ(event.Properties.Value(), expected);
}

TEST_F(AvatarWidgetTest, FakeAvatarsAreFixedByTheIdAndLoadedInTheBackground) {
    // 215 % 108 is 107, plus one gives 108, the highest number; 108 % 108 is 0 and gives 1, the
    // lowest; -1 has remainder -1, counted as 1, and gives 2.
    EXPECT_EQ(VantaUserAvatarWidget::FakeAvatarNumber(215), 108);
    EXPECT_EQ(VantaUserAvatarWidget::FakeAvatarNumber(108), 1);
    EXPECT_EQ(VantaUserAvatarWidget::FakeAvatarNumber(-1), 2);
    // One id of each kind among the first few.
    std::int64_t fake = -1;
    std::int64_t plain = -1;
    // Stops once both kinds are found. The kind found first may be overwritten by later ids until
    // then, which does no harm as any id of the kind will do.
    for (std::int64_t id = 1; id < 100 && (fake < 0 || plain < 0); ++id) {
        (VantaUserAvatarWidget::UsesFakeAvatar(id) ? fake : plain) = id;
    }
    ASSERT_GE(fake, 0);
    ASSERT_GE(plain, 0);

    const std::string fakeName =
        "FakeUsers/" + std::to_string(VantaUserAvatarWidget::FakeAvatarNumber(fake));
    auto picture = std::make_shared<Engine::Texture2D>(4, 4);
    picture->SetName(fakeName);
    const auto store = std::make_shared<RecordingTextureStore>(
        std::map<std::string, Texture2DPtr, std::less<>>{{fakeName, picture}});
    Engine::ScopedTextureStore textures(store);

    widget_->PopulateWithFakeAvatar(User(UserId(plain), Functional::Maybe::Nothing, "P"));
    EXPECT_EQ(Shown(), defaults_->GetDefaultAvatar(plain)->Name());
    EXPECT_TRUE(store->Asked().empty());

    widget_->PopulateWithFakeAvatar(User(UserId(fake), Functional::Maybe::Nothing, "F"));
    // The widget polls the load from a frame routine, so the picture appears after the worker has
    // finished and a frame has run.
    EXPECT_TRUE(RunUntil([&] { return Shown() == fakeName; }));
    EXPECT_EQ(store->Asked(), std::vector<std::string>{fakeName});
}

TEST_F(AvatarWidgetTest, AFakeAvatarWithoutItsResourceLeavesThePicture) {
    std::int64_t fake = 1;
    while (!VantaUserAvatarWidget::UsesFakeAvatar(fake)) ++fake;
    const auto store =
        std::make_shared<RecordingTextureStore>(std::map<std::string, Texture2DPtr, std::less<>>{});
    Engine::ScopedTextureStore textures(store);
    // Puts Default4 on the image first, because a made-up load sets no default of its own and the
    // old picture has to be recognisable.
    widget_->Populate(User(UserId(4), Functional::Maybe::Nothing, "A"));
    widget_->PopulateWithFakeAvatar(User(UserId(fake), Functional::Maybe::Nothing, "F"));
    ASSERT_TRUE(RunUntil([&] { return !store->Asked().empty(); }));
    // Asked fills before the load has returned its null, so a few more frames let the widget see
    // the finished request and ignore the empty result.
    host_.RunFrames(3, 0.016f);
    EXPECT_EQ(Shown(), "Default4");
}

}  // namespace
}  // namespace Norvale::Application::SharedUI
