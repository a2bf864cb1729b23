/*
 * Supplies the geometry behind partly filled images and round raw images as polygons in the unit
 * square, plus the anchor fractions used for text. Horizontal and vertical fills are plain strips.
 * The radial ones turn origin and direction into a start angle and a signed sweep, and Fan walks
 * the square's outline between them, using Exit to find each edge point.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Graphic::Awake() {
    RequireRectTransform(gameObject());
}
RectTransform* Graphic::rectTransform() const {
    return gameObject()->GetComponent<RectTransform>();
}
Canvas* Graphic::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>();
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

Vector2 AnchorFraction(TextAnchor a) {
    int i = static_cast<int>(a);
    // Relies on the enumerators running row by row, three per row, upper row first. MiddleRight is
    // 5: column 2 gives x = 1, row 1 gives y = 0.5.
    return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

namespace {

// Where a ray from `c` at `degrees` leaves the unit square.
Vector2 Exit(const Vector2& c, float degrees) {
    Vector2 d(std::cos(degrees * Mathf::Deg2Rad), std::sin(degrees * Mathf::Deg2Rad));
    float t = 1e9f;
    for (int i = 0; i < 2; ++i) {
        // The cosine of 90 degrees is a tiny nonzero float. Without this skip, a ray going up the
        // left edge from (0,0) could meet x = 0 at distance 0 and collapse onto c.
        if (std::fabs(d[i]) < 1e-7f) continue;
        float edge = d[i] > 0.0f ? 1.0f : 0.0f;
        t = std::min(t, (edge - c[i]) / d[i]);
    }
    Vector2 p = c + d * t;
    return {Mathf::Clamp01(p.x), Mathf::Clamp01(p.y)};
}

// The fan about `c` from `start` degrees through `sweep` degrees (negative: clockwise), with the
// square's corners that lie inside the sweep, so the outline follows the square's edges exactly.
std::vector<Vector2> Fan(const Vector2& c, float start, float sweep) {
    std::vector<Vector2> pts{c};
    const Vector2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::vector<float> along;  // 0..|sweep| offsets of the corners inside the sweep
    for (const Vector2& k : corners) {
        Vector2 v = k - c;
        if (std::fabs(v.x) < 1e-6f && std::fabs(v.y) < 1e-6f) continue;  // the fan's own corner
        float a = std::atan2(v.y, v.x) * Mathf::Rad2Deg;
        // Offsets are measured in the direction of the sweep, so sorting them gives outline order.
        // About the centre, start -90 and sweep -180 put (0,0) at 45 and (0,1) at 135; the other
        // two, at 225 and 315, fall outside.
        float off = sweep < 0.0f ? Mathf::Repeat(start - a, 360.0f) : Mathf::Repeat(a - start, 360.0f);
        // A corner lying on either end of the sweep is left out, because the Exit calls for the
        // two ends add that point.
        if (off > 1e-4f && off < std::fabs(sweep) - 1e-4f) along.push_back(off);
    }
    std::sort(along.begin(), along.end());
    float dir = sweep < 0.0f ? -1.0f : 1.0f;
    pts.push_back(Exit(c, start));
    for (float off : along) pts.push_back(Exit(c, start + dir * off));
    pts.push_back(Exit(c, start + sweep));
    return pts;
}

}  // namespace

std::vector<Vector2> RawImage::ShapePolygon() const {
    if (!round) return {};
    // Enough corners that the edge reads as a circle at a HUD's sizes (a few hundred pixels).
    constexpr int kCorners = 64;
    std::vector<Vector2> points;
    points.reserve(kCorners);
    for (int i = 0; i < kCorners; ++i) {
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(kCorners);
        // Runs counterclockwise from (1, 0.5); i = 16 is a quarter turn and gives (0.5, 1).
        points.emplace_back(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
    }
    return points;
}

std::vector<Vector2> Image::FillPolygon() const {
    const std::vector<Vector2> whole{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    if (type != ImageType::Filled || fillAmount_ >= 1.0f) return whole;
    const float f = fillAmount_;
    if (f <= 0.0f) return {};
    switch (fillMethod) {
        case FillMethod::Horizontal:
            // With f = 0.25 this is the strip from x = 0.75 to 1. Any origin other than 1 fills
            // from the left.
            if (fillOrigin == 1) return {{1 - f, 0}, {1 - f, 1}, {1, 1}, {1, 0}};
            return {{0, 0}, {0, 1}, {f, 1}, {f, 0}};
        case FillMethod::Vertical:
            if (fillOrigin == 1) return {{0, 1 - f}, {0, 1}, {1, 1}, {1, 1 - f}};
            return {{0, 0}, {0, f}, {1, f}, {1, 0}};
        case FillMethod::Radial90: {
            // The corner, and the clockwise start direction from it.
            static const Vector2 corner[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static const float cwStart[] = {90.0f, 0.0f, -90.0f, 180.0f};
            // Clamped because fillOrigin is a public int that indexes four-entry tables.
            int o = Mathf::Clamp(fillOrigin, 0, 3);
            // Counterclockwise starts from the corner's other edge, so both directions cover the
            // same quarter. Origin 0, clockwise, f = 0.5 goes from 90 to 45 degrees: (0,0), (0,1),
            // (1,1).
            float start = fillClockwise ? cwStart[o] : cwStart[o] - 90.0f;
            return Fan(corner[o], start, (fillClockwise ? -90.0f : 90.0f) * f);
        }
        case FillMethod::Radial180: {
            static const Vector2 edge[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static const float cwStart[] = {180.0f, 90.0f, 0.0f, -90.0f};
            int o = Mathf::Clamp(fillOrigin, 0, 3);
            // Origin 0, clockwise, f = 0.5 goes from 180 to 90 degrees and yields (0.5,0), (0,0),
            // (0,1), (0.5,1).
            float start = fillClockwise ? cwStart[o] : cwStart[o] - 180.0f;
            return Fan(edge[o], start, (fillClockwise ? -180.0f : 180.0f) * f);
        }
        case FillMethod::Radial360: {
            static const float startAngle[] = {-90.0f, 0.0f, 90.0f, 180.0f};
            int o = Mathf::Clamp(fillOrigin, 0, 3);
            return Fan({0.5f, 0.5f}, startAngle[o], (fillClockwise ? -360.0f : 360.0f) * f);
        }
    }
    return whole;
}

void Text::SetText(std::string value) {
    text_ = utf8::Valid(value) ? std::move(value) : utf8::Sanitized(value);
}

}  // namespace engine
