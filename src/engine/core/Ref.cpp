#include "engine/core/Ref.h"

#include "engine/core/Error.h"
#include "engine/scene/TypeInfo.h"

namespace {

struct SlotTable {
    std::vector<EntitySlot> slots{EntitySlot{}};  // Slot 0 stays empty: it is where a default reference leads.
    std::vector<uint32_t> vacant;
};

// Never freed, so that entities in statics can come and go in any order.
SlotTable& Table() {
    static auto* table = new SlotTable;
    return *table;
}

EntitySlot emptySlot;

}  // namespace

EntitySlot* Entity::slots = &emptySlot;

Entity::Entity() {
    SlotTable& table = Table();
    if (table.vacant.empty()) {
        table.vacant.push_back(static_cast<uint32_t>(table.slots.size()));
        table.slots.emplace_back();
        slots = table.slots.data();
    }
    const uint32_t index = table.vacant.back();
    table.vacant.pop_back();
    slots[index].entity = this;
    handle = {index, slots[index].generation};
}

Entity::~Entity() {
    Expire();
}

void Entity::Expire() {
    if (Resolve(handle)) {
        slots[handle.index] = {nullptr, handle.generation + 1};
        Table().vacant.push_back(handle.index);
    }
}

void RaiseAbsent(const std::type_info& pointerType) {
    std::string name = TypeInfo::NameOf(pointerType);
    name.pop_back();
    throw Error("Used an absent {}", name);
}
