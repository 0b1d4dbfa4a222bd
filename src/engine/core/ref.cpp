#include "engine/core/ref.h"

#include <stdexcept>
#include <vector>

#include "engine/content/type_info.h"

namespace engine {
namespace {

/// Slot 0 belongs to nobody, and its generation is never that of a default handle.
detail::Slot noSlot = {nullptr, 1, false};

/// `free` always has room for every slot, so that a destructor never allocates.
struct SlotTable {
    std::vector<detail::Slot> slots = {noSlot};
    std::vector<uint32_t> free;
};

/// Never destroyed: static objects may hold references until the process ends.
SlotTable& Table() {
    static auto* table = new SlotTable;
    return *table;
}

}  // namespace

constinit detail::Slot* detail::slots = &noSlot;

void detail::ThrowEmptyRef(const std::type_info& refType) {
    throw std::logic_error("used an empty " + NameOfType(refType));
}

Tracked::Tracked() {
    SlotTable& table = Table();
    if (table.free.empty()) {
        // Room first: an allocation that fails then leaves the table as it was.
        if (table.free.capacity() <= table.slots.size()) table.free.reserve(2 * table.slots.size());
        table.slots.push_back(noSlot);
        detail::slots = table.slots.data();
        table.free.push_back(static_cast<uint32_t>(table.slots.size() - 1));
    }
    _identity = {table.free.back(), table.slots[table.free.back()].generation};
    table.free.pop_back();
    table.slots[_identity.slot].target = this;
}

Tracked::~Tracked() {
    detail::slots[_identity.slot] = {nullptr, _identity.generation + 1, false};
    Table().free.push_back(_identity.slot);
}

std::string Tracked::DebugName() const { return NameOfType(typeid(*this)); }

void AnyRef::Retarget(Tracked& twin) {
    // Objects of one dynamic type have each of their bases at the same offset.
    const ptrdiff_t offset = static_cast<char*>(_pointer) - reinterpret_cast<char*>(Target());
    _pointer = reinterpret_cast<char*>(&twin) + offset;
    _handle = twin.Identity();
}

}  // namespace engine
