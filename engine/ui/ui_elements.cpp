#include "engine/ui/ui_elements.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/engine.h"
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

// What one object adds to the state of the objects below it: its canvas's raycasts switch (only on
// the walk inside a layer), its enabled CanvasGroups and the rectangles of its enabled RectMask2Ds.
struct StateNode {
    int parent = -1;
    Canvas* canvas = nullptr;
    std::vector<CanvasGroup*> groups;
    RectTransform* mask = nullptr;  // the object's rectangle, when it has an enabled mask
    int masks = 0;                  // how many enabled masks (each intersects the same rectangle)
};

struct Skeleton {
    Graphic* graphic;
    RectTransform* rect;
    int node;  // -1: nothing above it changes the state
};

struct Layer {
    Canvas* canvas;
    size_t begin, end;  // its range of skeletons
    size_t order;       // the canvas's place among all canvases, for a stable sort
};

// The walk, kept until the tree changes.
struct Cache {
    const Engine* engine = nullptr;
    uint64_t version = 0;
    std::vector<std::pair<Canvas*, bool>> canvases;  // every canvas with its overrideSorting
    std::vector<StateNode> nodes;
    std::vector<Skeleton> skeletons;
    std::vector<Layer> layers;
    std::vector<TreeNode> tree;
    std::vector<Watched> watched;
    std::vector<State> states;  // scratch: the nodes' states of the current call
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// A node for the object when it changes the state, else the state it inherits.
int NodeFor(const GameObject* go, Canvas* canvas, int parent, std::vector<StateNode>& nodes) {
    StateNode n;
    n.parent = parent;
    n.canvas = canvas;
    for (const auto& c : go->components()) {
        if (c->IsMarkedForDestroy()) continue;
        if (auto* g = ComponentAs<CanvasGroup>(c.get()); g != nullptr && g->enabled()) n.groups.push_back(g);
        if (auto* m = ComponentAs<RectMask2D>(c.get()); m != nullptr && m->enabled()) ++n.masks;
    }
    if (n.masks > 0) n.mask = go->GetComponent<RectTransform>();
    if (n.canvas == nullptr && n.groups.empty() && n.mask == nullptr) return parent;
    nodes.push_back(std::move(n));
    return static_cast<int>(nodes.size()) - 1;
}

void Visit(GameObject* go, Canvas* sorting, int node, Cache& cache) {
    if (!Live(go)) return;
    Canvas* own = go->GetComponent<Canvas>();
    if (own != nullptr) {
        if (own != sorting && own->overrideSorting && !own->isRootCanvas()) return;  // drawn in its own layer
        if (!own->enabled()) return;  // a switched-off canvas hides its whole tree
    }
    node = NodeFor(go, own, node, cache.nodes);
    RectTransform* rt = go->GetComponent<RectTransform>();
    if (rt != nullptr) {
        for (const auto& c : go->components()) {
            if (c->IsMarkedForDestroy()) continue;
            if (auto* g = ComponentAs<Graphic>(c.get()); g != nullptr && g->enabled())
                cache.skeletons.push_back({g, rt, node});
        }
    }
    for (Transform* child : go->transform()->children()) Visit(child->gameObject(), sorting, node, cache);
}

// The layout's walk: every live object below a root canvas, whatever its canvases' switches.
void VisitTree(GameObject* go, Cache& cache) {
    if (!Live(go)) return;
    if (RectTransform* rt = go->GetComponent<RectTransform>()) {
        TreeNode n{go, rt, nullptr, nullptr};
        if (auto* g = go->GetComponent<LayoutGroup>(); g != nullptr && g->enabled()) n.group = g;
        if (auto* f = go->GetComponent<ContentSizeFitter>(); f != nullptr && f->enabled()) n.fitter = f;
        n.watchBegin = static_cast<uint32_t>(cache.watched.size());
        for (const auto& c : go->components()) {
            Component* k = c.get();
            if (k->IsMarkedForDestroy()) continue;
            if (ComponentAs<LayoutElement>(k) != nullptr)
                cache.watched.push_back({WatchKind::LayoutElement, k});
            else if (ComponentAs<Graphic>(k) != nullptr)
                cache.watched.push_back({WatchKind::Graphic, k});
            else if (ComponentAs<CanvasGroup>(k) != nullptr)
                cache.watched.push_back({WatchKind::CanvasGroup, k});
            else if (ComponentAs<Canvas>(k) != nullptr)
                cache.watched.push_back({WatchKind::Canvas, k});
        }
        n.watchEnd = static_cast<uint32_t>(cache.watched.size());
        cache.tree.push_back(n);
    }
    for (Transform* child : go->transform()->children()) VisitTree(child->gameObject(), cache);
}

void Rebuild(Cache& cache) {
    cache.canvases.clear();
    cache.nodes.clear();
    cache.skeletons.clear();
    cache.layers.clear();
    cache.tree.clear();
    cache.watched.clear();
    std::vector<Canvas*> all = FindObjectsOfType<Canvas>();
    for (Canvas* c : all) {
        cache.canvases.emplace_back(c, c->overrideSorting);
        if (c->isRootCanvas()) VisitTree(c->gameObject(), cache);
    }
    for (size_t i = 0; i < all.size(); ++i) {
        Canvas* c = all[i];
        if (!c->enabled() || !(c->isRootCanvas() || c->overrideSorting)) continue;
        // A separately sorted canvas below a switched-off canvas stays hidden with it.
        bool hidden = false;
        for (Transform* t = c->transform()->parent(); t != nullptr && !hidden; t = t->parent())
            if (Canvas* up = t->gameObject()->GetComponent<Canvas>(); up != nullptr && !up->enabled())
                hidden = true;
        if (hidden) continue;
        // A nested layer inherits the groups and masks of the objects above it (not their canvases'
        // raycast switches: it has its own).
        int node = -1;
        if (!c->isRootCanvas()) {
            std::vector<const GameObject*> chain;
            for (Transform* t = c->transform()->parent(); t != nullptr; t = t->parent())
                chain.push_back(t->gameObject());
            for (auto it = chain.rbegin(); it != chain.rend(); ++it)
                node = NodeFor(*it, nullptr, node, cache.nodes);
        }
        size_t begin = cache.skeletons.size();
        Visit(c->gameObject(), c, node, cache);
        cache.layers.push_back({c, begin, cache.skeletons.size(), i});
    }
}

Cache& Current() {
    Cache& cache = TheCache();
    bool stale = cache.engine != Engine::current() || cache.version != HierarchyVersion();
    for (size_t i = 0; !stale && i < cache.canvases.size(); ++i)
        stale = cache.canvases[i].first->overrideSorting != cache.canvases[i].second;
    if (stale) {
        Rebuild(cache);
        cache.engine = Engine::current();
        cache.version = HierarchyVersion();
    }
    return cache;
}

}  // namespace

