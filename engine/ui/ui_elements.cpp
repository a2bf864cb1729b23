#include "engine/ui/ui_elements.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

Rect Intersect(const Rect& r, const Rect& c) {
    float x0 = std::max(r.xMin(), c.xMin()), y0 = std::max(r.yMin(), c.yMin());
    float x1 = std::min(r.xMax(), c.xMax()), y1 = std::min(r.yMax(), c.yMax());
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

namespace {

struct State {
    float alpha = 1.0f;
    bool blocks = true;
    bool interactable = true;
    bool clipped = false;
    Rect clip;
    bool raycasts = true;
};

bool Live(const GameObject* go) {
    return go != nullptr && !go->IsMarkedForDestroy() && go->activeInHierarchy();
}

// What the object's own CanvasGroup and RectMask2D add to the state from above.
void Apply(const GameObject* go, State& s) {
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        if (g->ignoreParentGroups) {
            s.alpha = g->alpha;
            s.blocks = g->blocksRaycasts;
            s.interactable = g->interactable;
        } else {
            s.alpha *= g->alpha;
            s.blocks = s.blocks && g->blocksRaycasts;
            s.interactable = s.interactable && g->interactable;
        }
    }
    for (RectMask2D* m : go->GetComponents<RectMask2D>()) {
        if (!m->enabled()) continue;
        RectTransform* rt = go->GetComponent<RectTransform>();
        if (rt == nullptr) continue;
        Rect r = rt->screenRect();
        s.clip = s.clipped ? Intersect(s.clip, r) : r;
        s.clipped = true;
    }
}

// The state a separately sorted canvas inherits from the objects above it.
State Inherited(const GameObject* go) {
    std::vector<const GameObject*> chain;
    for (Transform* t = go->transform()->parent(); t != nullptr; t = t->parent())
        chain.push_back(t->gameObject());
    State s;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) Apply(*it, s);
    return s;
}

void Visit(GameObject* go, Canvas* sorting, State s, std::vector<Element>& out) {
    if (!Live(go)) return;
    if (Canvas* c = go->GetComponent<Canvas>()) {
        if (c != sorting && c->overrideSorting && !c->isRootCanvas()) return;  // drawn in its own layer
        if (!c->enabled()) return;  // a switched-off canvas hides its whole tree
        s.raycasts = s.raycasts && c->raycasts;
    }
    Apply(go, s);
    for (Graphic* g : go->GetComponents<Graphic>()) {
        if (!g->enabled()) continue;
        RectTransform* rt = go->GetComponent<RectTransform>();
        if (rt == nullptr) continue;
        Element e;
        e.graphic = g;
        e.sortingCanvas = sorting;
        e.screenRect = rt->screenRect();
        e.clipped = s.clipped;
        e.clipRect = s.clip;
        e.groupAlpha = s.alpha;
        e.blocksRaycasts = s.blocks;
        e.interactable = s.interactable;
        e.raycastable = s.raycasts && s.blocks && g->raycastTarget;
        out.push_back(e);
    }
    std::vector<Transform*> children = go->transform()->children();
    for (Transform* child : children) Visit(child->gameObject(), sorting, s, out);
}

}  // namespace

std::vector<Element> CollectElements() {
    std::vector<Canvas*> layers;
    for (Canvas* c : FindObjectsOfType<Canvas>()) {
        if (!c->enabled()) continue;
        if (c->isRootCanvas() || c->overrideSorting) layers.push_back(c);
    }
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<Element> out;
    for (Canvas* c : layers) {
        // A separately sorted canvas below a switched-off canvas stays hidden with it.
        bool hidden = false;
        for (Transform* t = c->transform()->parent(); t != nullptr && !hidden; t = t->parent())
            if (Canvas* up = t->gameObject()->GetComponent<Canvas>(); up != nullptr && !up->enabled())
                hidden = true;
        if (hidden) continue;
        State s = c->isRootCanvas() ? State{} : Inherited(c->gameObject());
        Visit(c->gameObject(), c, s, out);
    }
    return out;
}

bool GroupsAllowInteraction(const GameObject* go) {
    for (Transform* t = go->transform(); t != nullptr; t = t->parent()) {
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

}  // namespace engine::ui
