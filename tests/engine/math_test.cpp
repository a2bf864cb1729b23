// Rotations and the scalar/vector helpers in the engine's conventions (left-handed, +Y up, +Z
// forward, degrees, Euler order Z then X then Y), and AnimationCurve.
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

std::string Str(const Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

void ExpectNear(const Vector3& got, const Vector3& want, float tol = 1e-4f) {
    EXPECT_LT(vec3::Distance(got, want), tol) << "got " << Str(got) << " want " << Str(want);
}

// Two quaternions that turn the axes the same way (q and -q included). Compared on vectors, not with
// quat::Angle, so the check does not lean on the code under test. 1e-4 is about 0.006 degrees.
void ExpectSameRotation(const Quaternion& got, const Quaternion& want, float tol = 1e-4f) {
    float worst = 0;
    for (const Vector3& v : {vec3::right, vec3::up, vec3::forward})
        worst = std::max(worst, vec3::Distance(got * v, want * v));
    EXPECT_LT(worst, tol) << "got euler " << Str(quat::EulerAngles(got)) << " want "
                          << Str(quat::EulerAngles(want));
}

TEST(Quaternion, EulerAxesAndOrder) {
    struct Case {
        Vector3 euler;
        Vector3 v;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0, 90, 0}, vec3::forward, vec3::right},  // yaw right
        {{90, 0, 0}, vec3::forward, vec3::down},   // pitch nose-down
        {{0, 0, 90}, vec3::up, vec3::left},        // roll
        {{0, -90, 0}, vec3::forward, vec3::left},
        // Order: Z first, then X, then Y. The opposite order would give right and left here.
        {{90, 90, 0}, vec3::forward, vec3::down},
        {{0, 90, 90}, vec3::up, vec3::forward},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Str(c.euler));
        ExpectNear(quat::Euler(c.euler) * c.v, c.expected);
    }
}

// EulerAngles inverts Euler and reads each angle back in 0..360, for negative and large inputs too.
TEST(Quaternion, EulerRoundTripIn0To360) {
    // 89.8 and -89.9 sit just off the poles, where reading roll as yaw would be half a degree off.
    const float xs[] = {0, 10, 45, 89, 89.8f, -10, -45, -89, -89.9f, 300, 359.5f};
    const float ys[] = {0, 30, 90, 179, 180, 270, -30, -180, 725};
    const float zs[] = {0, 15, 90, -15, -120, 360, 540};
    for (float x : xs) {
        for (float y : ys) {
            for (float z : zs) {
                SCOPED_TRACE(Str({x, y, z}));
                Quaternion q = quat::Euler(x, y, z);
                Vector3 e = quat::EulerAngles(q);
                for (float a : {e.x, e.y, e.z}) {
                    EXPECT_GE(a, 0.0f);
                    EXPECT_LT(a, 360.0f);
                }
                ExpectSameRotation(quat::Euler(e), q);
                // Away from the poles the angles themselves come back, modulo 360.
                EXPECT_NEAR(Mathf::DeltaAngle(e.x, x), 0.0f, 0.01f);
                EXPECT_NEAR(Mathf::DeltaAngle(e.y, y), 0.0f, 0.01f);
                EXPECT_NEAR(Mathf::DeltaAngle(e.z, z), 0.0f, 0.01f);
            }
        }
    }
}

// Straight up or down, yaw and roll share an axis: the rotation still round-trips, with roll 0.
TEST(Quaternion, EulerAtTheGimbalPoles) {
    for (float x : {90.0f, -90.0f, 270.0f}) {
        for (float y : {0.0f, 40.0f, -130.0f}) {
            for (float z : {0.0f, 25.0f, -70.0f}) {
                SCOPED_TRACE(Str({x, y, z}));
                Quaternion q = quat::Euler(x, y, z);
                Vector3 e = quat::EulerAngles(q);
                EXPECT_FALSE(std::isnan(e.x) || std::isnan(e.y) || std::isnan(e.z));
                EXPECT_NEAR(Mathf::DeltaAngle(e.x, x), 0.0f, 0.05f);
                EXPECT_EQ(e.z, 0.0f);
                ExpectSameRotation(quat::Euler(e), q, 1e-3f);
            }
        }
    }
    // A tiny negative angle reads as 0, not 359.99999.
    EXPECT_EQ(quat::EulerAngles(quat::Euler(0, -0.00001f, 0)).y, 0.0f);
}

TEST(Quaternion, LookRotation) {
    const Quaternion current = quat::Euler(10, 20, 30);
    // Nowhere to look: keep the current rotation.
    ExpectSameRotation(quat::LookRotation(vec3::zero, vec3::up, current), current);
    ExpectSameRotation(quat::LookRotation(Vector3(1e-9f, 0, 0), vec3::up, current), current);

    const Vector3 dirs[] = {{1, 0, 0}, {0, 0, -3}, {1, 1, 1}, {-2, 0.5f, 4}, {0, -1, 0.01f}};
    for (const Vector3& d : dirs) {
        SCOPED_TRACE(Str(d));
        Quaternion q = quat::LookRotation(d);
        ExpectNear(q * vec3::forward, vec3::Normalized(d));
        // Up stays as close to world up as the direction allows: no roll.
        Vector3 up = q * vec3::up;
        EXPECT_GE(up.y, -1e-5f);
        EXPECT_NEAR(glm::dot(q * vec3::right, vec3::up), 0.0f, 1e-4f);
    }
    // Looking along up itself has no unique answer, but must still look there and not be NaN.
    Quaternion straightUp = quat::LookRotation(vec3::up);
    ExpectNear(straightUp * vec3::forward, vec3::up);
    ExpectSameRotation(quat::LookRotation(vec3::forward), quat::Identity());
}

