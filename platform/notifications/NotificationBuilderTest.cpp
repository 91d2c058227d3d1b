/*
 * Checks the builder from its defaults to its errors: which values an untouched field gets, that
 * the values set arrive in the matching fields of the notification, which missing text is reported
 * first, and that a builder can be used again after a success or a failure. The tests need no
 * service, scheduler or frame loop, since building is pure data work.
 */
#include "platform/notifications/NotificationBuilder.h"
#include "platform/notifications/NotificationErrors.h"

#include <gtest/gtest.h>

namespace Norvale::LocalNotifications {
namespace {

using Functional::Maybe::ToMaybe;

TEST(NotificationBuilderTest, TitleAndMessageAloneGiveBadgeOneAndNothingElse) {
    const auto notification = NotificationBuilder::New().WithTitle("T").WithMesage("M").Build();
    EXPECT_EQ(notification.Title, "T");
    EXPECT_EQ(notification.Message, "M");
    EXPECT_EQ(notification.BadgeNumber, 1);
    EXPECT_TRUE(notification.Ticker.IsNothing());
    EXPECT_TRUE(notification.SmallmageName.IsNothing());
    EXPECT_TRUE(notification.LargeImageName.IsNothing());
    EXPECT_TRUE(notification.SoundName.IsNothing());
    EXPECT_TRUE(notification.Payload.IsNothing());
}

TEST(NotificationBuilderTest, EveryFieldReachesTheNotification) {
    const auto payload = Json::JsonObject::Create().Add("url", std::string("x"));
    auto builder = NotificationBuilder::New();
    const auto notification = builder.WithTitle("T")
                                  .WithMesage("M")
                                  .WithBadgeNumber(7)
                                  .WithTicker(ToMaybe(std::string("tick")))
                                  .WithSmallImage(ToMaybe(std::string("small")))
                                  .WithLargeImage(ToMaybe(std::string("large")))
                                  .WithSound(ToMaybe(std::string("ding")))
                                  .WithPayload(ToMaybe(payload))
                                  .Build();
    EXPECT_EQ(notification.BadgeNumber, 7);
    EXPECT_EQ(notification.Ticker.Value(), "tick");
    EXPECT_EQ(notification.SmallmageName.Value(), "small");
    EXPECT_EQ(notification.LargeImageName.Value(), "large");
    EXPECT_EQ(notification.SoundName.Value(), "ding");
    // The comparison is with the exact compact text, so a change in the JSON spacing would fail
    // here too.
    EXPECT_EQ(notification.Payload.Value().ToString(), R"({"url":"x"})");
}

TEST(NotificationBuilderTest, ChecksTheTitleBeforeTheMessage) {
    const std::string title = "Title cannot be null. Please provide a Title";
    const std::string message = "Message cannot be null. Please provide a Message";
    struct Case {
        const char* Title;
        const char* Message;
        // Refers to one of the two strings above, which outlive the table.
        const std::string& Expected;
    };
    // The first case lacks both texts and expects the title's error, which is what fixes the order
    // of the checks. The other two lack one text each.
    const Case cases[] = {{"", "", title}, {"", "M", title}, {"T", "", message}};
    for (const auto& c : cases) {
        try {
            NotificationBuilder::New().WithTitle(c.Title).WithMesage(c.Message).Build();
            // Records a failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "built without " << c.Expected;
        } catch (const InvalidNotificationData& error) {
            // Expected is a std::string, so this compares the text and not two pointers.
            EXPECT_EQ(error.what(), c.Expected);
        }
    }
}

TEST(NotificationBuilderTest, StaysUsableAfterBuildingAndAfterFailing) {
    // The setter returns a reference to the temporary from New(). Plain auto copies the builder
    // out of it before the temporary is destroyed, whereas auto& would be left dangling.
    auto builder = NotificationBuilder::New().WithTitle("T");
    EXPECT_THROW(builder.Build(), InvalidNotificationData);
    builder.WithMesage("first");
    const auto first = builder.Build();
    // Only the message and badge are set again; the title "T" is still there from the start, or
    // this Build would throw.
    const auto second = builder.WithMesage("second").WithBadgeNumber(3).Build();
    // The first notification owns its strings, so changing the builder afterwards leaves it at
    // "first" with badge 1.
    EXPECT_EQ(first.Message, "first");
    EXPECT_EQ(first.BadgeNumber, 1);
    EXPECT_EQ(second.Message, "second");
    EXPECT_EQ(second.BadgeNumber, 3);
}

}  // namespace
}  // namespace Norvale::LocalNotifications
