/*
 * Places a marker on the screen each frame in three steps: project the target, swap sides if it
 * lies behind the reference, then clamp to the screen. The label comes last, so a marker without
 * one still moves. Each step returns early when its piece is missing.
 */
#include "game/hub/mission_waypoint.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace game {
using namespace engine;

namespace {
// These values are bit positions in warned_, so each must be distinct and smaller than the width
// of unsigned.
enum MissingPiece { kNoImage = 0, kNoCamera, kNoTarget, kNoReference, kNoLabel };
}

void MissionWaypoint::Missing(int what, const char* text) {
    const unsigned bit = 1u << what;
    if ((warned_ & bit) != 0) return;
    warned_ |= bit;
    Debug::LogWarning("MissionWaypoint '" + gameObject()->name + "': " + text +
                      "; the marker keeps its last place until it has one");
}

void MissionWaypoint::LateUpdate() {
    Image* image = img.get();
    RectTransform* rect = image != nullptr ? image->rectTransform() : nullptr;
    if (rect == nullptr) return Missing(kNoImage, "no image");
    const Rect pixels = rect->screenRect();
    // Half the marker's size is kept free at each edge. A marker 100 pixels wide on a 1920 pixel
    // screen may have x from 50 to 1870.
    const float minX = pixels.width * 0.5f;
    const float maxX = static_cast<float>(Screen::width()) - minX;
    const float minY = pixels.height * 0.5f;
    const float maxY = static_cast<float>(Screen::height()) - minY;

    Camera* cam = Camera::main();
    if (cam == nullptr) return Missing(kNoCamera, "no main camera");
    Transform* goal = target.get();
    if (goal == nullptr) return Missing(kNoTarget, "no target");
    Vector3 p = cam->WorldToScreenPoint(goal->position() + offset);

    Transform* from = carTransform.get();
    if (from == nullptr) return Missing(kNoReference, "no reference to measure from");
    // A negative dot product means the target is more than 90 degrees away from the reference's
    // forward direction. On a 1920 pixel screen with that marker, a projected x of 300 becomes
    // 1870, and 1200 becomes 50.
    if (glm::dot(goal->position() - from->position(), from->forward()) < 0.0f) {
        // Behind the reference: the projection is mirrored, so the marker goes to the other side.
        p.x = p.x < static_cast<float>(Screen::width() / 2) ? maxX : minX;
    }
    // On a screen narrower than the marker the bounds cross; the low one wins rather than std::clamp's
    // undefined order.
    rect->SetScreenPosition({std::max(minX, std::min(p.x, maxX)), std::max(minY, std::min(p.y, maxY))});

    Text* label = meter.get();
    if (label == nullptr) return Missing(kNoLabel, "no distance label");
    // The distance is capped before the cast, because converting a float beyond int's range is
    // undefined. The cast drops the fraction, so 12.9 metres shows as "12m".
    const int metres = static_cast<int>(std::min(vec3::Distance(goal->position(), from->position()), 2.0e9f));
    std::string text = std::to_string(metres);
    text += 'm';
    label->SetText(std::move(text));
}

}  // namespace game
