#pragma once
// Canvas: the root of a UI tree drawn over the 3D view (screen-space overlay). Canvases draw in
// sortingOrder, lowest first; within a canvas, children draw after (over) their parents and later
// siblings over earlier ones. A canvas below another canvas belongs to it, unless it sets
// overrideSorting, which makes it a separately sorted layer (dropdown lists and pop-ups use that).
//
// Scaling: with ScaleWithScreenSize the canvas is laid out as if the screen were referenceResolution,
// matched on width (matchWidthOrHeight 0), height (1) or in between, so the layout keeps its
// proportions on any screen; with ConstantPixelSize one canvas unit is scaleFactor pixels.
//
// CanvasGroup fades and locks a subtree: its alpha multiplies every graphic below it, `interactable`
// false makes every control below it non-interactable, `blocksRaycasts` false lets pointers pass
// through the subtree. RectMask2D clips the subtree to its rectangle (scroll views).
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class RectTransform;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public Behaviour {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;  // only for a canvas below another canvas
    // Pointers hit graphics on this canvas (the canvas has a raycaster). Off: pointers pass through.
    bool raycasts = true;

    CanvasScaleMode scaleMode = CanvasScaleMode::ConstantPixelSize;
    float constantScaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;

    void Awake() override;
    // Pixels per canvas unit (a nested canvas uses its root's).
    float scaleFactor() const;
    // True unless another Canvas sits above this one.
    bool isRootCanvas() const;
    // The canvas that sorts this one: itself when root or overrideSorting, else the one above.
    Canvas* sortingCanvas() const;
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;
};

class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

class RectMask2D : public Behaviour {
public:
    void Awake() override;
};

}  // namespace engine
