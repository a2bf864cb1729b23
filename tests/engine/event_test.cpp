// Event: shared listener lists, owner-bound listeners and snapshot invocation.
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {
namespace {

TEST(Event, CopiesShareOneListenerList) {
    std::vector<int> calls;
    Event<int> original;
    Event<int> handed = original;  // the way a caller hands its event to another object
    handed.AddListener([&](int v) { calls.push_back(v); });
    original.AddListener([&](int v) { calls.push_back(v * 10); });
    EXPECT_TRUE(original.SharesListWith(handed));
    original.Invoke(1);
    handed.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 10, 2, 20}));

    handed.RemoveAllListeners();
    EXPECT_EQ(original.listenerCount(), 0);
    EXPECT_FALSE(Event<int>().SharesListWith(original));
}

TEST(Event, OwnerBoundListenerIsSkippedOnceItsOwnerIsDestroyed) {
    Engine engine;
    GameObject* owner = GameObject::Create("owner");
    GameObject* keeper = GameObject::Create("keeper");
    int ownerCalls = 0, keeperCalls = 0, freeCalls = 0;
    Event<> ev;
    ev.AddListener(owner, [&] { ++ownerCalls; });
    ev.AddListener(keeper, [&] { ++keeperCalls; });
    ev.AddListener([&] { ++freeCalls; });
    ev.AddListener(nullptr, [&] { ++freeCalls; });  // no owner: a plain listener
    ev.Invoke();
    EXPECT_EQ(ownerCalls, 1);
    EXPECT_EQ(freeCalls, 2);

    Destroy(owner);
    engine.Tick(1 / 60.0f);  // destruction takes effect at the end of the frame
    ev.Invoke();
    EXPECT_EQ(ownerCalls, 1);
    EXPECT_EQ(keeperCalls, 2);
    EXPECT_EQ(freeCalls, 4);
    EXPECT_EQ(ev.listenerCount(), 3);  // the dead owner's listener was dropped
}

TEST(Event, InvokeRunsASnapshotOfTheList) {
    Event<> ev;
    std::vector<const char*> calls;
    ev.AddListener([&] {
        calls.push_back("adder");
        ev.AddListener([&] { calls.push_back("added"); });
    });
    ev.AddListener([&] { calls.push_back("second"); });
    ev.Invoke();  // the listener added during Invoke waits for the next one
    EXPECT_EQ(calls, (std::vector<const char*>{"adder", "second"}));

    Event<> clearing;
    calls.clear();
    clearing.AddListener([&] {
        calls.push_back("clearer");
        clearing.RemoveAllListeners();
    });
    clearing.AddListener([&] { calls.push_back("after"); });
    clearing.Invoke();  // the rest of this Invoke still runs
    clearing.Invoke();  // then nothing is left
    EXPECT_EQ(calls, (std::vector<const char*>{"clearer", "after"}));
}

// A listener may destroy the object that holds the event being invoked (a panel closing itself).
TEST(Event, ListenerMayDestroyTheEventItIsCalledFrom) {
    struct Panel {
        Event<> closed;
    };
    auto panel = std::make_unique<Panel>();
    int after = 0;
    panel->closed.AddListener([&] { panel.reset(); });
    panel->closed.AddListener([&] { ++after; });
    panel->closed.Invoke();
    EXPECT_EQ(panel, nullptr);
    EXPECT_EQ(after, 1);
}

}  // namespace
}  // namespace engine
