// The private car on its bay: showing it when owned, putting it back, and restoring its place after a
// job.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/transform.h"
#include "game/company/save_keys.h"
#include "game/core/save_keys.h"
#include "office_fixture.h"

namespace {
using namespace engine;
using game::PlayerCarManager;
using testing_support::OfficeScene;

// Tests fill the save before the first frame, because the manager reads from it whether the car is
// owned. The bay, the car and the manager come from BuildCar, so nothing may touch them before
// that call.
class PrivateCarTest : public OfficeScene {
public:
    static void StorePosition(float x, float y, float z) {
        SaveStore::SetFloat(game::keys::kPlayerCarTransformX.name, x);
        SaveStore::SetFloat(game::keys::kPlayerCarTransformY.name, y);
        SaveStore::SetFloat(game::keys::kPlayerCarTransformZ.name, z);
    }
    // The fallback of -1 keeps a missing key from passing as a stored zero.
    static Vector3 Stored() {
        return {SaveStore::GetFloat(game::keys::kPlayerCarTransformX.name, -1.0f),
                SaveStore::GetFloat(game::keys::kPlayerCarTransformY.name, -1.0f),
                SaveStore::GetFloat(game::keys::kPlayerCarTransformZ.name, -1.0f)};
    }
};

TEST_F(PrivateCarTest, ShowsAtTheStartOnlyWhenTheKeyReadsOne) {
    // 2 is the case that tells "equals one" from "is not zero": the car must stay hidden for it.
    for (int stored : {1, 0, 2}) {
        SaveStore::SetInt(game::keys::kBuyedCar(9), stored);
        BuildCar();
        Frames(1);
        EXPECT_EQ(car->activeSelf(), stored == 1) << "BuyedCar9 " << stored;
        EXPECT_EQ(carManager->buyedCar, stored == 1) << "BuyedCar9 " << stored;
        Destroy(bay);
        Destroy(carManager->gameObject());
        Frames(1);
    }
}

TEST_F(PrivateCarTest, PutBackLeavesItStillOnItsAnchorAndStoresZero) {
    SaveStore::SetInt(game::keys::kBuyedCar(9), 1);
    BuildCar();
    Frames(1);
    Rigidbody* body = car->GetComponent<Rigidbody>();
    car->transform()->SetLocalPosition({4.0f, 0.0f, 0.0f});
    car->transform()->SetLocalEulerAngles({0.0f, 40.0f, 0.0f});
    // The car is moved, turned and set in motion first, so that each check after ResetPos has
    // something to undo.
    body->SetVelocity({3.0f, 0.0f, 1.0f});
    body->SetAngularVelocity({0.0f, 1.0f, 0.0f});
    Frames(2);
    StorePosition(4.0f, 0.0f, 0.0f);

    carManager->ResetPos();
    EXPECT_LT(glm::length(car->transform()->localPosition()), 1e-4f);
    // A quaternion and its negative are the same turn, hence the absolute value. The limit allows
    // about 1.6 degrees; the 40 degrees set above would give cos 20 = 0.94 and fail.
    EXPECT_GT(std::abs(glm::dot(car->transform()->localRotation(), Quaternion(1, 0, 0, 0))), 0.9999f);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_LT(glm::length(body->velocity()), 1e-4f);
    EXPECT_LT(glm::length(body->angularVelocity()), 1e-4f);
    EXPECT_EQ(Stored(), Vector3(0.0f));
}

TEST_F(PrivateCarTest, PutBackDoesNothingWhileTheCarIsNotOwned) {
    // No ownership key is stored here, so ResetPos must neither move the car nor write a position
    // key.
    BuildCar();
    Frames(1);
    car->transform()->SetLocalPosition({4.0f, 0.0f, 0.0f});
    carManager->ResetPos();
    EXPECT_EQ(car->transform()->localPosition(), Vector3(4.0f, 0.0f, 0.0f));
    EXPECT_FALSE(SaveStore::HasKey(game::keys::kPlayerCarTransformX.name));
}

TEST_F(PrivateCarTest, RestoreMovesItToTheStoredPlaceKeepingItsTurnAndRefusesNoPlace) {
    struct Case {
        const char* what;
        Vector3 stored;
        Vector3 expected;
        bool beforeFirstFrame;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"a place", {3.0f, 0.2f, -2.0f}, {3.0f, 0.2f, -2.0f}, false},
        {"before the manager's first frame", {3.0f, 0.2f, -2.0f}, {3.0f, 0.2f, -2.0f}, true},
        {"NaN", {nan, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, false},
        {"1e9 m away", {1e9f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SaveStore::DeleteAll();
        SaveStore::SetInt(game::keys::kBuyedCar(9), 1);
        StorePosition(c.stored.x, c.stored.y, c.stored.z);
        BuildCar();
        car->SetActive(true);
        // This place differs from the expected ones, (3, 0.2, -2) and the anchor at zero, so a
        // LoadSave that did nothing would fail in all four cases.
        car->transform()->SetLocalPosition({1.0f, 0.0f, 1.0f});
        car->transform()->SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
        const Quaternion turned = car->transform()->localRotation();
        if (!c.beforeFirstFrame) Frames(1);
        carManager->LoadSave();
        // A NaN that reached the transform would make the length NaN, and a comparison with NaN is
        // false, so this check catches it too.
        EXPECT_LT(glm::length(car->transform()->localPosition() - c.expected), 1e-4f) << c.what;
        EXPECT_GT(std::abs(glm::dot(car->transform()->localRotation(), turned)), 0.9999f) << c.what;
        Destroy(bay);
        Destroy(carManager->gameObject());
        Frames(1);
    }
}

}  // namespace
