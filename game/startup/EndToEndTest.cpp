// The whole client against the local test back-end on the virtual clock, played as a player
// plays it: taps on what the screen shows, and only what crosses the client's edge checked (the
// requests the back-end journals, the keys stored on the device, the bus topics, the analytics,
// advertising, store and notification calls).

#include "app/shared/bus/ApplicationEvents.h"
#include "app/startup/MainScene.h"
#include "economy/shop/WelcomePack/VantaWelcomePackPopup.h"
#include "game/hud/answers/AnswerButtonView.h"
#include "game/race/Core/Domain/Events/GameEndedEvent.h"
#include "game/race/Core/Domain/Events/RaceEvents.h"
#include "game/results/VantaRoundResultScreen.h"
#include "game/results/VantaRoundRewardScreen.h"
#include "platform/ads/simulated/VantaFullScreenView.h"
#include "platform_if/prefs/Preferences.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/ui/Button.h"
#include "testing/ScriptedRoute.h"
#include "testing/WholeClient.h"
#include "toolkit/navigator/TabBar.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Norvale::Application {
namespace {

using Features::Gameplay::Core::Domain::Events::CountdownEvent;
using Features::Gameplay::Core::Domain::Events::GameEndedEvent;
using Features::Gameplay::Core::Domain::Events::GameStatusEvent;
using Features::Gameplay::Core::Domain::Events::NewQuestionEvent;
using Features::Gameplay::Core::Domain::Events::RoomStatusEvent;
using Features::Gameplay::Hud::AnswerButtonView;
using Features::Gameplay::RoundResult::VantaRoundResultScreen;
using Features::Gameplay::RoundReward::VantaRoundRewardScreen;
using ::testing::IsEmpty;

// The right answers of the race room's first questions.
const std::map<std::string, std::string> RightAnswers = {
    {"What is the capital of Australia?", "Canberra"},
    {"Which planet is closest to the Sun?", "Mercury"},
};

bool Takes(const std::shared_ptr<UI::Button>& button) {
    return button != nullptr && button->GameObject() != nullptr &&
           button->GameObject()->ActiveInHierarchy() && button->IsInteractable();
}

std::shared_ptr<UI::Button> ButtonIn(const Scene::Component& view, const std::string& name) {
    for (const auto& button : view.GameObject()->GetComponentsInChildren<UI::Button>()) {
        if (button->GameObject()->Name() == name && Takes(button)) return button;
    }
    return nullptr;
}

class EndToEndTest : public ::testing::Test {
  protected:
    EndToEndTest() {
        for (const char* topic :
             {StartGameEvent::Topic, ReturnToHomeEvent::Topic, CoinsDepositedEvent::Topic,
              RoomStatusEvent::Topic, CountdownEvent::Topic, NewQuestionEvent::Topic,
              GameStatusEvent::Topic, GameEndedEvent::Topic}) {
            client.Watch(topic);
        }
        // Opponents who are always wrong: the player's right answer wins the one round. The
        // question stays open far longer than the client's clock can run ahead of the room's.
        client.Room().Race({{"opponents", 2},
                            {"rightChance", 0.0},
                            {"rounds", 1},
                            {"seed", 7},
                            {"answerWindowMillis", 600000}});
    }

    // A fresh install up to the home screen.
    void Start() {
        client.Load(MainSceneName);
        ASSERT_TRUE(client.Settle([&] { return client.Seen(AuthenticatedEvent::Topic) > 0; }));
        ASSERT_TRUE(client.Settle([&] { return OnHome() && client.ButtonNamed("PlayButton"); }));
    }

    bool OnHome() {
        return client.Current<::ViewNavigator::Domain::TabBar>() != nullptr &&
               client.World().FindObjectOfType<VantaRoundRewardScreen>() == nullptr;
    }

    // The room's next race message, sent once the client is in the room, and read by it.
    std::string NextRaceMessage(const std::string& topic) {
        const int before = client.Seen(topic);
        std::string text;
        EXPECT_TRUE(client.AwaitNetwork([&] {
            try {
                text = client.Room().Step();
                return true;
            } catch (const std::runtime_error&) {
                return false;
            }
        })) << "no race connection";
        EXPECT_TRUE(client.AwaitNetwork([&] { return client.Seen(topic) > before; }))
            << topic << " never reached the bus";
        return text;
    }

    int AnswersReceived() {
        int count = 0;
        for (const auto& connection : client.Room().Connections()) {
            for (const auto& frame : connection["frames"]) {
                if (frame["text"].get<std::string>().find("ANSWER_QUESTION") != std::string::npos)
                    ++count;
            }
        }
        return count;
    }

