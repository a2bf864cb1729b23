#pragma once
// Object: the base of everything the engine owns (game objects and their components), and the weak
// handles that point at them. A handle reads as null once its object has been destroyed, so game
// code never holds a dangling pointer: static `instance` fields of managers are Ref<T> too.
//
// Every live Object has a slot in a process-wide table; a handle stores the slot and its generation.
// Destroying an object bumps the generation, so every old handle to that slot reads null from then on.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace engine {

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object
    bool operator==(const ObjectId&) const = default;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId id() const { return id_; }
    // Set by Destroy; the object lives until the end of the frame but gets no more callbacks.
    bool IsMarkedForDestroy() const { return marked_; }

    // The live object in a slot, or null.
    static Object* Resolve(ObjectId id);
    // How many objects are alive (for leak checks in tests).
    static int LiveCount();

protected:
    Object();

private:
    friend class Engine;
    friend class GameObject;
    ObjectId id_;
    bool marked_ = false;
};

// Untyped weak handle.
class WeakRef {
public:
    WeakRef() = default;
    explicit WeakRef(const Object* o) : id_(o ? o->id() : ObjectId{}) {}
    Object* get() const { return Object::Resolve(id_); }
    bool alive() const { return get() != nullptr; }
    // Alive and not waiting for destruction at the end of this frame.
    bool usable() const {
        Object* o = get();
        return o != nullptr && !o->IsMarkedForDestroy();
    }
    ObjectId id() const { return id_; }
    bool operator==(const WeakRef&) const = default;

private:
    ObjectId id_;
};

[[noreturn]] void FailNullRef(const char* what);

// Typed weak handle. Compare with nullptr or test in `if` before use; `->` on a dead handle stops the
// program with a message instead of touching freed memory.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Ref(T* p) : id_(p ? static_cast<const Object*>(p)->id() : ObjectId{}), ptr_(p) {}  // NOLINT
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}  // NOLINT

    T* get() const { return (id_.generation != 0 && Object::Resolve(id_) != nullptr) ? ptr_ : nullptr; }
    T* operator->() const {
        T* p = get();
        if (p == nullptr) FailNullRef(typeid_name());
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { *this = Ref(); }

private:
    static const char* typeid_name() { return "Ref"; }
    ObjectId id_;
    T* ptr_ = nullptr;
};

}  // namespace engine
