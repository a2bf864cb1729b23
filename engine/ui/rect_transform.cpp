/*
 * Works out a UI object's size and screen placement by climbing through its ancestors' rectangles
 * to a root canvas or the bare screen. rect() and Place() compute afresh on each call unless a
 * ReadScope is alive; then each object keeps its values under the scope's stamp. The setters solve
 * the same formulas backwards for sizeDelta or anchoredPosition. They do not clear kept values, so
 * a rectangle already read in a scope goes on reporting its old place there.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace engine {

RectTransform* RequireRectTransform(GameObject* go) {
    if (go == nullptr) return nullptr;
    if (auto* rt = go->GetComponent<RectTransform>()) return rt;
    return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    for (Transform* t = transform()->parent(); t != nullptr; t = t->parent())
        if (auto* rt = t->gameObject()->GetComponent<RectTransform>()) return rt;
    return nullptr;
}

Canvas* RectTransform::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>();
}

namespace {
// A canvas whose rectangle is the screen: it has no canvas above it.
bool IsRootCanvasObject(const GameObject* go) {
    Canvas* c = go->GetComponent<Canvas>();
    return c != nullptr && c->isRootCanvas();
}
}  // namespace

namespace {
uint64_t gReadStamp = 0;  // the live ReadScope's number, 0 outside one
// Starts at 1 and counts up, so a live stamp differs from the 0 in a fresh object and from stamps
// left by ended scopes.
uint64_t gNextStamp = 1;
}  // namespace

RectTransform::ReadScope::ReadScope() : previous_(gReadStamp) {
    // A nested scope keeps the outer number and so shares its cached values; its destructor puts
    // that same number back. When the outermost ends the stamp returns to 0, and the next scope's
    // new number makes old values stale.
    if (gReadStamp == 0) gReadStamp = gNextStamp++;
}
RectTransform::ReadScope::~ReadScope() {
    gReadStamp = previous_;
}

Rect RectTransform::rect() const {
    if (gReadStamp == 0) return ComputeRect();
    if (rectStamp_ != gReadStamp) {
        rect_ = ComputeRect();
        rectStamp_ = gReadStamp;
    }
    return rect_;
}

RectTransform::Placement RectTransform::Place() const {
    if (gReadStamp == 0) return ComputePlace();
    if (placeStamp_ != gReadStamp) {
        place_ = ComputePlace();
        placeStamp_ = gReadStamp;
    }
    return place_;
}

Rect RectTransform::ComputeRect() const {
    Vector2 size = sizeDelta;
    if (IsRootCanvasObject(gameObject())) {
        float s = gameObject()->GetComponent<Canvas>()->scaleFactor();
        size = Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) / s;
    } else if (RectTransform* p = parentRect()) {
        size = (anchorMax - anchorMin) * p->rect().size() + sizeDelta;
    } else {
        size = (anchorMax - anchorMin) *
                   Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) +
               sizeDelta;
    }
    return Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

RectTransform::Placement RectTransform::ComputePlace() const {
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    Vector2 ls(transform()->localScale().x, transform()->localScale().y);
    if (IsRootCanvasObject(gameObject())) {
        float s = gameObject()->GetComponent<Canvas>()->scaleFactor();
        return {Vector2(s) * ls, pivot * screen};
    }
    Placement parent;
    Rect pr;
    if (RectTransform* p = parentRect()) {
        parent = p->Place();
        pr = p->rect();
    } else {
        // Not on a canvas: lay out against the screen at one pixel per unit.
        parent = {Vector2(1.0f), Vector2(0.0f)};
        pr = Rect{0, 0, screen.x, screen.y};
    }
    Vector2 pmin(pr.x, pr.y), psize(pr.width, pr.height);
    // These points are in parent units, measured from the parent's pivot. For a parent 400 wide
    // with a centred pivot, anchors 0 and 1, own pivot 0.5 and anchoredPosition 10: a0 = -200, a1
    // = 200, local = 10.
    Vector2 a0 = pmin + anchorMin * psize, a1 = pmin + anchorMax * psize;
    Vector2 local = a0 + (a1 - a0) * pivot + anchoredPosition;
    // The offset is scaled by the parent alone; this object's localScale affects its content and
    // children, not where its own pivot sits.
    return {parent.scale * ls, parent.origin + local * parent.scale};
}

Rect RectTransform::screenRect() const {
    Placement p = Place();
    Rect r = rect();
    float x0 = p.origin.x + r.x * p.scale.x, x1 = p.origin.x + (r.x + r.width) * p.scale.x;
    float y0 = p.origin.y + r.y * p.scale.y, y1 = p.origin.y + (r.y + r.height) * p.scale.y;
    // A negative localScale swaps the two edges, so they are put back in order: x0 = 350 and x1 =
    // 250 give x 250, width 100.
    return Rect{std::fmin(x0, x1), std::fmin(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
}

Vector2 RectTransform::screenScale() const {
    return Place().scale;
}
Vector2 RectTransform::screenPosition() const {
    return Place().origin;
}

void RectTransform::SetScreenPosition(const Vector2& pixels) {
    if (IsRootCanvasObject(gameObject())) return;  // the screen places a root canvas
    Placement now = Place();
    Vector2 parentScale = now.scale;
    Vector2 ls(transform()->localScale().x, transform()->localScale().y);
    // Place() includes this object's own localScale, while anchoredPosition is in parent units, so
    // it is divided out. An axis whose localScale is 0 keeps scale 0 and is not moved below.
    if (ls.x != 0.0f) parentScale.x /= ls.x;
    if (ls.y != 0.0f) parentScale.y /= ls.y;
    Vector2 delta = pixels - now.origin;
    if (parentScale.x != 0.0f) anchoredPosition.x += delta.x / parentScale.x;
    if (parentScale.y != 0.0f) anchoredPosition.y += delta.y / parentScale.y;
}

void RectTransform::Stretch() {
    anchorMin = Vector2(0.0f);
    anchorMax = Vector2(1.0f);
    anchoredPosition = Vector2(0.0f);
    sizeDelta = Vector2(0.0f);
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    RectTransform* p = parentRect();
    Vector2 psize = p ? p->rect().size()
                      : Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    int i = axis == RectAxis::Horizontal ? 0 : 1;
    // A size of 300 with anchors 0 to 0.5 in an 800-wide parent needs 300 - 400 = -100.
    sizeDelta[i] = size - (anchorMax[i] - anchorMin[i]) * psize[i];
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    int i = (edge == RectEdge::Left || edge == RectEdge::Right) ? 0 : 1;
    bool fromMax = edge == RectEdge::Right || edge == RectEdge::Top;
    float a = fromMax ? 1.0f : 0.0f;
    anchorMin[i] = anchorMax[i] = a;
    sizeDelta[i] = size;
    // A centred pivot, inset 10 and size 100 give 60 from the left edge and -60 from the right.
    // The other axis is left alone.
    anchoredPosition[i] = fromMax ? -inset - size * (1.0f - pivot[i]) : inset + size * pivot[i];
}

}  // namespace engine
