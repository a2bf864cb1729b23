/*
 * Finds a canvas's place among nested canvases by walking up the transform parents at each call,
 * so nothing is cached and a reparented canvas answers correctly at once. The root supplies the
 * scale for the whole nest, while sorting stops at the nearest canvas with overrideSorting.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Canvas::Awake() {
    RequireRectTransform(gameObject());
}
void RectMask2D::Awake() {
    RequireRectTransform(gameObject());
}

RectTransform* Canvas::rectTransform() const {
    return gameObject()->GetComponent<RectTransform>();
}

namespace {
Canvas* CanvasAbove(const Canvas* c) {
    // Starting at the parent keeps c itself out of the search, so the loops built on this end at
    // the root.
    Transform* p = c->transform()->parent();
    return p ? p->gameObject()->GetComponentInParent<Canvas>() : nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const {
    return CanvasAbove(this) == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* up = CanvasAbove(c)) c = up;
    return const_cast<Canvas*>(c);
}

Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->overrideSorting) {
        Canvas* up = CanvasAbove(c);
        if (up == nullptr) break;
        c = up;
    }
    return const_cast<Canvas*>(c);
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return rootCanvas()->scaleFactor();
    if (scaleMode == CanvasScaleMode::ConstantPixelSize)
        return constantScaleFactor > 0.0f ? constantScaleFactor : 1.0f;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    // Blend the two ratios in log space, so matching halfway between a screen twice as wide and
    // one as tall gives the geometric middle rather than favouring the larger.
    float logW = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
    float logH = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
    float m = Mathf::Clamp01(matchWidthOrHeight);
    // A 1600x600 screen with an 800x600 reference gives logW 1 and logH 0; m 0.5 yields 2^0.5,
    // about 1.41.
    return std::exp2(logW + (logH - logW) * m);
}

}  // namespace engine
