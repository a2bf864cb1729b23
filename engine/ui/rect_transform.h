#pragma once
// RectTransform: the rectangle of a UI object, laid out inside its parent's rectangle. Every UI object
// (canvas, image, text, button...) carries one beside its Transform; the Transform keeps the
// hierarchy and the scale (localScale x and y scale the rectangle about its pivot), the RectTransform
// keeps the layout. Rotation is not applied to UI.
//
// Layout, in canvas units (pixels divided by the canvas's scale factor):
//   the anchors pick two points of the parent's rectangle (0,0 its bottom-left, 1,1 its top-right);
//   size = (anchorMax - anchorMin) * parent size + sizeDelta;
//   the pivot (0..1 of this rectangle) sits at lerp(anchor points, pivot) + anchoredPosition.
// A root canvas's own rectangle always covers the screen. screenRect() is the result in screen pixels
// (bottom-left origin, y up), the space of pointers, touches and Camera screen points.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Canvas;

enum class RectAxis { Horizontal, Vertical };
enum class RectEdge { Left, Right, Top, Bottom };

class RectTransform final : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};

    // This rectangle in its own units, relative to the pivot: x, y = -pivot * size.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // Where the rectangle lies on the screen, in pixels.
    Rect screenRect() const;
    // Pixels per unit of this rectangle on screen (canvas scale times every localScale above).
    Vector2 screenScale() const;
    // The pivot's place on the screen in pixels; setting it moves anchoredPosition (what an overlay
    // marker does to sit over a world point).
    Vector2 screenPosition() const;
    void SetScreenPosition(const Vector2& pixels);

    // Anchors at the parent's corners with no margins: the rectangle fills its parent.
    void Stretch();
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors to one edge of the parent, `inset` units in from it, `size` units across.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // The RectTransform of the nearest ancestor that has one, or null.
    RectTransform* parentRect() const;
    // The canvas this rectangle is drawn on (the nearest Canvas here or above), or null.
    Canvas* canvas() const;

    // While one is alive, every rectangle's size and placement are worked out once and reused: for
    // passes that read many rectangles (the UI's draw list and hit tests) and change none of them,
    // so a deep tree costs one step per object instead of a walk to the canvas per object.
    class ReadScope {
    public:
        ReadScope();
        ~ReadScope();
        ReadScope(const ReadScope&) = delete;
        ReadScope& operator=(const ReadScope&) = delete;

    private:
        uint64_t previous_;
    };

private:
    struct Placement {
        Vector2 scale;   // screen pixels per local unit
        Vector2 origin;  // screen position of the pivot
    };
    Placement Place() const;
    Rect ComputeRect() const;
    Placement ComputePlace() const;

    mutable uint64_t rectStamp_ = 0, placeStamp_ = 0;  // the ReadScope their values belong to
    mutable Rect rect_;
    mutable Placement place_{};
};

// The RectTransform of `go`, added when it has none.
RectTransform* RequireRectTransform(GameObject* go);

}  // namespace engine
