/*
 * Exercises the registry through the bridge front that program code uses, so lookups, argument
 * conversion and failure translation are covered together. The fixture registers a counter class
 * and installs the registry as the current runtime for the length of a test. Objects, static calls
 * and field reads made by name then land in the lambdas defined here. Later tests add a class that
 * calls back from another thread, check the published activity, and install a null runtime to see
 * what a call does without one.
 */
#include "host/bridge/NativeClassRegistry.h"
#include "host/bridge/PlayerClass.h"
#include "platform_if/bridge/NativeBridge.h"
#include "platform_if/bridge/NativeBridgeException.h"
#include "platform_if/bridge/NativePlayer.h"
#include "platform_if/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <thread>

namespace Norvale::Host {
namespace {

using Engine::NativeBridgeException;
using Engine::NativeClass;
using Engine::NativeObject;
using Engine::NativeValue;

// A counter class: objects start at the constructor's argument, "add" adds and gives the total.
NativeClassDefinition CounterClass(int& constructed) {
    // The constructor keeps a reference to the caller's counter, so that integer must outlive the
    // definition and any registry holding it.
    NativeClassDefinition counter;
    counter.Constructor =
        [&constructed](NativeArgs args) -> std::shared_ptr<Engine::INativeObject> {
        NativeArguments::ExpectCount(args, 1, "<init>");
        // The running total sits behind a shared pointer because the method lambda is stored in a
        // std::function, which may be copied; copies must go on adding to the same number. Each
        // constructor call makes a new total, so objects don't affect one another.
        auto total = std::make_shared<std::int32_t>(std::get<std::int32_t>(args[0]));
        ++constructed;
        return std::make_shared<NativeInstance>(
            "com.example.Counter",
            NativeMethods{
                {"add",
                 [total](NativeArgs a) -> NativeValue {
                     // Gives the total after the addition: an object started at 10 answers 15 to
                     // an add of 5, then 16 to an add of 1.
                     return *total += std::get<std::int32_t>(a[0]);
                 }},
                {"label", [](NativeArgs) -> NativeValue { return std::monostate{}; }},
                {"fail", [](NativeArgs) -> NativeValue { throw std::logic_error("native boom"); }},
            });
    };
    counter.StaticMethods.emplace("describe", [](NativeArgs args) -> NativeValue {
        return "counter of " + NativeArguments::Text(args, 0, "describe");
    });
    counter.StaticFields.emplace("LIMIT", []() -> NativeValue { return std::int64_t{100}; });
    return counter;
}

// Member order matters here. The counter is declared before the registry whose class refers to it,
// and the scope comes last, so it is built from a finished registry and is the first to be
// destroyed.
class NativeClassRegistryTest : public testing::Test {
  protected:
    void SetUp() override {
        registry_->Register("com.example.Counter", CounterClass(constructed_));
    }