const std::vector<TreeNode>& UiTree() {
    return Current().tree;
}

const std::vector<Watched>& UiWatched() {
    return Current().watched;
}

std::vector<Element> CollectElements() {
    Cache& cache = Current();
    RectTransform::ReadScope reading;
    // Parents come before their children in the node list, so one pass settles every state.
    cache.states.resize(cache.nodes.size());
    for (size_t i = 0; i < cache.nodes.size(); ++i) {
        const StateNode& n = cache.nodes[i];
        State s = n.parent >= 0 ? cache.states[static_cast<size_t>(n.parent)] : State{};
        if (n.canvas != nullptr) s.raycasts = s.raycasts && n.canvas->raycasts;
        for (const CanvasGroup* g : n.groups) {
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
        if (n.mask != nullptr) {
            Rect r = n.mask->screenRect();
            s.clip = s.clipped ? Intersect(s.clip, r) : r;
            s.clipped = true;
        }
        cache.states[i] = s;
    }
    std::vector<const Layer*> layers;
    layers.reserve(cache.layers.size());
    for (const Layer& l : cache.layers) layers.push_back(&l);
    std::stable_sort(layers.begin(), layers.end(), [](const Layer* a, const Layer* b) {
        return a->canvas->sortingOrder < b->canvas->sortingOrder;
    });
    std::vector<Element> out;
    out.reserve(cache.skeletons.size());
    const State none;
    for (const Layer* l : layers) {
        for (size_t i = l->begin; i < l->end; ++i) {
            const Skeleton& k = cache.skeletons[i];
            const State& s = k.node >= 0 ? cache.states[static_cast<size_t>(k.node)] : none;
            Element e;
            e.graphic = k.graphic;
            e.sortingCanvas = l->canvas;
            e.screenRect = k.rect->screenRect();
            e.clipped = s.clipped;
            e.clipRect = s.clip;
            e.groupAlpha = s.alpha;
            e.blocksRaycasts = s.blocks;
            e.interactable = s.interactable;
            e.raycastable = s.raycasts && s.blocks && k.graphic->raycastTarget;
            out.push_back(e);
        }
    }
    return out;
}

bool GroupsAllowInteraction(const GameObject* go) {
    // The enabled CanvasGroups from each object up to its root, for the test every selectable makes
    // once a frame; filled as objects ask, forgotten when the tree changes.
    static const Engine* engine = nullptr;
    static uint64_t version = 0;
    static std::unordered_map<const GameObject*, std::vector<CanvasGroup*>> groupsAbove;
    if (engine != Engine::current() || version != HierarchyVersion()) {
        engine = Engine::current();
        version = HierarchyVersion();
        groupsAbove.clear();
    }
    auto [it, added] = groupsAbove.try_emplace(go);
    if (added) {
        for (Transform* t = go->transform(); t != nullptr; t = t->parent()) {
            for (const auto& c : t->gameObject()->components()) {
                auto* g = ComponentAs<CanvasGroup>(c.get());
                if (g != nullptr && !c->IsMarkedForDestroy() && g->enabled()) it->second.push_back(g);
            }
        }
    }
    for (const CanvasGroup* g : it->second) {
        if (!g->interactable) return false;
        if (g->ignoreParentGroups) return true;
    }
    return true;
}

}  // namespace engine::ui
