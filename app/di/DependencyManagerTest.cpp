/*
 * Exercises the static DependencyManager calls: which constructor is chosen, when an object is
 * built and shared, what each refusal says and what is left after a failure. The small interfaces
 * and classes at the top are the services being wired, and the fixture's scoped registry gives
 * each fixture test an empty set of keys. A test registers first and resolves afterwards, then
 * compares pointers to see whether two objects are one. Contract failures are compared by their
 * full text through ContractMessageOf, other failures by exception type.
 */
#include "app/di/ContractAssertionException.h"
#include "app/di/DependencyManager.h"
#include "platform_if/runtime/Exceptions.h"
#include "testing/AllocationCounter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace Norvale::Application {
namespace {

using ::testing::HasSubstr;

class IClock {
  public:
    virtual ~IClock() = default;
};
class DeviceClock final : public IClock {};

class IStorage {
  public:
    virtual ~IStorage() = default;
};
class MemoryStorage final : public IStorage {};

class IGateway {
  public:
    virtual ~IGateway() = default;
    virtual int BuiltWith() const = 0;
};

// Two constructors of two parameters: the later one is taken.
class TiedGateway final : public IGateway {
  public:
    using Constructors = std::tuple<Ctor<IClock, IStorage>, Ctor<IStorage, IClock>>;
    // Both constructors take the same two services, so the number stored here is what tells them
    // apart: 1 for clock first, 2 for storage first.
    TiedGateway(std::shared_ptr<IClock>, std::shared_ptr<IStorage>) : builtWith_(1) {}
    TiedGateway(std::shared_ptr<IStorage>, std::shared_ptr<IClock>) : builtWith_(2) {}
    int BuiltWith() const override { return builtWith_; }

  private:
    int builtWith_;
};

class IService {
  public:
    virtual ~IService() = default;
};

// Constructors of one and three parameters: the three-parameter one is taken.
class WideService final : public IService {
  public:
    using Constructors = std::tuple<Ctor<IClock>, Ctor<IClock, IStorage, IGateway>, Ctor<>>;
    explicit WideService(std::shared_ptr<IClock> clock) : clock_(std::move(clock)) {}
    WideService(std::shared_ptr<IClock> clock, std::shared_ptr<IStorage> storage,
                std::shared_ptr<IGateway> gateway)
        : clock_(std::move(clock)), storage_(std::move(storage)), gateway_(std::move(gateway)) {}
    WideService() = default;

