#pragma once
// The UI's graphics in draw order with what their parents make of them (CanvasGroup alpha and
// locks, RectMask2D clipping, the canvas that sorts them). One walk serves the draw list, the event
// system's hit tests and the headless script's lookups, so all three agree on what is on top.
// Callers outside engine/ui read CollectUiDrawList instead.
//
// What is cached: the walk itself (which graphics, in which order, under which canvases, groups and
// masks) is kept until HierarchyVersion() moves (an object created, destroyed, reparented, reordered,
// switched on or off, a component added, removed, enabled or disabled) or a canvas changes its
// overrideSorting; each call then only reads the rectangles and the groups' current values.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Canvas;
class Component;
class ContentSizeFitter;
class GameObject;
class Graphic;
class LayoutGroup;
class RectTransform;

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

// An object with a RectTransform on an active path below a root canvas, with the enabled layout
// parts on it and the components whose settings decide layout and hits (layout elements, graphics,
// groups, canvases: the range [watchBegin, watchEnd) of UiWatched()).
struct TreeNode {
    GameObject* gameObject = nullptr;
    RectTransform* rect = nullptr;
    LayoutGroup* group = nullptr;
    ContentSizeFitter* fitter = nullptr;
    uint32_t watchBegin = 0, watchEnd = 0;
};
enum class WatchKind : uint8_t { LayoutElement, Graphic, CanvasGroup, Canvas };
struct Watched {
    WatchKind kind;
    Component* component;
};
// Every such object, parents before children (the layout's order), kept like the walk above.
const std::vector<TreeNode>& UiTree();
const std::vector<Watched>& UiWatched();

// True unless a CanvasGroup on `go` or above forbids interaction.
bool GroupsAllowInteraction(const GameObject* go);

// The part of `r` inside `clip` (zero-sized when they do not meet).
Rect Intersect(const Rect& r, const Rect& clip);

}  // namespace ui
}  // namespace engine
