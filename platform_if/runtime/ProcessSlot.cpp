#include "platform_if/runtime/ProcessSlot.h"

#include <algorithm>
#include <mutex>

namespace System {
namespace {

struct SlotList {
    std::mutex Lock;
    std::vector<const ProcessSlotBase*> Slots;
};

// Made by the first slot, so it outlives every slot (statics end in reverse order of making).
SlotList& List() {
    static SlotList list;
    return list;
}

}  // namespace

std::vector<ProcessSlots::State> ProcessSlots::Snapshot() {
    auto& list = List();
    std::lock_guard lock(list.Lock);
    std::vector<State> states;
    states.reserve(list.Slots.size());
    for (const auto* slot : list.Slots)
        states.push_back({slot->Name(), slot->Identity(), slot->Initial()});
    return states;
}

void ProcessSlots::Add(const ProcessSlotBase* slot) {
    auto& list = List();
    std::lock_guard lock(list.Lock);
    list.Slots.push_back(slot);
}

void ProcessSlots::Remove(const ProcessSlotBase* slot) {
    auto& list = List();
    std::lock_guard lock(list.Lock);
    std::erase(list.Slots, slot);
}

}  // namespace System