TEST(Quaternion, SlerpTakesTheShortestArcAndClampsT) {
    const Quaternion a = quat::Identity();
    const Quaternion b = quat::AngleAxis(270, vec3::up);  // the same as -90
    ExpectSameRotation(quat::Slerp(a, b, 0.5f), quat::AngleAxis(-45, vec3::up));
    ExpectSameRotation(quat::Slerp(a, -b, 0.5f), quat::AngleAxis(-45, vec3::up));
    ExpectSameRotation(quat::Lerp(a, b, 0.5f), quat::AngleAxis(-45, vec3::up));
    ExpectSameRotation(quat::Slerp(a, b, 2.0f), b);
    ExpectSameRotation(quat::Slerp(a, b, -1.0f), a);
    // Constant angular speed along the way.
    const Quaternion c = quat::AngleAxis(120, vec3::right);
    EXPECT_NEAR(quat::Angle(a, quat::Slerp(a, c, 0.25f)), 30.0f, 0.01f);
    EXPECT_NEAR(quat::Angle(quat::Identity(), quat::RotateTowards(a, c, 50)), 50.0f, 0.01f);
    ExpectSameRotation(quat::RotateTowards(a, c, 500), c);
}

TEST(Quaternion, AngleAxisNormalisesItsAxis) {
    ExpectNear(quat::AngleAxis(90, Vector3(0, 2, 0)) * vec3::forward, vec3::right);
    ExpectNear(quat::AngleAxis(-90, Vector3(5, 0, 0)) * vec3::forward, vec3::up);
    ExpectSameRotation(quat::AngleAxis(45, vec3::zero), quat::Identity());
    EXPECT_NEAR(quat::Angle(quat::Identity(), quat::AngleAxis(200, vec3::up)), 160.0f, 0.01f);
    // Small angles too: a tenth of a degree is not "the same rotation".
    EXPECT_NEAR(quat::Angle(quat::Euler(0, 30, 0), quat::Euler(0, 30.1f, 0)), 0.1f, 0.005f);
    EXPECT_NEAR(quat::Angle(quat::Identity(), quat::AngleAxis(0.02f, vec3::right)), 0.02f, 0.002f);
}

TEST(Mathf, MoveTowards) {
    struct Case {
        float current, target, maxDelta, expected;
    };
    const Case cases[] = {
        {0, 10, 3, 3}, {0, 10, 20, 10}, {5, 0, 2, 3}, {5, 5, 1, 5}, {0, 10, -1, -1},  // negative moves away
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.current, c.target, c.maxDelta), c.expected)
            << c.current << " -> " << c.target << " by " << c.maxDelta;

    ExpectNear(vec3::MoveTowards(vec3::zero, {3, 4, 0}, 1), {0.6f, 0.8f, 0});
    ExpectNear(vec3::MoveTowards(vec3::zero, {3, 4, 0}, 10), {3, 4, 0});
    ExpectNear(vec3::MoveTowards({1, 1, 1}, {1, 1, 1}, 0), {1, 1, 1});
    // Angles go the short way round.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
}

TEST(AnimationCurve, LinearSmoothAndClamped) {
    struct Case {
        const char* curve;
        float time, expected;
    };
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    AnimationCurve hill;
    hill.AddKey(2, 0);  // out of order on purpose: keys are kept sorted
    hill.AddKey(0, 0);
    hill.AddKey(1, 4);
    const std::pair<const AnimationCurve*, Case> cases[] = {
        {&linear, {"linear", 0.5f, 2.5f}},
        {&linear, {"linear", 1.0f, 5.0f}},
        {&linear, {"linear before the first key", -3.0f, 0.0f}},
        {&linear, {"linear after the last key", 9.0f, 10.0f}},
        {&ease, {"ease", 0.5f, 0.5f}},
        {&ease, {"ease", 0.25f, 0.15625f}},  // smoothstep: flat at both ends
        {&ease, {"ease", 2.0f, 1.0f}},
        {&hill, {"hill at a key", 1.0f, 4.0f}},
        {&hill, {"hill at the end key", 2.0f, 0.0f}},
        {&hill, {"hill, symmetric", 0.5f, 2.0f}},
        {&hill, {"hill, symmetric", 1.5f, 2.0f}},
        {&hill, {"hill after the end", 5.0f, 0.0f}},
    };
    for (const auto& [curve, c] : cases)
        EXPECT_NEAR(curve->Evaluate(c.time), c.expected, 1e-5f) << c.curve << " at " << c.time;

    ASSERT_EQ(hill.length(), 3);
    EXPECT_FLOAT_EQ(hill.keys()[0].time, 0);
    EXPECT_FLOAT_EQ(hill.keys()[2].time, 2);
    // The smooth middle key is flat at a peak, so the curve never overshoots it.
    for (float t = 0; t <= 2.0f; t += 0.05f) EXPECT_LE(hill.Evaluate(t), 4.0f + 1e-5f) << t;
    // A smooth key reshapes only its own neighbourhood; keys given explicit tangents elsewhere keep them.
    AnimationCurve ramp({{0, 0, 1, 1}, {1, 1, 1, 1}, {2, 2, 1, 1}, {3, 3, 1, 1}});
    ramp.AddKey(10, 3);
    EXPECT_NEAR(ramp.Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(ramp.Evaluate(1.5f), 1.5f, 1e-5f);
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0.0f);
    EXPECT_EQ(AnimationCurve({{1, 7, 0, 0}}).Evaluate(-5), 7.0f);
}

}  // namespace
}  // namespace engine