    std::shared_ptr<IClock> clock_;
    std::shared_ptr<IStorage> storage_;
    std::shared_ptr<IGateway> gateway_;
};

class AbstractService : public IService {
  public:
    virtual void Run() = 0;
};

// Lists no Constructors and can be built only from an int, which is no registered service.
// Registration still accepts it; Resolve is where it fails.
class NoPublicConstructor final : public IService {
  public:
    explicit NoPublicConstructor(int) {}
};

// Its one parameter can be resolved, so the failure comes from the constructor body itself and not
// from the registry.
class ThrowingService final : public IService {
  public:
    using Constructors = std::tuple<Ctor<IClock>>;
    explicit ThrowingService(std::shared_ptr<IClock>) { throw std::runtime_error("no network"); }
};

// The next six types form a closed loop: A takes an IB, B an IC and C an IA, so none of them can
// be built first.
class IA {
  public:
    virtual ~IA() = default;
};
class IB {
  public:
    virtual ~IB() = default;
};
class IC {
  public:
    virtual ~IC() = default;
};
class A final : public IA {
  public:
    using Constructors = std::tuple<Ctor<IB>>;
    explicit A(std::shared_ptr<IB>) {}
};
class B final : public IB {
  public:
    using Constructors = std::tuple<Ctor<IC>>;
    explicit B(std::shared_ptr<IC>) {}
};
class C final : public IC {
  public:
    using Constructors = std::tuple<Ctor<IA>>;
    explicit C(std::shared_ptr<IA>) {}
};

template <class K, class V>
class Table {};

class DependencyManagerTest : public ::testing::Test {
  protected:
    ScopedDependencyRegistry registry_;
};

// Runs the call and returns the contract message as a string, so a test can compare the full
// wording. Any other exception passes through and fails the test in GoogleTest.
template <class F>
std::string ContractMessageOf(F&& call) {
    try {
        call();
    } catch (const ContractAssertionException& error) {
        return error.what();
    }
    return "<no ContractAssertionException>";
}

TEST_F(DependencyManagerTest, OneObjectPerKeyEvenWhenTwoKeysShareAClass) {
    DependencyManager::Register<IStorage, MemoryStorage>();
    DependencyManager::Register<MemoryStorage>();

    const auto first = DependencyManager::Resolve<IStorage>();
    EXPECT_EQ(DependencyManager::Resolve<IStorage>(), first);
    const auto other = DependencyManager::Resolve<MemoryStorage>();
    EXPECT_NE(static_cast<IStorage*>(other.get()), first.get());
    EXPECT_NE(dynamic_cast<MemoryStorage*>(first.get()), nullptr);
}

TEST_F(DependencyManagerTest, TheConstructorOfMostParametersWinsAndTheLaterOneOnATie) {
    DependencyManager::Register<IClock, DeviceClock>();
    DependencyManager::Register<IStorage, MemoryStorage>();
    DependencyManager::Register<IGateway, TiedGateway>();
    DependencyManager::Register<IService, WideService>();

    // Both lists have two entries, so the count cannot decide and the one listed second runs.
    EXPECT_EQ(DependencyManager::Resolve<IGateway>()->BuiltWith(), 2);
    const auto service =
        std::dynamic_pointer_cast<WideService>(DependencyManager::Resolve<IService>());
    ASSERT_NE(service, nullptr);
    // The list lengths are 1, 3 and 0, so the winner is neither the first nor the last listed.
    // Equal pointers also show that the injected objects are the shared ones, not copies.
    EXPECT_EQ(service->clock_, DependencyManager::Resolve<IClock>());
    EXPECT_EQ(service->storage_, DependencyManager::Resolve<IStorage>());
    EXPECT_EQ(service->gateway_, DependencyManager::Resolve<IGateway>());
}

TEST_F(DependencyManagerTest, AParameterRegisteredOnlyAsAnInstanceReceivesThatInstance) {
    const auto clock = std::make_shared<DeviceClock>();
    DependencyManager::RegisterInstance<IClock>(clock);
    DependencyManager::Register<IStorage, MemoryStorage>();
    DependencyManager::Register<IGateway, TiedGateway>();
    DependencyManager::Register<IService, WideService>();

    const auto service =
        std::dynamic_pointer_cast<WideService>(DependencyManager::Resolve<IService>());
    EXPECT_EQ(service->clock_, clock);
}

TEST_F(DependencyManagerTest, RegisteringAKeyTwiceFailsAndTheFirstStays) {
    DependencyManager::Register<IGateway, TiedGateway>();
    EXPECT_EQ(ContractMessageOf([] { DependencyManager::Register<IGateway, TiedGateway>(); }),
              "The type IGateway is already set. Don't do that twice!");
    // AbstractService would be refused for being abstract if the key were free, so the text shows
    // which check comes first.
    EXPECT_EQ(ContractMessageOf([] { DependencyManager::Register<IGateway, AbstractService>(); }),
              "The type IGateway is already set. Don't do that twice!")
        << "the key is checked before the implementation";
}

TEST_F(DependencyManagerTest, AnInterfaceOrAbstractImplementationIsRefusedAndNothingIsRecorded) {
    EXPECT_EQ(ContractMessageOf([] { DependencyManager::Register<IGateway, IGateway>(); }),
              "The type IGateway must be a class");
    // The message names the implementation, not the key IService it was meant for.
    EXPECT_EQ(ContractMessageOf([] { DependencyManager::Register<IService, AbstractService>(); }),
              "The type AbstractService must be a class");
    EXPECT_EQ(ContractMessageOf([] { DependencyManager::Resolve<IGateway>(); }),
              "The type IGateway is not set yet");
    EXPECT_EQ(ContractMessageOf([] { DependencyManager::Resolve<IService>(); }),
              "The type IService is not set yet");
    // Would fail with "already set" if the refused attempt had claimed the key.
    DependencyManager::Register<IGateway, TiedGateway>();
}

TEST_F(DependencyManagerTest,
       RegisterInstanceTwiceKeepsTheSecondAndInstancesWinOverImplementations) {
    DependencyManager::Register<IClock, DeviceClock>();
    const auto first = std::make_shared<DeviceClock>();
    const auto second = std::make_shared<DeviceClock>();
    DependencyManager::RegisterInstance<IClock>(first);
    // Unlike Register, a second RegisterInstance for the same key replaces the first without an
    // error.
    DependencyManager::RegisterInstance<IClock>(second);
    EXPECT_EQ(DependencyManager::Resolve<IClock>(), second);

    DependencyManager::RegisterUniqueInstance<IStorage, MemoryStorage>(
        std::make_shared<MemoryStorage>());
    EXPECT_NE(DependencyManager::Resolve<IStorage>(), nullptr);
    // The two type arguments are key and class: only IStorage was set, and MemoryStorage does not
    // become a key of its own.
    EXPECT_EQ(ContractMessageOf([] { DependencyManager::Resolve<MemoryStorage>(); }),
              "The type MemoryStorage is not set yet");
    // A key that so far has only an instance can still be given an implementation.
    DependencyManager::Register<IStorage, MemoryStorage>();
}

TEST_F(DependencyManagerTest, ClearForgetsEverything) {
    DependencyManager::Register<IClock, DeviceClock>();
    DependencyManager::RegisterInstance<IStorage>(std::make_shared<MemoryStorage>());
    DependencyManager::Resolve<IClock>();
    DependencyManager::Clear();
    EXPECT_EQ(ContractMessageOf([] { DependencyManager::Resolve<IClock>(); }),
              "The type IClock is not set yet");
    EXPECT_EQ(ContractMessageOf([] { DependencyManager::Resolve<IStorage>(); }),
              "The type IStorage is not set yet");
    DependencyManager::Register<IClock, DeviceClock>();
}

TEST_F(DependencyManagerTest, MessagesNameGenericsWithTheirArityMark) {
    EXPECT_EQ(ContractMessageOf([] { DependencyManager::Resolve<Table<int, std::string>>(); }),
              "The type Table`2 is not set yet");
}

TEST_F(DependencyManagerTest,
       AFailedParameterKeepsTheObjectsBuiltBeforeItAndStoresNothingForTheKey) {
    // IStorage and IGateway are not registered yet. The clock is the first parameter of the three,
    // so it is resolved before the lookup of IStorage fails.
    DependencyManager::Register<IClock, DeviceClock>();
    DependencyManager::Register<IService, WideService>();
    EXPECT_EQ(ContractMessageOf([] { DependencyManager::Resolve<IService>(); }),
              "The type IStorage is not set yet");
    const auto clock = DependencyManager::Resolve<IClock>();
    DependencyManager::Register<IStorage, MemoryStorage>();
    DependencyManager::Register<IGateway, TiedGateway>();
    const auto service =
        std::dynamic_pointer_cast<WideService>(DependencyManager::Resolve<IService>());
    EXPECT_EQ(service->clock_, clock) << "the clock built by the failed attempt stayed";
}

TEST_F(DependencyManagerTest, AThrowingConstructorReachesTheCallerAndCanBeRetried) {
    DependencyManager::Register<IClock, DeviceClock>();
    DependencyManager::Register<IService, ThrowingService>();
    EXPECT_THROW(DependencyManager::Resolve<IService>(), std::runtime_error);
    EXPECT_THROW(DependencyManager::Resolve<IService>(), std::runtime_error)
        << "a failed build leaves no mark that would look like a cycle";
}

TEST_F(DependencyManagerTest, AClassWithoutAListedPublicConstructorFailsWhenResolved) {
    // Passes, although nothing can build the class; the registry looks for a constructor only at
    // Resolve.
    DependencyManager::Register<IService, NoPublicConstructor>();
    EXPECT_THROW(DependencyManager::Resolve<IService>(), System::InvalidOperationException);
}

TEST_F(DependencyManagerTest, ACycleIsReportedWithItsKeysInOrder) {
    DependencyManager::Register<IA, A>();
    DependencyManager::Register<IB, B>();
    DependencyManager::Register<IC, C>();
    // B asks for IC, C for IA and A for IB, which is still being built; the path starts and ends
    // with that repeated key.
    EXPECT_EQ(ContractMessageOf([] { DependencyManager::Resolve<IB>(); }),
              "The type IB needs itself to be built: IB -> IC -> IA -> IB");
    // Same registry after a failed Resolve: a mark left on IB would end this path early, at IB
    // instead of IA.
    EXPECT_EQ(ContractMessageOf([] { DependencyManager::Resolve<IA>(); }),
              "The type IA needs itself to be built: IA -> IB -> IC -> IA");
}

TEST_F(DependencyManagerTest, ResolvingABuiltKeyAllocatesNothing) {
    DependencyManager::Register<IClock, DeviceClock>();
    // The first Resolve builds the object and is left outside the counted call; handing out
    // another shared_ptr to it raises a count and needs no allocation.
    const auto clock = DependencyManager::Resolve<IClock>();
    std::shared_ptr<IClock> again;
    EXPECT_EQ(Testing::AllocationsOf([&] { again = DependencyManager::Resolve<IClock>(); }), 0);
    EXPECT_EQ(again, clock);
}

TEST(DependencyRegistryScopeTest, AScopedRegistryStartsEmptyAndPutsTheOuterOneBack) {
    const ScopedDependencyRegistry outer;
    DependencyManager::Register<IClock, DeviceClock>();
    const auto clock = DependencyManager::Resolve<IClock>();
    {
        // Hides the outer registry until the end of this block, where its destructor puts the
        // outer one back.
        const ScopedDependencyRegistry inner;
        EXPECT_THROW(DependencyManager::Resolve<IClock>(), ContractAssertionException);
    }
    // The same pointer, so the outer registry kept its built object and not just the registration.
    EXPECT_EQ(DependencyManager::Resolve<IClock>(), clock);
}

TEST(MaximumByTest, GreatestWeightWinsAndTheLastAmongEquals) {
    // Weight 3 occurs at 'b' and 'd'; the later 'd' must win, and the lighter 'e' behind it rules
    // out simply taking the last item.
    const std::vector<std::pair<int, char>> items{{1, 'a'}, {3, 'b'}, {2, 'c'}, {3, 'd'}, {0, 'e'}};
    EXPECT_EQ(
        CollectionExtensions::MaximumBy(items, [](const auto& item) { return item.first; }).second,
        'd');
    EXPECT_THROW(
        CollectionExtensions::MaximumBy(std::vector<int>{}, [](int value) { return value; }),
        System::InvalidOperationException);
}

}  // namespace
}  // namespace Norvale::Application
