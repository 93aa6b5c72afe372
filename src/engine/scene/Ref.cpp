#include "engine/scene/Ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace kestrune {
namespace {

struct SlotTable {
    std::deque<uint32_t> slots;
    std::vector<uint32_t*> free;
};

SlotTable& Slots() {
    // Never destroyed, since a static Ref may be read after every other static has gone.
    static auto* const table = new SlotTable();
    return *table;
}

uint32_t* TakeSlot() {
    SlotTable& table = Slots();
    if (table.free.empty())
        return &table.slots.emplace_back();
    uint32_t* const slot = table.free.back();
    table.free.pop_back();
    return slot;
}

} // namespace

Referable::Referable() : _slot(TakeSlot()) {}

Referable::~Referable() {
    ++*_slot;
    Slots().free.push_back(_slot);
}

void ThrowNullRef() {
    throw std::logic_error("a reference was used that is null or whose object is gone");
}

} // namespace kestrune