    // Taps the right answer once it takes taps, and waits until the room has it.
    void AnswerRightly(const std::string& question) {
        const auto message = nlohmann::json::parse(question);
        const auto right = RightAnswers.at(message["data"]["text"].get<std::string>());
        std::shared_ptr<AnswerButtonView> chosen;
        ASSERT_TRUE(client.Settle([&] {
            for (const auto& view : client.World().FindObjectsOfType<AnswerButtonView>()) {
                if (Takes(view->button) && view->GetAnswer().Text == right) chosen = view;
            }
            return chosen != nullptr;
        })) << "the answers never took taps";
        const int before = AnswersReceived();
        chosen->button->Click();
        ASSERT_TRUE(client.AwaitNetwork([&] { return AnswersReceived() > before; }));
    }

    // From the play button through the room and one won round to the round result.
    void PlayOneRound() {
        const auto play = client.ButtonNamed("PlayButton");
        ASSERT_NE(play, nullptr);
        play->Click();
        for (int joined = 0; joined < 3; ++joined) NextRaceMessage(RoomStatusEvent::Topic);
        NextRaceMessage(CountdownEvent::Topic);
        AnswerRightly(NextRaceMessage(NewQuestionEvent::Topic));
        const int ended = client.Seen(GameEndedEvent::Topic);
        NextRaceMessage(GameStatusEvent::Topic);
        ASSERT_TRUE(client.Settle([&] { return client.Seen(GameEndedEvent::Topic) > ended; }));
    }

    void PlayRace(bool doubled) {
        ASSERT_TRUE(client.Settle([&] {
            CloseAdvertisement();
            return OnHome() && client.ButtonNamed("PlayButton");
        })) << "not home";
        PlayOneRound();
        CollectTheReward(doubled);
    }

    // The round result, then the round reward doubled by the video watched to its end (or
    // claimed as it is), then home.
    void CollectTheReward(bool doubled) {
        std::shared_ptr<UI::Button> next;
        ASSERT_TRUE(client.Settle([&] {
            const auto result = client.World().FindObjectOfType<VantaRoundResultScreen>();
            next = result ? ButtonIn(*result, "Continue") : nullptr;
            return next != nullptr;
        })) << "no round result";
        next->Click();
        std::shared_ptr<VantaRoundRewardScreen> reward;
        ASSERT_TRUE(client.Settle([&] {
            reward = client.World().FindObjectOfType<VantaRoundRewardScreen>();
            return reward != nullptr && (Takes(reward->GetParts().consumeVideoButton) ||
                                         Takes(reward->GetParts().normalClaimButton));
        })) << "no round reward";
        if (doubled) {
            ASSERT_TRUE(Takes(reward->GetParts().consumeVideoButton));
            reward->GetParts().consumeVideoButton->Click();
            std::shared_ptr<XAds::Scripts::VantaFullScreenView> video;
            ASSERT_TRUE(client.Settle([&] {
                video = client.World().FindObjectOfType<XAds::Scripts::VantaFullScreenView>();
                return video != nullptr && Takes(video->closeButton);
            })) << "no rewarded video";
            ads.push_back(video->GameObject()->Name());
            video->closeButton->Click();
        } else {
            const auto claim = Takes(reward->GetParts().skipVideoButton)
                                   ? reward->GetParts().skipVideoButton
                                   : reward->GetParts().normalClaimButton;
            ASSERT_TRUE(Takes(claim));
            claim->Click();
        }
        ASSERT_TRUE(client.Settle([&] { return Takes(reward->GetParts().continueButton); }))
            << "the reward never let the player on";
        reward->GetParts().continueButton->Click();
        ASSERT_TRUE(client.Settle([&] {
            CloseAdvertisement();
            return client.World().FindObjectOfType<VantaRoundRewardScreen>() == nullptr;
        })) << "never back home";
    }

    // A player closes an interstitial advertisement once it lets them.
    void CloseAdvertisement() {
        const auto ad = client.World().FindObjectOfType<XAds::Scripts::VantaFullScreenView>();
        if (ad == nullptr || !Takes(ad->closeButton)) return;
        ads.push_back(ad->GameObject()->Name());
        ad->closeButton->Click();
    }

    // The journal's requests of that method whose path ends with `ending`, with their queries.
    std::vector<nlohmann::json> Requests(const std::string& method, const std::string& ending) {
        std::vector<nlohmann::json> found;
        for (const auto& entry : client.Journal()) {
            const auto path = entry["path"].get<std::string>();
            if (entry["method"] == method && path.size() >= ending.size() &&
                path.compare(path.size() - ending.size(), ending.size(), ending) == 0) {
                found.push_back(entry);
            }
        }
        return found;
    }

    int Logged(const std::string& event) {
        int count = 0;
        for (const auto& call : client.Amplitude().Calls("LogEvent")) {
            count += call.Arguments.at(0) == Engine::AnalyticsValue(event) ? 1 : 0;
        }
        return count;
    }

