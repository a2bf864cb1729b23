#pragma once
// The UI's graphics in draw order with what their parents make of them (CanvasGroup alpha and
// locks, RectMask2D clipping, the canvas that sorts them). One walk serves the draw list, the event
// system's hit tests and the headless script's lookups, so all three agree on what is on top.
// Callers outside engine/ui read CollectUiDrawList instead.
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

namespace ui {

struct Element {
    Graphic* graphic = nullptr;
    Canvas* sortingCanvas = nullptr;
    Rect screenRect;          // pixels
    bool clipped = false;     // inside a RectMask2D
    Rect clipRect;            // pixels, when clipped
    float groupAlpha = 1.0f;  // product of the CanvasGroup alphas above
    bool blocksRaycasts = true;
    bool interactable = true;
    bool raycastable = true;  // its canvas takes raycasts and the groups let pointers stop here
};

// Every enabled graphic on an active object of an enabled canvas, bottom first.
std::vector<Element> CollectElements();

// True unless a CanvasGroup on `go` or above forbids interaction.
bool GroupsAllowInteraction(const GameObject* go);

// The part of `r` inside `clip` (zero-sized when they do not meet).
Rect Intersect(const Rect& r, const Rect& clip);

}  // namespace ui
}  // namespace engine
