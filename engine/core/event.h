#pragma once
// Event: a list of listeners with reference semantics. Copying an Event shares its list, so a caller
// can hand its own event to another object (the fade's completion event is set this way) and both
// see the same listeners. Invoke calls a snapshot, so listeners may add or clear listeners safely.
//
// A listener that captures a component should be added with that component as owner: it is skipped
// once the owner is marked for destruction (and dropped once it is gone), so no listener ever runs on
// a dead object.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {

template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() : list_(std::make_shared<std::vector<Entry>>()) {}

    void AddListener(Listener fn) { list_->push_back({std::move(fn), {}, false}); }
    // A null owner adds a plain listener (one that lives as long as the event).
    void AddListener(const Object* owner, Listener fn) {
        list_->push_back({std::move(fn), WeakRef(owner), owner != nullptr});
    }
    void RemoveAllListeners() { list_->clear(); }
    int listenerCount() const { return static_cast<int>(list_->size()); }
    bool SharesListWith(const Event& other) const { return list_ == other.list_; }

    void Invoke(Args... args) const {
        // Hold the list alive even if a listener replaces the field that held this event.
        std::shared_ptr<std::vector<Entry>> keep = list_;
        std::vector<Entry> snapshot = *keep;
        bool pruned = false;
        for (const Entry& e : snapshot) {
            if (e.owned && !e.owner.usable()) {
                // A marked owner gets no more callbacks; it is pruned once it is really gone.
                pruned = pruned || !e.owner.alive();
                continue;
            }
            if (e.fn) e.fn(args...);
        }
        if (pruned) {
            std::erase_if(*keep, [](const Entry& e) { return e.owned && !e.owner.alive(); });
        }
    }

private:
    struct Entry {
        Listener fn;
        WeakRef owner;
        bool owned;
    };
    std::shared_ptr<std::vector<Entry>> list_;
};

}  // namespace engine