    int constructed_ = 0;
    std::shared_ptr<NativeClassRegistry> registry_ = std::make_shared<NativeClassRegistry>();
    Engine::ScopedNativeRuntime scope_{registry_};
};

// Interleaves two objects of one class to show separate totals: 10 + 5 + 1 gives 16 while the
// other goes from 0 to 1. The constructor count of 2 shows that calls don't construct anything
// further.
TEST_F(NativeClassRegistryTest, ObjectsStaticMethodsAndFieldsAnswerThroughTheBridge) {
    const NativeObject first("com.example.Counter", 10);
    const NativeObject second("com.example.Counter", 0);
    EXPECT_EQ(first.Call<std::int32_t>("add", 5), 15);
    EXPECT_EQ(first.Call<std::int32_t>("add", 1), 16);
    EXPECT_EQ(second.Call<std::int32_t>("add", 1), 1);
    EXPECT_EQ(constructed_, 2);

    const NativeClass counter("com.example.Counter");
    EXPECT_EQ(counter.CallStatic<std::string>("describe", "laps"), "counter of laps");
    EXPECT_EQ(counter.GetStatic<std::int64_t>("LIMIT"), 100);
}

TEST_F(NativeClassRegistryTest, NullTextIsNulloptAndRefusedWhereTextIsRequired) {
    const NativeObject counter("com.example.Counter", 0);
    EXPECT_EQ(counter.Call<std::optional<std::string>>("label"), std::nullopt);
    // The same null answer that reads as nullopt above is an error when the caller asks for a
    // plain string, so a null can't pass for a text.
    EXPECT_THROW(counter.Call<std::string>("label"), NativeBridgeException);
    // An integer result isn't converted to text either; the requested type has to match.
    EXPECT_THROW(counter.Call<std::string>("add", 1), NativeBridgeException);
}

TEST_F(NativeClassRegistryTest, MissingPartsAndNativeFailuresReachTheCaller) {
    const NativeObject counter("com.example.Counter", 0);
    const NativeClass klass("com.example.Counter");
    // Turns a call into its error text. A call that doesn't throw gives "no failure", which
    // matches none of the expected messages, and an exception of another type escapes and fails
    // the test.
    const auto message = [](auto&& call) {
        try {
            call();
        } catch (const NativeBridgeException& error) {
            return std::string(error.what());
        }
        return std::string("no failure");
    };

    EXPECT_EQ(message([] { NativeObject("com.example.Missing"); }),
              "Native class not found: com.example.Missing");
    EXPECT_EQ(message([&] { counter.Call("reset"); }),
              "No method \"reset\" in native class com.example.Counter");
    EXPECT_EQ(message([&] { klass.GetStatic<std::int32_t>("MAX"); }),
              "No static field \"MAX\" in native class com.example.Counter");
    // A standard exception thrown inside an implementation arrives as a bridge exception whose
    // text carries the original type name and message.
    EXPECT_EQ(message([&] { counter.Call("fail"); }), "std::logic_error: native boom");
    // Arguments are indexed from 0 in the implementation but counted from 1 in the message, so
    // index 0 is reported as argument 1.
    EXPECT_EQ(message([&] { klass.CallStatic<std::string>("describe", 3); }),
              "\"describe\" needs a string as argument 1");
    EXPECT_EQ(message([] { NativeObject("com.example.Counter"); }),
              "\"<init>\" takes 1 arguments, not 0");
    EXPECT_EQ(message([] { NativeObject().Call("add", 1); }), "Call of \"add\" on a null object.");
}

// Listener that notes what it was told and on which thread. The fields have no lock, so a test may
// read them only after the calling thread has been joined.
class RecordingProxy final : public Engine::NativeProxy {
  public:
    RecordingProxy() : NativeProxy("com.example.Listener") {}
    NativeValue Invoke(std::string_view method, NativeArgs args) override {
        calledOn = std::this_thread::get_id();
        heard = std::string(method) + ":" + std::get<std::string>(args[0]);
        return true;
    }
    std::string heard;
    std::thread::id calledOn;
};

TEST_F(NativeClassRegistryTest, TheNativeSideCallsBackThroughAProxyOnItsOwnThread) {
    NativeClassDefinition notifier;
    notifier.StaticMethods.emplace("notifyLater", [](NativeArgs args) -> NativeValue {
        auto listener = NativeArguments::Proxy(args, 0, "notifyLater");
        // The thread holds its own shared pointer to the listener. Joining before returning makes
        // its writes visible to the test and keeps the thread from outliving the call.
        std::thread([listener] {
            listener->Invoke("onEvent", std::vector<NativeValue>{"ready"});
        }).join();
        return std::monostate{};
    });
    registry_->Register("com.example.Notifier", std::move(notifier));
    const auto listener = std::make_shared<RecordingProxy>();

    NativeClass("com.example.Notifier").CallStatic("notifyLater", listener);

    EXPECT_EQ(listener->heard, "onEvent:ready");
    // The proxy runs directly on the thread that invoked it; the bridge doesn't move the callback
    // to the thread that made the static call.
    EXPECT_NE(listener->calledOn, std::this_thread::get_id());
}

TEST_F(NativeClassRegistryTest, ThePlayerPublishesTheCurrentActivity) {
    const auto activity = RegisterPlayerClass(*registry_);
    const auto current = Engine::NativePlayer::CurrentActivity();
    // Compares the pointers, so this holds only if the static field hands out the very object that
    // registration returned, not an equal one.
    EXPECT_EQ(current.Handle(), activity);
    EXPECT_EQ(current.Handle()->ClassName(), ActivityClassName);
}

TEST(NativeBridgeTest, CallingWithoutARuntimeIsAConfigurationError) {
    // Installing a null runtime makes the absence explicit, whatever was current before.
    const Engine::ScopedNativeRuntime none(nullptr);
    EXPECT_THROW(NativeClass("com.example.Counter").CallStatic("describe"),
                 System::InvalidOperationException);
}

}  // namespace
}  // namespace Norvale::Host
