/*
 * Checks how a caller is worked out from a source location or a type, and how its names and tag
 * are put together. The fixtures take `std::source_location::current()` inside a real static
 * member, lambda, class template member and free function, so the tests run on signatures the
 * compiler itself writes. They then compare the dotted scope that comes back.
 */
#include "core/logger/LogCaller.h"

#include <gtest/gtest.h>

namespace Norvale::Shop::Checkout {

struct Basket {
    static Logger::LogCaller FromMember() {
        return Logger::LogCaller::FromSourceLocation(std::source_location::current());
    }
    Logger::LogCaller FromLambda() const {
        // The lambda's signature begins with the enclosing function's name, so the name search
        // stops at FromLambda's own parenthesis and the scope is still Basket.
        return
            [] { return Logger::LogCaller::FromSourceLocation(std::source_location::current()); }();
    }
};

template <class T>
struct Shelf {
    Logger::LogCaller Caller() const {
        return Logger::LogCaller::FromSourceLocation(std::source_location::current());
    }
};

Logger::LogCaller FromFreeFunction() {
    return Logger::LogCaller::FromSourceLocation(std::source_location::current());
}

}  // namespace Norvale::Shop::Checkout

namespace Norvale::Logger {
namespace {

TEST(LogCallerTest, TheCallerIsTheScopeThatDeclaresTheCallingFunction) {
    EXPECT_EQ(Shop::Checkout::Basket::FromMember().ClassType(), "Norvale.Shop.Checkout.Basket");
    EXPECT_EQ(Shop::Checkout::Basket().FromLambda().ClassType(), "Norvale.Shop.Checkout.Basket");
    // The signature names the class by its template parameter and gives the argument separately,
    // so the type reads "Shelf<T>" and not "Shelf<int>".
    EXPECT_EQ(Shop::Checkout::Shelf<int>().Caller().ClassType(), "Norvale.Shop.Checkout.Shelf<T>");
    EXPECT_EQ(Shop::Checkout::FromFreeFunction().ClassType(), "Norvale.Shop.Checkout");
    EXPECT_GT(Shop::Checkout::Basket::FromMember().FileLineNumber(), 0);
}

TEST(LogCallerTest, NamesAndTagsCarryTheLineNumber) {
    LogCaller caller = LogCaller::Of<Shop::Checkout::Basket>(42);
    EXPECT_EQ(caller.ClassFullName(), "Norvale.Shop.Checkout.Basket.42");
    EXPECT_EQ(caller.ClassName(), "Basket.42");
    EXPECT_EQ(caller.GetTag(true), "Norvale.Shop.Checkout.Basket.42");
    EXPECT_EQ(caller.GetTag(false), "Basket.42");
    caller.SetTag("Payments");
    EXPECT_EQ(caller.GetTag(true), "Payments");
    EXPECT_EQ(caller.GetTag(false), "Payments");

    // The "." in "B.C" lies inside the angle brackets and does not separate, so the short name
    // starts after "A.".
    EXPECT_EQ(LogCaller("A.Box<B.C>", 0).ClassName(), "Box<B.C>.0");
    EXPECT_EQ(LogCaller("Global", 7).ClassName(), "Global.7");
}

}  // namespace
}  // namespace Norvale::Logger