    // The properties of each logging of `event`, in order.
    std::vector<Engine::AnalyticsValues> Properties(const std::string& event) {
        std::vector<Engine::AnalyticsValues> found;
        for (const auto& call : client.Amplitude().Calls("LogEvent")) {
            if (call.Arguments.at(0) == Engine::AnalyticsValue(event)) found.push_back(call.Values);
        }
        return found;
    }

    Testing::WholeClient client;
    // The advertisements closed, by name.
    std::vector<std::string> ads;
};

TEST_F(EndToEndTest, AFreshInstallPlaysARaceDoublesTheRewardGoesHomeAndToTheBackgroundAndBack) {
    Start();
    EXPECT_EQ(client.Count("POST", "/pelluna/guest"), 1);
    EXPECT_TRUE(Engine::Preferences::HasKey("Application/UserDetails"));

    PlayOneRound();
    EXPECT_EQ(client.Seen(StartGameEvent::Topic), 1);
    EXPECT_EQ(Logged("gpy_click_play"), 1);
    EXPECT_EQ(Logged("gpy_answer_question"), 1);
    EXPECT_EQ(Logged("gpy_race_finished"), 1);
    // The rating prompt counts the race on the device.
    EXPECT_EQ(Engine::Preferences::GetInt("endedMatchesCounter", 0), 1);

    CollectTheReward(true);
    EXPECT_THAT(ads, ::testing::ElementsAre("VantaRewardedVideo"));
    EXPECT_EQ(Logged("ua_video_reward_1"), 1);
    EXPECT_EQ(Logged("gpy_double_trophies_claimed"), 1);
    const auto claims = Requests("POST", "/booster");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]["query"], "payment_type=VIDEO_REWARD");
    // The race's coins, then as many again for the video.
    const auto deposits = client.Published(CoinsDepositedEvent::Topic);
    ASSERT_EQ(deposits.size(), 2u);
    EXPECT_GT(deposits[0]["deposit"].get<int>(), 0);
    EXPECT_EQ(deposits[1]["deposit"], deposits[0]["deposit"]);
    EXPECT_EQ(deposits[1]["newTotal"].get<int>(),
              deposits[0]["newTotal"].get<int>() + deposits[0]["deposit"].get<int>());
    EXPECT_EQ(Logged("nav_home_from_race"), 1);
    EXPECT_EQ(client.Seen(ReturnToHomeEvent::Topic), 1);
    // Nothing was bought.
    EXPECT_THAT(client.Store().Calls(),
                ::testing::Not(::testing::Contains(::testing::StartsWith("InitiatePurchase"))));

    // Nothing waits on the phone while the game is open; going to the background schedules the
    // calls back, one of each kind, and coming back cancels them.
    EXPECT_THAT(client.Notifications().Pending(), IsEmpty());
    client.World().SendApplicationFocus(false);
    client.World().SendApplicationPause(true);
    client.Advance(std::chrono::seconds(2));
    EXPECT_EQ(client.Notifications().Pending().size(), 5u);
    EXPECT_EQ(client.Notifications().ChannelId(), "Pelluna");
    client.Advance(std::chrono::minutes(10));
    client.World().SendApplicationPause(false);
    client.World().SendApplicationFocus(true);
    client.Advance(std::chrono::seconds(2));
    EXPECT_THAT(client.Notifications().Pending(), IsEmpty());
    EXPECT_EQ(client.Notifications().Calls().back(), "cancelAllLocalNotifications");
    EXPECT_TRUE(OnHome());
    // Back from the background the player is still the same guest: no second sign-up.
    EXPECT_EQ(client.Count("POST", "/pelluna/guest"), 1);
    EXPECT_EQ(client.Seen(StartGameEvent::Topic), 1);
    EXPECT_THAT(client.UnhandledErrors(), IsEmpty());
}

