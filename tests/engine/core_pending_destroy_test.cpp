// A Destroy queued outside a frame must not outlive its object when the engine frees everything
// first (DestroyAll, or loading a scene at once): tests and start-up code do exactly that.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {
namespace {

TEST(PendingDestroy, IsDroppedWhenTheObjectIsFreedByDestroyAllOrASceneLoad) {
    Engine e;
    e.RegisterScene(0, "Empty", [] {});
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root->transform());
    Destroy(child);
    e.LoadSceneImmediate(0);  // frees both while the child's request is still queued
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
    e.Tick(0.016f);

    GameObject* again = GameObject::Create("Again");
    GameObject* part = GameObject::Create("Part", again->transform());
    Destroy(part);
    e.DestroyAll();
    e.Tick(0.016f);
    EXPECT_TRUE(e.objects().empty());
}

}  // namespace
}  // namespace engine
