#include "platform/notifications/PushNotificationMessage.h"

#include <gtest/gtest.h>

namespace Norvale::LocalNotifications {
namespace {

using Functional::Maybe::Maybe;
using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;

Maybe<std::string> Text(const char* text) {
    return ToMaybe(std::string(text));
}

TEST(PushNotificationMessageTest, DeepLinkIsTheFirstKnownKeyInItsOrderAndExactCase) {
    using Data = PushNotificationMessage::DataMap;
    struct Case {
        const char* Name;
        Maybe<Data> MessageData;
        Maybe<std::string> Expected;
    };
    const Case cases[] = {
        {"no data", Nothing, Nothing},
        {"empty data", ToMaybe(Data{}), Nothing},
        {"lower case", ToMaybe(Data{{"deeplink", Text("a")}}), Text("a")},
        {"capital D", ToMaybe(Data{{"Deeplink", Text("b")}}), Text("b")},
        {"capital L", ToMaybe(Data{{"deepLink", Text("c")}}), Text("c")},
        {"both capitals", ToMaybe(Data{{"DeepLink", Text("d")}}), Text("d")},
        {"Deeplink before DeepLink",
         ToMaybe(Data{{"DeepLink", Text("d")}, {"Deeplink", Text("b")}}), Text("b")},
        {"deeplink before all",
         ToMaybe(Data{{"DeepLink", Text("d")}, {"deepLink", Text("c")}, {"deeplink", Text("a")}}),
         Text("a")},
        {"other case not recognised", ToMaybe(Data{{"DEEPLINK", Text("x")}, {"url", Text("y")}}),
         Nothing},
        {"null value of the first key wins",
         ToMaybe(Data{{"deeplink", Nothing}, {"Deeplink", Text("b")}}), Nothing},
        {"empty text is a link", ToMaybe(Data{{"deepLink", Text("")}}), Text("")},
    };
    for (const auto& c : cases) {
        const PushNotificationMessage message("7", c.MessageData, true, Nothing);
        EXPECT_EQ(message.Deeplink(), c.Expected) << c.Name;
    }
}

TEST(PushNotificationMessageTest, KeepsWhatItWasGiven) {
    const PushNotificationMessage message("id-1", Nothing, true, Text("failed"));
    EXPECT_EQ(message.Id, "id-1");
    EXPECT_TRUE(message.Data.IsNothing());
    EXPECT_TRUE(message.NotificationWasOpened);
    EXPECT_EQ(message.Error, Text("failed"));
}

}  // namespace
}  // namespace Norvale::LocalNotifications