TEST_F(EndToEndTest, ADailyBonusClaimLaterOnTheRatingPromptAndTheWelcomePackAtTheFifthRace) {
    Testing::ScriptedRoute toggles(client.Network(), "parameters-value", client.WorldName());
    toggles.Answer(200, nlohmann::json{{"feature_dailybonus_v2", true},
                                       {"feature_leagues", true},
                                       {"feature_missions", true}}
                            .dump());
    // The catalogue holds the welcome pack, which the phone's store sells.
    Testing::ScriptedRoute products(client.Network(), "products", client.WorldName());
    products.Answer(200, R"([{"id": "welcome_pack", "name": "", "description": "", "tags": [],
        "items": [{"id": "coin", "quantity": 3000}, {"id": "right_answer", "quantity": 25}],
        "paymentMethods": [{"type": "IN_APP_ANDROID", "id": "w1", "storeProductId": "welcome_1",
                            "price": 19.99}]}])");
    client.Store().AddProduct(
        {.Id = "welcome_1", .LocalizedPrice = "19,99 €", .IsoCurrency = "EUR"});
    client.Watch(DailyBonusCollectedEvent::Topic);
    Start();
    const auto accounts = client.Control("GET", "accounts");
    ASSERT_EQ(accounts.size(), 1u);
    const auto user = "user" + std::to_string(accounts[0]["id"].get<std::int64_t>());

    // After the first race of the run the daily bonus opens by itself.
    PlayRace(false);
    std::shared_ptr<UI::Button> claim;
    ASSERT_TRUE(client.Settle([&] {
        CloseAdvertisement();
        claim = client.ButtonNamed("Claim");
        return claim != nullptr;
    })) << "no daily bonus";
    // The popup's entrance, as a player sees it grow.
    client.Advance(std::chrono::seconds(1));
    const auto coinsBefore = client.Published(CoinsDepositedEvent::Topic).size();
    claim->Click();
    ASSERT_TRUE(client.Settle([&] { return client.ButtonNamed("Exit") != nullptr; }));
    EXPECT_EQ(client.Seen(DailyBonusCollectedEvent::Topic), 1);
    const auto coins = client.Published(CoinsDepositedEvent::Topic);
    ASSERT_EQ(coins.size(), coinsBefore + 1);
    EXPECT_EQ(coins.back()["deposit"], 50);
    EXPECT_EQ(Engine::Preferences::GetInt(user + "/DailybonusProgress", 0), 1);
    client.ButtonNamed("Exit")->Click();
    ASSERT_TRUE(client.Settle([&] { return client.ButtonNamed("Close") != nullptr; }));
    client.ButtonNamed("Close")->Click();
    ASSERT_TRUE(client.Settle([&] { return OnHome(); }));

    // The fourth race with points asks for a rating on the way home; "later" puts it off.
    for (int race = 2; race <= 4; ++race) {
        SCOPED_TRACE(race);
        PlayRace(false);
    }
    std::shared_ptr<UI::Button> later;
    ASSERT_TRUE(client.Settle([&] {
        CloseAdvertisement();
        later = client.ButtonNamed("RemindMeLaterButton");
        return later != nullptr;
    })) << "no rating prompt";
    client.Advance(std::chrono::seconds(1));
    later->Click();
    ASSERT_TRUE(client.Settle([&] { return OnHome(); }));
    // "Later" pauses the prompt: the races count again once the pause is over.
    EXPECT_TRUE(Engine::Preferences::HasKey("coolDownDate"));
    EXPECT_EQ(Engine::Preferences::GetInt("endedMatchesCounter", -1), 0);
    EXPECT_EQ(Engine::Preferences::GetInt("dismissCountKey", -1), 0);
    EXPECT_THAT(Properties("nav_apprater_popup"),
                ::testing::ElementsAre(::testing::Contains(
                    std::pair<std::string, Engine::AnalyticsValue>("result", "later"))));

    // At the fifth race the welcome pack offers itself on the way home; the player buys it.
    PlayRace(false);
    EXPECT_EQ(client.Seen(GameEndedEvent::Topic), 5);
    std::shared_ptr<Features::Shop::WelcomePack::VantaWelcomePackPopup> pack;
    ASSERT_TRUE(client.Settle([&] {
        CloseAdvertisement();
        pack =
            client.World().FindObjectOfType<Features::Shop::WelcomePack::VantaWelcomePackPopup>();
        return pack != nullptr && ButtonIn(*pack, "Buy") != nullptr;
    })) << "no welcome pack";
    client.Advance(std::chrono::seconds(1));
    const auto coinsBeforePack = client.Published(CoinsDepositedEvent::Topic).size();
    ButtonIn(*pack, "Buy")->Click();
    ASSERT_TRUE(client.Settle([&] {
        return client.Published(CoinsDepositedEvent::Topic).size() > coinsBeforePack;
    })) << "the pack paid nothing";
    EXPECT_EQ(client.Published(CoinsDepositedEvent::Topic).back()["deposit"], 3000);
    EXPECT_THAT(client.Store().Calls(), ::testing::Contains("InitiatePurchase welcome_1"));
    // The platform validated the store's receipt once.
    EXPECT_EQ(
        Testing::ScriptedRoute(client.Network(), "purchases", client.WorldName()).Journal().size(),
        1u);
    // The daily bonus is claimed once a day only, and the paused prompt counts no race.
    EXPECT_EQ(client.Seen(DailyBonusCollectedEvent::Topic), 1);
    EXPECT_EQ(Engine::Preferences::GetInt("endedMatchesCounter", -1), 0);
    EXPECT_THAT(client.UnhandledErrors(), IsEmpty());
}

}  // namespace
}  // namespace Norvale::Application
