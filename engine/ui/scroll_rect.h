#pragma once
// ScrollRect: a window (the viewport, with a RectMask2D to clip) onto a larger content rectangle that
// the player drags or scrolls with the wheel. The content is kept covering the viewport: it cannot be
// dragged past its ends, and content shorter than the viewport stays at the top (left). Rows inside
// are usually placed by a VerticalLayoutGroup with a ContentSizeFitter on the content.
#include "engine/core/event.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: this object's own rectangle
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 20.0f;  // canvas units per wheel step
    Event<Vector2> onValueChanged;    // the normalized position after a move

    // 0..1 per axis: x 0 left end, 1 right end; y 0 bottom end, 1 top end.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const Vector2& p);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);

    void Awake() override;
    void LateUpdate() override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

private:
    Rect ViewRect() const;
    // Moves the content by `pixels` on the scrolling axes and keeps it covering the viewport.
    void MoveContent(const Vector2& pixels);
    void Clamp();
};

}  // namespace engine
