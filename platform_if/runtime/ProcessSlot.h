#pragma once
// One kind of home for every process-wide value: an engine facility, the dependency registry, a
// facade that keeps the first record it is given, a provider's cache. A slot holds a shared
// handle; installing swaps it atomically, so readers on any thread see either the old value or
// the new one.
//
//   System::ProcessSlot<IClipboard>& ClipboardSlot() {
//       static System::ProcessSlot<IClipboard> slot("Engine::Clipboard");
//       return slot;
//   }
//   auto clipboard = ClipboardSlot().Current();           // null when nothing is installed
//   System::ScopedInstall scoped(ClipboardSlot(), fake);  // a test's own, put back at scope end
//   System::ScopedInstall keep(ClipboardSlot());          // puts back what it found
//
// Every slot is listed in `ProcessSlots`, so a test listener can tell which one a test left
// changed. Declare slots as function-local statics: they are made on first use and never copied.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace System {

class ProcessSlotBase;

// The list of every slot made so far in this process.
class ProcessSlots {
  public:
    ProcessSlots() = delete;

    struct State {
        std::string Name;
        // The installed value's address (null when empty): what tells one value from another.
        const void* Identity = nullptr;
        // The address of what the slot starts with, so a slot first made during a test can be
        // told apart from one the test left changed.
        const void* Initial = nullptr;
        bool operator==(const State&) const = default;
    };

    // Each slot's name and identity, in the order the slots were made.
    static std::vector<State> Snapshot();

  private:
    friend class ProcessSlotBase;
    static void Add(const ProcessSlotBase* slot);
    static void Remove(const ProcessSlotBase* slot);
};

class ProcessSlotBase {
  public:
    ProcessSlotBase(const ProcessSlotBase&) = delete;
    ProcessSlotBase& operator=(const ProcessSlotBase&) = delete;

    const std::string& Name() const { return name_; }
    virtual const void* Identity() const = 0;
    virtual const void* Initial() const = 0;

  protected:
    explicit ProcessSlotBase(std::string name) : name_(std::move(name)) { ProcessSlots::Add(this); }
    virtual ~ProcessSlotBase() { ProcessSlots::Remove(this); }

  private:
    std::string name_;
};

template <class T>
class ProcessSlot final : public ProcessSlotBase {
  public:
    // `initial` is what the slot holds until something is installed, and what
    // `ResetForTests` puts back.
    explicit ProcessSlot(std::string name, std::shared_ptr<T> initial = nullptr)
        : ProcessSlotBase(std::move(name)),
          initial_(initial),
          peek_(initial.get()),
          value_(std::move(initial)) {}
    ~ProcessSlot() override = default;

    std::shared_ptr<T> Current() const { return value_.load(); }

    // The value without taking a share in it (null when empty): for hot paths whose value is
    // replaced only where they cannot be reading it (on their own thread, or before other
    // threads start), as the frame loop and the current world are.
    T* Peek() const { return peek_.load(std::memory_order_acquire); }

    // Replaces the value (null empties the slot) and gives back the one it held.
    std::shared_ptr<T> Install(std::shared_ptr<T> value) {
        const std::lock_guard lock(installing_);
        T* const raw = value.get();
        auto previous = value_.exchange(std::move(value));
        peek_.store(raw, std::memory_order_release);
        return previous;
    }

    // The value, or else what `make()` gives, installed: two first calls at once make one. `make`
    // runs while installs wait, so it must not install into this slot itself.
    template <class Make>
    std::shared_ptr<T> GetOrInstall(Make make) {
        if (auto current = value_.load()) return current;
        const std::lock_guard lock(installing_);
        if (auto current = value_.load()) return current;
        std::shared_ptr<T> made = make();
        peek_.store(made.get(), std::memory_order_release);
        value_.store(made);
        return made;
    }

    // Back to how the process started; for test fixtures only.
    void ResetForTests() { Install(initial_); }

    const void* Identity() const override { return Peek(); }
    const void* Initial() const override { return initial_.get(); }

  private:
    const std::shared_ptr<T> initial_;
    // Installs take turns, so the plain pointer always names the shared value.
    std::mutex installing_;
    std::atomic<T*> peek_;
    std::atomic<std::shared_ptr<T>> value_;
};

// Installs a value for the life of this object, then puts back what the slot held before.
template <class T>
class ScopedInstall {
  public:
    ScopedInstall(ProcessSlot<T>& slot, std::shared_ptr<T> value)
        : slot_(slot), previous_(slot.Install(std::move(value))) {}
    // Keeps what the slot holds now and puts it back at scope end, whatever the scope installs.
    explicit ScopedInstall(ProcessSlot<T>& slot) : slot_(slot), previous_(slot.Current()) {}
    ~ScopedInstall() { slot_.Install(std::move(previous_)); }
    ScopedInstall(const ScopedInstall&) = delete;
    ScopedInstall& operator=(const ScopedInstall&) = delete;

  private:
    ProcessSlot<T>& slot_;
    std::shared_ptr<T> previous_;
};

// `ScopedInstall scoped(Slot(), std::make_shared<Fake>())` names the slot's type, not the fake's.
template <class T, class U>
ScopedInstall(ProcessSlot<T>&, U) -> ScopedInstall<T>;

}  // namespace System
