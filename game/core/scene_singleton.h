#pragma once
// The managers' shared rule: a manager takes its class's static instance when it is created, or
// destroys its own object when another one already holds it (a scene loaded again, a duplicate in
// the scene). Returns true when `self` took the instance.
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

template <typename T>
bool TakeInstance(engine::Ref<T>& instance, T* self) {
    if (!instance || instance.get() == self) {
        instance = self;
        return true;
    }
    engine::Destroy(self->gameObject());
    return false;
}

// The same for the few managers that live for the whole run: the first one also survives scene loads.
template <typename T>
bool TakePersistentInstance(engine::Ref<T>& instance, T* self) {
    bool first = !instance;
    if (!TakeInstance(instance, self)) return false;
    if (first) engine::DontDestroyOnLoad(self->gameObject());
    return true;
}

}  // namespace game
