/*
 * Scalar, vector and quaternion arithmetic for the engine, plus boxes, rays and keyframed curves.
 * The angle functions take degrees and build on one another: Repeat wraps a value, DeltaAngle
 * turns that into the shortest signed turn, and LerpAngle and MoveTowardsAngle step along it. The
 * quaternion code leans on vec3::Normalized giving an exact zero vector for tiny input, which it
 * tests to choose a fallback. The SmoothDamp pair updates a velocity that the caller keeps between
 * calls. A curve holds its keys sorted by time, and Evaluate depends on that order when it
 * searches them.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

// ---- Mathf -------------------------------------------------------------------------------------

float Mathf::InverseLerp(float a, float b, float v) {
    // An empty range would divide by zero, so it reads 0. A reversed range works: a = 10, b = 0, v
    // = 2.5 gives -7.5 / -10 = 0.75.
    if (a == b) return 0.0f;
    return Clamp01((v - a) / (b - a));
}

// Lands exactly on the target once it is within maxDelta, so repeated calls settle instead of
// jittering around it.
float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::Repeat(float t, float length) {
    if (length <= 0.0f) return 0.0f;
    // floor, unlike fmod, wraps negatives upward: t = -30 with length 360 gives -30 + 360 = 330.
    // Rounding can push the difference slightly outside the range, so it is clamped; a tiny
    // negative t can therefore return length itself.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Folds a sawtooth of twice the length into a triangle wave: with length 3, t = 4 gives 3 - |4 -
// 3| = 2, already on the way back down.
float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// Shortest signed turn, above -180 and up to 180. From 350 to 10 the difference -340 wraps to 20;
// from 10 to 350 it wraps to 340 and becomes -20. An exact half turn comes out as +180.
float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // Within reach the target is returned as the caller wrote it. Otherwise the step heads for
    // current + delta, which may lie past 360: from 350 to 10 with maxDelta 5 it aims at 370 and
    // returns 355.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// Critically damped spring toward the target. The caller must pass the same velocity variable on
// each call, since it carries the motion from one step to the next.
float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    // Keeps the division for omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Rational approximation of exp(-x), the decay over this step; it stays between 0 and 1 for
    // any x >= 0, so a long frame does not blow up.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits speed by shortening the distance the spring sees. The target is then moved to match,
    // which is why the real one is saved in original first.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float result = target + (change + temp) * e;
    // True when the step has passed the real target: starting below it and ending above, or the
    // reverse. The result snaps to the target and the velocity becomes 0, with the guard avoiding
    // 0 / 0 when deltaTime is 0.
    if ((original - current > 0.0f) == (result > original)) {
        result = original;
        velocity = deltaTime > 0 ? (result - original) / deltaTime : 0.0f;
    }
    return result;
}

bool Mathf::Approximately(float a, float b) {
    // Relative tolerance of one millionth of the larger magnitude, with a floor of 8e-6. The floor
    // decides for magnitudes below 8, so comparisons against 0 still work.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8.0f);
}

int Mathf::RoundToInt(float v) {
    // In the default rounding mode ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(v));
}
int Mathf::FloorToInt(float v) {
    // The cast alone truncates toward zero, so floor comes first: -0.5 gives -1 rather than 0.
    return static_cast<int>(std::floor(v));
}
int Mathf::CeilToInt(float v) {
    return static_cast<int>(std::ceil(v));
}

// ---- vectors -----------------------------------------------------------------------------------

namespace vec3 {

float Magnitude(const Vector3& v) {
    return std::sqrt(glm::dot(v, v));
}
float SqrMagnitude(const Vector3& v) {
    return glm::dot(v, v);
}
float Distance(const Vector3& a, const Vector3& b) {
    return Magnitude(a - b);
}

Vector3 Normalized(const Vector3& v) {
    float m = Magnitude(v);
    // Vectors of length 1e-5 or less become exactly zero instead of a direction made of noise.
    // AngleAxis, LookRotation, FromToRotation and Ray compare against that zero.
    return m > 1e-5f ? v / m : Vector3(0.0f);
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    Vector3 d = target - current;
    float dist = Magnitude(d);
    // The zero test matters when maxDistance is negative: the first test then fails at distance 0
    // and the division below would give NaN.
    if (dist <= maxDistance || dist == 0.0f) return target;
    return current + d / dist * maxDistance;
}

float Angle(const Vector3& a, const Vector3& b) {
    float denom = std::sqrt(SqrMagnitude(a) * SqrMagnitude(b));
    if (denom < 1e-15f) return 0.0f;
    // Rounding can carry the cosine of parallel vectors just past 1, where acos returns NaN.
    float c = Mathf::Clamp(glm::dot(a, b) / denom, -1.0f, 1.0f);
    return std::acos(c) * Mathf::Rad2Deg;
}

// The sign is positive when the cross product of from and to points along axis, and also when it
// is perpendicular to axis or zero.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float angle = Angle(from, to);
    float s = glm::dot(axis, glm::cross(from, to));
    return s < 0 ? -angle : angle;
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& n) {
    float sq = glm::dot(n, n);
    if (sq < 1e-15f) return v;
    // Dividing by the squared length lets n have any length; a near-zero n names no plane and
    // leaves v unchanged.
    return v - n * (glm::dot(v, n) / sq);
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    float sq = SqrMagnitude(v);
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}

// Each component is damped on its own, so the overshoot snap also happens per axis.
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float deltaTime) {
    return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
            Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

}  // namespace vec3

// ---- quaternions -------------------------------------------------------------------------------

namespace quat {

Quaternion Identity() {
    // The constructor takes w first, so this is w = 1 with no axis part.
    return Quaternion(1, 0, 0, 0);
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = vec3::Normalized(axis);
    if (n == Vector3(0.0f)) return Identity();
    return glm::angleAxis(degrees * Mathf::Deg2Rad, n);
}

Quaternion Euler(float x, float y, float z) {
    // The product applies right to left: roll about z, then pitch about x, then yaw about y.
    // EulerAngles undoes exactly this order, so the two must change together.
    return AngleAxis(y, vec3::up) * AngleAxis(x, vec3::right) * AngleAxis(z, vec3::forward);
}

Quaternion Euler(const Vector3& d) {
    return Euler(d.x, d.y, d.z);
}

namespace {
float Wrap360(float deg) {
    // fmod keeps the sign of its input, so -30 stays -30 and needs the added turn to become 330.
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f - 1e-4f) r = 0.0f;  // -0.00001 must not read back as 359.99999
    return r;
}
}  // namespace

Vector3 EulerAngles(const Quaternion& q) {
    // Rotation matrix of Ry * Rx * Rz; glm is column-major, so element (row r, col c) is m[c][r].
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Column 2 is the rotated forward: (cos x sin y, -sin x, cos x cos y). atan2 of sine over cosine
    // keeps x accurate near the poles, where asin loses half its digits.
    float sx = -m[2][1];
    // hypot is never negative, so x falls between -90 and 90 before wrapping; a pitch of -30 is
    // returned as 330.
    float cx = std::hypot(m[2][0], m[2][2]);
    float x = std::atan2(sx, cx);
    float y, z;
    if (cx > 1e-5f) {
        y = std::atan2(m[2][0], m[2][2]);
        // Take z from R with the yaw undone (Ry(-y) R = Rx(x) Rz(z), whose columns 0 and 1 start with
        // cos z and -sin z). Near a pole y is poorly determined, and this makes z absorb its error so
        // the rotation still round-trips; reading z from the cos x-scaled entries would not.
        float cy = std::cos(y), sy = std::sin(y);
        float cz = cy * m[0][0] - sy * m[0][2];
        float sz = -(cy * m[1][0] - sy * m[1][2]);
        z = std::atan2(sz, cz);
    } else {
        // Looking straight up or down: roll and yaw share an axis; put it all in yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up, const Quaternion& current) {
    Vector3 f = vec3::Normalized(forward);
    // A zero forward gives no direction to look in, so the caller's current rotation is kept.
    if (f == Vector3(0.0f)) return current;
    Vector3 u = vec3::Normalized(up);
    if (u == Vector3(0.0f)) u = vec3::up;
    Vector3 r = glm::cross(u, f);
    if (vec3::SqrMagnitude(r) < 1e-10f) {
        // Forward parallel to up: any right vector will do; pick one that is stable.
        r = glm::cross(std::fabs(f.y) < 0.9f ? vec3::up : vec3::forward, f);
    }
    r = vec3::Normalized(r);
    // Up is rebuilt from forward and right, so the given up only steers the roll. The three
    // columns must be perpendicular unit vectors for quat_cast to yield a rotation.
    Vector3 u2 = glm::cross(f, r);
    glm::mat3 m(r, u2, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // q and -q are the same rotation; flipping b when the dot product is negative takes the
    // shorter way round.
    Quaternion bb = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(glm::slerp(a, bb, t));
}

// Blends components and renormalizes. It follows the same path as Slerp, but the turning speed
// varies along the way.
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    Quaternion bb = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(Quaternion(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t,
                                     a.z + (bb.z - a.z) * t));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // The relative rotation's half-angle from atan2 of its axis part over |w|: acos of the dot product
    // is flat near 1 and, in floats, reads anything under about 0.1 degrees as zero.
    Quaternion r = glm::conjugate(glm::normalize(a)) * glm::normalize(b);
    float s = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    return 2.0f * std::atan2(s, std::fabs(r.w)) * Mathf::Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    // Avoids dividing by zero below. Capping the fraction at 1 prevents overshoot, and Slerp
    // clamps a negative one to 0, so a negative maxDegrees does not turn away from the target.
    if (angle == 0.0f) return to;
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = vec3::Normalized(from), b = vec3::Normalized(to);
    if (a == Vector3(0.0f) || b == Vector3(0.0f)) return Identity();
    float d = glm::dot(a, b);
    if (d > 1.0f - 1e-6f) return Identity();
    // For opposite vectors both 1 + d and the cross product vanish, so any perpendicular axis
    // serves for the half turn. Crossing with right fails when a lies along x, hence the second
    // try with up.
    if (d < -1.0f + 1e-6f) {
        Vector3 axis = glm::cross(vec3::right, a);
        if (vec3::SqrMagnitude(axis) < 1e-6f) axis = glm::cross(vec3::up, a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 axis = glm::cross(a, b);
    // 1 + cos and sin of the angle are in the ratio of the half-angle's cos and sin, so
    // normalizing gives the rotation without trigonometry. At 90 degrees, (1, axis) normalizes to
    // w = 0.707.
    return glm::normalize(Quaternion(1.0f + d, axis.x, axis.y, axis.z));
}

}  // namespace quat

// ---- colour, rect, curves -----------------------------------------------------------------------

Color Color::Lerp(const Color& x, const Color& y, float t) {
    t = Mathf::Clamp01(t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

bool Rect::Overlaps(const Rect& o) const {
    // Strict comparisons: rects that merely share an edge do not overlap, whereas
    // Bounds::Intersects counts touching boxes.
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
}

Ray::Ray(const Vector3& o, const Vector3& d) : origin(o), direction(vec3::Normalized(d)) {
    // Keeps the constructed direction at unit length even when d is zero or tiny.
    if (vec3::SqrMagnitude(direction) == 0.0f) direction = vec3::forward;
}

void Bounds::SetMinMax(const Vector3& lo, const Vector3& hi) {
    center = (lo + hi) * 0.5f;
    // Extents are half the size. The corners are not sorted, so lo must not exceed hi on any axis.
    extents = (hi - lo) * 0.5f;
}

void Bounds::Encapsulate(const Vector3& point) {
    // Both new corners are computed from the old box before SetMinMax overwrites center and
    // extents.
    SetMinMax(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

bool Bounds::Contains(const Vector3& p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys sharing a time keep the order given; that order decides which value comes
    // before and after a step.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would make the slope infinite, so a single key with v0 remains and v1 is
    // dropped.
    if (t0 == t1) return AnimationCurve({{t0, v0, 0, 0}});
    float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve({{t0, v, 0, 0}, {t1, v, 0, 0}});
}

void AnimationCurve::AddKey(const Keyframe& key) {
    // Inserts after any keys with the same time, keeping the order sorted. Tangents are used as
    // given and the neighbours are untouched, unlike the overload below.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(it, key);
}

void AnimationCurve::AddKey(float time, float value) {
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    size_t at = static_cast<size_t>(it - keys_.begin());
    keys_.insert(it, Keyframe{time, value, 0, 0});
    // Smooth tangents (the slope through the neighbours, flat at the ends) for the new key and the two
    // beside it, whose shape it changes; keys further away keep the tangents they were given.
    size_t first = at > 0 ? at - 1 : 0;
    // The size already includes the new key. Adding time 1 between keys at 0 and 2 gives at = 1
    // and recomputes indices 0 to 2.
    size_t last = std::min(at + 1, keys_.size() - 1);
    for (size_t i = first; i <= last; ++i) {
        float slope = 0.0f;
        if (i > 0 && i + 1 < keys_.size()) {
            float dt = keys_[i + 1].time - keys_[i - 1].time;
            slope = dt > 0 ? (keys_[i + 1].value - keys_[i - 1].value) / dt : 0.0f;
        }
        keys_[i].inTangent = keys_[i].outTangent = slope;
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The early returns leave time strictly between the first and last key, so the search finds a
    // key that has one before it and both references are valid.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *it;
    const Keyframe& k0 = *(it - 1);
    float dt = k1.time - k0.time;
    if (dt <= 0.0f) return k1.value;
    float t = (time - k0.time) / dt;
    float t2 = t * t, t3 = t2 * t;
    float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    // Cubic Hermite blend. Tangents are slopes per unit of time, so dt scales them to the 0..1
    // span of t. With flat keys (0, 0) and (2, 4), time 0.5 gives t = 0.25, h01 = 0.15625 and a
    // value of 0.625.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace engine
