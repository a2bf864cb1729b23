/*
 * Keeps the process-wide slot table behind weak handles: constructing an object claims a slot,
 * destroying it frees the slot under a new generation, and resolving a handle compares
 * generations.
 */
#include "engine/core/object.h"

#include <vector>

#include "engine/core/debug.h"

namespace engine {
namespace {

struct Slot {
    Object* ptr = nullptr;
    uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots;
    std::vector<uint32_t> freeList;
    int live = 0;
};

Registry& Reg() {
    static Registry r;
    return r;
}

}  // namespace

Object::Object() {
    Registry& r = Reg();
    uint32_t index;
    if (!r.freeList.empty()) {
        index = r.freeList.back();
        r.freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back({});
    }
    r.slots[index].ptr = this;
    // A recycled slot keeps the generation its last destruction left, so the new object's id
    // differs from the old one's.
    id_ = {index, r.slots[index].generation};
    ++r.live;
}

Object::~Object() {
    Registry& r = Reg();
    Slot& s = r.slots[id_.index];
    // If slot 4 held generation 1, it now holds 2, so an old handle {4, 1} no longer matches, even
    // after reuse.
    s.ptr = nullptr;
    // Generation 0 is reserved for "no object"; skip it when the counter wraps.
    if (++s.generation == 0) s.generation = 1;
    r.freeList.push_back(id_.index);
    --r.live;
}

Object* Object::Resolve(ObjectId id) {
    if (id.generation == 0) return nullptr;
    Registry& r = Reg();
    if (id.index >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[id.index];
    return s.generation == id.generation ? s.ptr : nullptr;
}

int Object::LiveCount() {
    return Reg().live;
}

void FailNullRef(const char* what) {
    Debug::LogError(std::string("dereferenced a null or destroyed ") + what);
    std::abort();
}

}  // namespace engine
